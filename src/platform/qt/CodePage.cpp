// Windows-1251 conversion, one character to one byte.
#include "platform/qt/CodePage.h"

#include "platform/Windows1251.h"

#include <cstdint>

namespace zelmora {

static char ByteOf(char16_t Unit) {
  if (Unit < 0x80)
    return static_cast<char>(Unit);
  if (Unit >= 0x0410 && Unit <= 0x044F) // the Cyrillic letters, in one block
    return static_cast<char>(0xC0 + (Unit - 0x0410));
  for (int Byte = 0x80; Byte <= 0xFF; ++Byte)
    if (UnicodeOf1251(static_cast<uint8_t>(Byte)) == Unit)
      return static_cast<char>(Byte);
  return UnmappedByte;
}

std::string ToCodePage(const QString &Text) {
  std::string Bytes;
  Bytes.reserve(static_cast<size_t>(Text.size()));
  for (QChar C : Text)
    Bytes.push_back(ByteOf(C.unicode()));
  return Bytes;
}

QString FromCodePage(std::string_view Bytes) {
  QString Text;
  Text.reserve(static_cast<qsizetype>(Bytes.size()));
  for (char B : Bytes)
    Text.append(QChar(UnicodeOf1251(static_cast<uint8_t>(B))));
  return Text;
}

} // namespace zelmora
