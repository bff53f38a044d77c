// TJsonWriter: JSON text without a document tree.
#include "render/JsonWriter.h"

namespace zelmora {

namespace {

// Whether a byte stands in a JSON string as it is: printable ASCII other than '"' and '\\'.
constexpr auto PlainBytes = [] {
  struct {
    bool Plain[256] = {};
  } Table;
  for (int Byte = 0x20; Byte <= 0x7F; ++Byte)
    Table.Plain[Byte] = Byte != '"' && Byte != '\\';
  return Table;
}();

// The short escape of a byte, or nil for the \u00XX form.
const char *ShortEscapeOf(unsigned char Byte) {
  switch (Byte) {
  case '"':
    return "\\\"";
  case '\\':
    return "\\\\";
  case '\n':
    return "\\n";
  case '\r':
    return "\\r";
  case '\t':
    return "\\t";
  default:
    return nullptr;
  }
}

} // namespace

void TJsonWriter::String(std::string_view Bytes) {
  static constexpr char Hex[] = "0123456789abcdef";
  BeforeValue();
  FOut += '"';
  size_t Plain = 0; // the start of the run of bytes not yet written
  for (size_t I = 0; I < Bytes.size(); ++I) {
    const auto Byte = static_cast<unsigned char>(Bytes[I]);
    if (PlainBytes.Plain[Byte])
      continue;
    FOut.append(Bytes.data() + Plain, I - Plain);
    Plain = I + 1;
    if (const char *Escape = ShortEscapeOf(Byte)) {
      FOut += Escape;
    } else {
      const char Code[] = {'\\', 'u', '0', '0', Hex[Byte >> 4], Hex[Byte & 0xF]};
      FOut.append(Code, sizeof Code);
    }
  }
  FOut.append(Bytes.data() + Plain, Bytes.size() - Plain);
  FOut += '"';
}

} // namespace zelmora
