// Reading UTF-8 one code point at a time, for the readers of Unicode text (pasted formulas,
// imported LaTeX and MathML).
#ifndef ZELMORA_LANGUAGE_CODEPOINT_H
#define ZELMORA_LANGUAGE_CODEPOINT_H

#include <cstddef>
#include <string_view>

namespace zelmora {

/// The code point of the UTF-8 sequence at \p Pos (below Text.size()), which moves past it; a
/// malformed sequence (overlong, a surrogate, past U+10FFFF, cut short) is one byte of U+FFFD.
/// Any thread.
[[nodiscard]] char32_t NextCodePoint(std::string_view Text, size_t &Pos);

} // namespace zelmora

#endif
