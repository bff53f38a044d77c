// The faults of one translation, each in its own place: every unknown name, every call with a
// wrong number of arguments and the fatal status, where the status line names only the last
// message raised and marks only the first one's position.
//
// Like the translator they read the process-wide name tables: call them on the thread that
// loaded them, while they are loaded.
#ifndef ZELMORA_LANGUAGE_FAULTS_H
#define ZELMORA_LANGUAGE_FAULTS_H

#include "language/FaultHelp.h"
#include "language/TextSpan.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace zelmora {

class TExprParser;

/// One fault. Positions are those of the normalised text, 1-based, as ErrorPos counts them.
struct TFault {
  /// stUnknownName, stWrongArgCount or a fatal status.
  int32_t Status = 0;
  /// The marker stands after this position; one past the text for a fault at its end.
  int32_t Pos = 0;
  /// The characters the fault is about: an unknown name's token, a wrong call's function
  /// name, the token (or the character no token was read from) at a fatal status' position;
  /// empty for a fatal status at the end of the text.
  TTextSpan Span;
  /// The name with its suggestions (status 6), the name with its expected count (status 14);
  /// nothing for a fatal status.
  TFaultHelp Help;
};

/// The unknown names that \p Parser's Scan stored and, unless its status is fatal, the calls
/// of its postfix with a count their name does not take, in text order. An unknown name's
/// Pos is its last character; a wrong call's is that of the token at hand when its list
/// closed (the ")" of 'SIN(X,X)', the "+" of 'SIN+1'), or its name's last character when the
/// list closed at the end of the text ('1+SIN').
[[nodiscard]] std::vector<TFault> NameFaultsOf(const TExprParser &Parser);

/// Every fault of \p Parser's translation of \p Text (the text its Scan was given): the name
/// faults and the fatal status at FatalPos (at the end of the text for a status 11 raised
/// there), ordered by Pos, and at equal Pos the fatal one last. Empty for status 0.
[[nodiscard]] std::vector<TFault> FaultsOf(const TExprParser &Parser, std::string_view Text);

/// The fault of \p Faults (FaultsOf or NameFaultsOf of one translation) that the status
/// \p Status is about: status 6 the first unknown name, status 14 the first wrongly called
/// name (the first in the text); nil for every other status, or when there is none. The one
/// rule for the offending name: its help below, the dialog's mark of its element.
[[nodiscard]] const TFault *FirstFaultOf(int32_t Status, const std::vector<TFault> &Faults);

/// The help that the status \p Status gets from \p Faults: FirstFaultOf's; nothing without it.
[[nodiscard]] TFaultHelp FaultHelpOf(int32_t Status, const std::vector<TFault> &Faults);

} // namespace zelmora

#endif
