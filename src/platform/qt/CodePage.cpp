// Windows-1251 conversion, one character to one byte.
#include "platform/qt/CodePage.h"

#include "platform/Windows1251.h"

#include <cstdint>

namespace zelmora {

// Converts between Qt's UTF-16 strings and Windows-1251 bytes unit by unit, so lengths match both
// ways; a character outside the page becomes UnmappedByte, a surrogate pair two of them.
std::string ToCodePage(const QString &Text) {
  std::string Bytes;
  Bytes.reserve(static_cast<size_t>(Text.size()));
  for (QChar C : Text)
    Bytes.push_back(Byte1251Of(C.unicode(), UnmappedByte));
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
