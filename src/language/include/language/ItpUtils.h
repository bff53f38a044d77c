// Text helpers shared by the translator, the typesetting and the importers: the name
// characters, Max, LowerLatin, NormalizeFormula and OperatorPriority. They keep no state.
#ifndef ZELMORA_LANGUAGE_ITPUTILS_H
#define ZELMORA_LANGUAGE_ITPUTILS_H

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zelmora {

/// Operator priority codes: a higher code binds more tightly.
inline constexpr uint8_t prNone = 0;     ///< The empty text and "(".
inline constexpr uint8_t prAdd = 2;      ///< Binary "+" and "-".
inline constexpr uint8_t prMultiply = 3; ///< "*", "/", "SHL", "SHR", "MOD".
inline constexpr uint8_t prSign = 5;     ///< "+" and "-" written before their operand.
inline constexpr uint8_t prWord = 255;   ///< Every other operator word.

/// Whether the tokenizer starts a name at \p C: a capital A to Z or "_". Any thread.
[[nodiscard]] constexpr bool IsNameStart(char C) { return (C >= 'A' && C <= 'Z') || C == '_'; }

/// Whether the tokenizer goes on with a name at \p C: a name's start or a digit. Any thread.
[[nodiscard]] constexpr bool IsNamePart(char C) { return IsNameStart(C) || (C >= '0' && C <= '9'); }

/// B when B >= A, else A.
[[nodiscard]] constexpr int32_t Max(int32_t A, int32_t B) { return B >= A ? B : A; }

/// A copy of \p Text with the capitals A to Z made small; every other byte is unchanged.
[[nodiscard]] std::string LowerLatin(std::string_view Text);

/// Lower-cases \p Text in place, as LowerLatin does.
void LowerLatinInPlace(std::string &Text);

/// The formula text as the tokenizer reads it: runs of blanks shrunk to one, each run of
/// adjacent signs folded to one ('2-+-3' gives '2+3'), small letters a to z made capitals.
[[nodiscard]] std::string NormalizeFormula(std::string_view Text);

/// NormalizeFormula into \p Out without allocating: writes the first Out.size() characters of
/// the normalised text and returns its full length.
size_t NormalizeFormula(std::string_view Text, std::span<char> Out);

/// The priority code of an operator text; \p Unary marks a sign before its operand.
/// Case matters: 'mod' is an unknown word and gets 255.
[[nodiscard]] uint8_t OperatorPriority(std::string_view Text, bool Unary);

} // namespace zelmora

#endif
