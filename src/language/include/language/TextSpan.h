// TTextSpan: a run of characters of the normalised formula text, as the translator counts
// positions; what element spans and faults are told in.
#ifndef ZELMORA_LANGUAGE_TEXTSPAN_H
#define ZELMORA_LANGUAGE_TEXTSPAN_H

#include "language/ItpTypes.h"

#include <cstdint>

namespace zelmora {

/// 1-based positions First .. Last (both included) in the normalised formula text, counted as
/// ErrorPos is; {0, 0} for nothing with a position (an element built from postfix without
/// one, a fault at the end of the text).
struct TTextSpan {
  int32_t First = 0;
  int32_t Last = 0;

  [[nodiscard]] bool Empty() const { return First == 0; }
  [[nodiscard]] bool Holds(int32_t Pos) const { return !Empty() && First <= Pos && Pos <= Last; }
  [[nodiscard]] int32_t Length() const { return Empty() ? 0 : Last - First + 1; }
  bool operator==(const TTextSpan &) const = default;
};

/// The positions of a token's or a postfix item's text; empty for one without a position or
/// without text (an end or call end item). Any thread.
[[nodiscard]] inline TTextSpan SpanOf(const TToken &Token) {
  if (Token.Pos == 0 || Token.Text.Size() == 0)
    return {};
  return {Token.Pos, Token.Pos + static_cast<int32_t>(Token.Text.Size()) - 1};
}

} // namespace zelmora

#endif
