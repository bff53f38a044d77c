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

// The length of the UTF-8 sequence at \p At, or 0 when it is none (a stray or short one).
static size_t Utf8Length(std::string_view Text, size_t At) {
  const auto Lead = static_cast<unsigned char>(Text[At]);
  const size_t Length = Lead >= 0xF0 && Lead < 0xF5 ? 4 : Lead >= 0xE0 ? 3 : Lead >= 0xC2 ? 2 : 0;
  if (Length == 0 || Lead >= 0xF5 || At + Length > Text.size())
    return 0;
  for (size_t I = 1; I < Length; ++I)
    if ((static_cast<unsigned char>(Text[At + I]) & 0xC0) != 0x80)
      return 0;
  return Length;
}

void TJsonWriter::Utf8String(std::string_view Text) {
  BeforeValue();
  FOut += '"';
  for (size_t I = 0; I < Text.size();) {
    const auto Byte = static_cast<unsigned char>(Text[I]);
    if (Byte < 0x80) {
      if (PlainBytes.Plain[Byte])
        FOut += static_cast<char>(Byte);
      else
        AppendEscape(Byte);
      ++I;
    } else if (const size_t Length = Utf8Length(Text, I); Length > 0) {
      FOut.append(Text.substr(I, Length));
      I += Length;
    } else {
      FOut += "\\ufffd";
      ++I;
    }
  }
  FOut += '"';
}

void TJsonWriter::AppendEscape(unsigned char Byte) {
  static constexpr char Hex[] = "0123456789abcdef";
  if (const char *Escape = ShortEscapeOf(Byte)) {
    FOut += Escape;
  } else {
    const char Code[] = {'\\', 'u', '0', '0', Hex[Byte >> 4], Hex[Byte & 0xF]};
    FOut.append(Code, sizeof Code);
  }
}

void TJsonWriter::String(std::string_view Bytes) {
  BeforeValue();
  FOut += '"';
  size_t Plain = 0; // the start of the run of bytes not yet written
  for (size_t I = 0; I < Bytes.size(); ++I) {
    const auto Byte = static_cast<unsigned char>(Bytes[I]);
    if (PlainBytes.Plain[Byte])
      continue;
    FOut.append(Bytes.data() + Plain, I - Plain);
    Plain = I + 1;
    AppendEscape(Byte);
  }
  FOut.append(Bytes.data() + Plain, Bytes.size() - Plain);
  FOut += '"';
}

} // namespace zelmora
