// TJsonWriter: JSON text without a document tree.
#include "render/JsonWriter.h"

#include <charconv>

namespace zelmora {

void TJsonWriter::BeforeValue() {
  if (AfterKey) {
    AfterKey = false;
    return;
  }
  if (!First.empty()) {
    if (First.back() == 0)
      Out += ',';
    First.back() = 0;
  }
}

void TJsonWriter::Open(char Bracket) {
  BeforeValue();
  Out += Bracket;
  First.push_back(1);
}

void TJsonWriter::Close(char Bracket) {
  Out += Bracket;
  if (!First.empty())
    First.pop_back();
}

void TJsonWriter::BeginObject() { Open('{'); }
void TJsonWriter::EndObject() { Close('}'); }
void TJsonWriter::BeginArray() { Open('['); }
void TJsonWriter::EndArray() { Close(']'); }

void TJsonWriter::Key(std::string_view Name) {
  BeforeValue();
  Out += '"';
  Out += Name;
  Out += "\":";
  AfterKey = true;
}

// The escape of a byte that cannot stand as it is, or nil.
static const char *EscapeOf(unsigned char Byte) {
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

void TJsonWriter::String(std::string_view Bytes) {
  static constexpr char Hex[] = "0123456789abcdef";
  BeforeValue();
  Out += '"';
  size_t Plain = 0; // the start of the run of bytes not yet written
  for (size_t I = 0; I < Bytes.size(); ++I) {
    const auto Byte = static_cast<unsigned char>(Bytes[I]);
    const char *Escape = EscapeOf(Byte);
    if (Escape == nullptr && Byte >= 0x20 && Byte <= 0x7F)
      continue;
    Out.append(Bytes.data() + Plain, I - Plain);
    Plain = I + 1;
    if (Escape != nullptr) {
      Out += Escape;
    } else {
      const char Code[] = {'\\', 'u', '0', '0', Hex[Byte >> 4], Hex[Byte & 0xF]};
      Out.append(Code, sizeof Code);
    }
  }
  Out.append(Bytes.data() + Plain, Bytes.size() - Plain);
  Out += '"';
}

void TJsonWriter::Int(int64_t Value) {
  BeforeValue();
  char Digits[24];
  const auto Result = std::to_chars(Digits, Digits + sizeof Digits, Value);
  Out.append(Digits, Result.ptr);
}

void TJsonWriter::Bool(bool Value) {
  BeforeValue();
  Out += Value ? "true" : "false";
}

void TJsonWriter::Null() {
  BeforeValue();
  Out += "null";
}

void TJsonWriter::Raw(std::string_view Json) {
  BeforeValue();
  Out += Json;
}

} // namespace zelmora
