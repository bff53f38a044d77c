// What a Cyrillic letter in a typed formula probably meant: the Latin letter it looks like, or
// the word the same keys give on the Latin keyboard layout. The letter stays an illegal symbol;
// this only says what to type instead.
#ifndef ZELMORA_LANGUAGE_CYRILLICHINT_H
#define ZELMORA_LANGUAGE_CYRILLICHINT_H

#include <cstddef>
#include <string>
#include <string_view>

namespace zelmora {

/// For the character at the 0-based \p Offset of \p Bytes (a formula text in Windows-1251),
/// a UTF-8 line: "Cyrillic layout ышт(ч): did you mean sin(x)?" when the word there is all
/// Cyrillic and its keys on the Latin layout give a name the tables know (the text after it
/// read the same way as far as it holds only those letters, digits, signs and parentheses);
/// else "Cyrillic х: did you mean x?" for a letter that looks like a Latin one; else empty.
/// Reads the loaded name tables: the thread that loaded them.
[[nodiscard]] std::string CyrillicHint(std::string_view Bytes, size_t Offset);

} // namespace zelmora

#endif
