// A plain root that records every drawing primitive reaching it, one line per call.
#ifndef ZELMORA_TESTS_TYPESET_DRAWLOG_H
#define ZELMORA_TESTS_TYPESET_DRAWLOG_H

#include "typeset/GrafRepr.h"

#include <string>
#include <vector>

namespace zelmora {

// Stands in as the root of a built tree and turns each primitive that drawing sends to it into a
// line of text, so that a test can compare strings instead of pixels. Lines are appended in call
// order and never cleared, so a second Draw adds to the first.
class TDrawLog : public TElement {
public:
  // Mutable because the drawing overrides are const yet must append here.
  mutable std::vector<std::string> Calls;

  void DrawText(int32_t AtX, int32_t AtY, std::string_view S, int32_t StyleKind) const override {
    Calls.push_back("text " + Point(AtX, AtY) + " " + std::string(S) + " " +
                    std::to_string(StyleKind));
  }
  void DrawBracket(int32_t AtX, int32_t AtY, int32_t BoxHeight, int32_t BoxLineTop,
                   bool Left) const override {
    Calls.push_back(std::string(Left ? "open " : "close ") + Point(AtX, AtY) + " h" +
                    std::to_string(BoxHeight) + " t" + std::to_string(BoxLineTop));
  }
  void DrawHLine(int32_t AtX, int32_t AtY, int32_t Length) const override {
    Calls.push_back("hline " + Point(AtX, AtY) + " " + std::to_string(Length));
  }
  void DrawLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) const override {
    Calls.push_back("line " + Point(X1, Y1) + " " + Point(X2, Y2));
  }

  /// The calls of the given kind ("line", "text", ...), in order.
  [[nodiscard]] std::vector<std::string> CallsOf(std::string_view What) const {
    // Selection is by prefix, so "line" does not pick up "hline" entries, and brackets are found
    // under "open" and "close".
    std::vector<std::string> Selected;
    for (const std::string &Call : Calls)
      if (Call.starts_with(What))
        Selected.push_back(Call);
    return Selected;
  }

private:
  static std::string Point(int32_t X, int32_t Y) {
    return std::to_string(X) + "," + std::to_string(Y);
  }
};

} // namespace zelmora

#endif
