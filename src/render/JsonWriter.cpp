// TJsonWriter: JSON text without a document tree.
#include "render/JsonWriter.h"

#include "language/CodePoint.h"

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
    } else {
      // A malformed sequence reads as U+FFFD of one byte; U+FFFD itself takes three.
      const size_t Start = I;
      if (NextCodePoint(Text, I) != 0xFFFD || I - Start > 1)
        FOut.append(Text.substr(Start, I - Start));
      else
        FOut += "\\ufffd";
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
