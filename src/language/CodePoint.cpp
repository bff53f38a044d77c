// UTF-8 decoding, one code point at a time.
#include "language/CodePoint.h"

#include <cstdint>

namespace zelmora {

// Decodes the code point at Pos and moves Pos past it; a malformed sequence gives 0xFFFD and moves
// one byte, so a loop over the text still advances. Pos must be below Text.size().
char32_t NextCodePoint(std::string_view Text, size_t &Pos) {
  const auto Byte = [&](size_t I) { return static_cast<uint8_t>(Text[I]); };
  const uint8_t Lead = Byte(Pos);
  size_t Length = 1;
  char32_t Code = Lead;
  char32_t Least = 0;
  if (Lead >= 0xF0 && Lead <= 0xF4) {
    Length = 4, Code = Lead & 0x07u, Least = 0x10000;
  } else if (Lead >= 0xE0 && Lead <= 0xEF) {
    Length = 3, Code = Lead & 0x0Fu, Least = 0x800;
  } else if (Lead >= 0xC2 && Lead <= 0xDF) {
    Length = 2, Code = Lead & 0x1Fu, Least = 0x80;
  } else if (Lead >= 0x80) {
    ++Pos;
    return 0xFFFD;
  }
  if (Length > 1) {
    if (Pos + Length > Text.size()) {
      ++Pos;
      return 0xFFFD;
    }
    for (size_t I = 1; I < Length; ++I) {
      if ((Byte(Pos + I) & 0xC0u) != 0x80) {
        ++Pos;
        return 0xFFFD;
      }
      // Each following byte adds six bits: E2 88 AB goes 0x2, 0x88, 0x222B.
      Code = (Code << 6) | (Byte(Pos + I) & 0x3Fu);
    }
    // Least catches overlong forms: E0 80 80 gives 0, below 0x800.
    if (Code < Least || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) {
      ++Pos;
      return 0xFFFD;
    }
  }
  Pos += Length;
  return Code;
}

} // namespace zelmora
