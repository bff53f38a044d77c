// Formulas copied from documents, web pages and chats (UTF-8) made formula text: the
// mathematical symbols, Unicode blanks and Cyrillic letters that look like Latin ones become
// what the language writes for them, and "|x|" becomes ABS(X). What the conversion changes or
// cannot place is listed, so that nothing is lost without a word.
#ifndef ZELMORA_LANGUAGE_UNICODEFORMULA_H
#define ZELMORA_LANGUAGE_UNICODEFORMULA_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora {

/// The longest UTF-8 text converted; a longer one is refused (no formula is that long, and the
/// conversion's work grows with the square of the length).
inline constexpr size_t MaxUnicodeFormula = 4096;

/// What one kind of change did, told once however often it happened.
struct TUnicodeChange {
  std::string From;  ///< UTF-8: the character as given ("−", "√", "|...|").
  std::string To;    ///< UTF-8: what the formula has in its place ("-", "SQRT(...)", "ABS(...)");
                     ///< "?" for a character the code page has no byte for; empty when dropped.
  bool Lost = false; ///< The character could not be placed: "?" or dropped, not converted.
  bool operator==(const TUnicodeChange &) const = default;
};

/// The text converted.
struct TUnicodeFormula {
  std::string Text;                    ///< Formula text, Windows-1251 bytes; empty when refused.
  std::vector<TUnicodeChange> Changes; ///< In the order first met.
  std::string Refusal; ///< UTF-8 Russian message when the text is refused whole, else empty.
  [[nodiscard]] bool Refused() const { return !Refusal.empty(); }
};

/// Converts \p Utf8: − – ‒ — and the hyphens to "-"; · ⋅ × ∙ ∗ to "*"; ÷ ∕ ⁄ to "/"; π to PI;
/// √ before an operand (a number, a name, a call, a parenthesised group, a pair of bars, another
/// √) to SQRT(...) of it; ² after an operand to SQR(...) of it; ½ and the other vulgar
/// fractions to (1/2) (a mixed number 1½ to (1+1/2)); the Unicode blanks to a blank (the
/// invisible ones dropped); a word of Latin and look-alike Cyrillic letters (а в е к м н о р с т
/// у х, capitals too) to Latin; paired bars to ABS(...). A "*" joins an inserted operand to one
/// written right beside it (2π is 2*PI). Bars that do not pair up refuse the text. A character
/// with no meaning in the language stays as its Windows-1251 byte, which the tokenizer refuses,
/// or, outside the code page, becomes "?" and is listed as lost. Any thread.
[[nodiscard]] TUnicodeFormula ConvertUnicodeFormula(std::string_view Utf8);

} // namespace zelmora

#endif
