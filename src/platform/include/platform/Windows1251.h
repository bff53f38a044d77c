// The Windows-1251 code page, standard library only: the characters of its bytes, and UTF-8.
//
// The core reads and writes single-byte Windows-1251 texts; exports that leave the program (the
// renderer's output, the clipboard) are Unicode.
#ifndef ZELMORA_PLATFORM_WINDOWS1251_H
#define ZELMORA_PLATFORM_WINDOWS1251_H

#include <cstdint>
#include <string>

namespace zelmora {

/// The character of \p Byte; bytes below 0x80 are ASCII, 0x98 (unassigned) gives U+0098.
[[nodiscard]] char16_t UnicodeOf1251(uint8_t Byte);

/// The byte of \p Code in the code page; \p Unmapped for a character outside it. Any thread.
[[nodiscard]] char Byte1251Of(char16_t Code, char Unmapped);

/// Appends the UTF-8 form of \p Code (a character of the Basic Multilingual Plane) to \p Out.
void AppendUtf8(std::string &Out, char16_t Code);

} // namespace zelmora

#endif
