// What the status line's hint adds to the two messages that still draw: the known names near
// an unknown one, and the count a wrongly called function takes.
#ifndef ZELMORA_LANGUAGE_FAULTHELP_H
#define ZELMORA_LANGUAGE_FAULTHELP_H

#include <cstdint>
#include <string>
#include <vector>

namespace zelmora {

class TExprParser;

/// The help for one translation's status, or for one of its faults (TFault::Help, where the
/// name is that fault's own).
struct TFaultHelp {
  /// Status 6: the first unknown name; status 14: the first name called with a count it does
  /// not take; empty for every other status.
  std::string Name;
  /// Status 6: up to three known names nearest to Name (NearestNames); empty otherwise.
  std::vector<std::string> Suggestions;
  /// Status 14: the number of arguments Name takes; -1 otherwise.
  int32_t ExpectedArgs = -1;
};

/// The help for \p Parser after Scan and, unless fatal, Translate, read from its tokens and
/// postfix against the loaded tables.
[[nodiscard]] TFaultHelp FaultHelpOf(const TExprParser &Parser);

} // namespace zelmora

#endif
