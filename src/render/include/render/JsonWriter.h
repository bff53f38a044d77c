// TJsonWriter: writes one JSON value as text, piece by piece, straight into a string.
//
// The renderer's batch mode writes a JSON line for every formula, at a rate a document tree
// cannot keep up with: building and freeing one costs more than the whole translation. The
// writer keeps no tree, places the commas itself and escapes texts as Windows-1251 bytes.
#ifndef ZELMORA_RENDER_JSONWRITER_H
#define ZELMORA_RENDER_JSONWRITER_H

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelmora {

/// Appends JSON to a string. Inside an object, every value follows its Key. The small steps
/// are inline: a formula's tokens and postfix ask for a hundred of them.
class TJsonWriter {
public:
  /// Appends to \p Out, which the writer does not clear.
  explicit TJsonWriter(std::string &Out) : FOut(Out) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  /// The name of the next member of the open object: plain ASCII, written as it is.
  void Key(std::string_view Name) {
    BeforeValue();
    FOut += '"';
    FOut += Name;
    FOut += "\":";
    FNeedComma = false; // the member's value follows
  }
  /// A string of bytes: '"', '\\' and control characters escaped, and every byte above 127
  /// written as \u00XX of its value (the text is Windows-1251, not UTF-8).
  void String(std::string_view Bytes);
  /// A string of UTF-8 text: '"', '\\' and control characters escaped, valid UTF-8 written as
  /// it is, and each byte of what is no UTF-8 as \ufffd.
  void Utf8String(std::string_view Text);
  void Int(int64_t Value) {
    BeforeValue();
    char Digits[24];
    FOut.append(Digits, std::to_chars(Digits, Digits + sizeof Digits, Value).ptr);
  }
  void Bool(bool Value) { Raw(Value ? "true" : "false"); }
  void Null() { Raw("null"); }
  /// A value already written as JSON text by the caller, placed like any other value.
  void Raw(std::string_view Json) {
    BeforeValue();
    FOut += Json;
  }

private:
  /// The escape of a byte that does not stand in a string as it is.
  void AppendEscape(unsigned char Byte);
  std::string &FOut;
  /// A value was completed where another may follow, so the next value or key needs a comma.
  /// Opening a bracket or writing a key clears it; every value, a closed bracket included,
  /// sets it.
  bool FNeedComma = false;

  void BeforeValue() {
    if (FNeedComma)
      FOut += ',';
    FNeedComma = true;
  }
  void Open(char Bracket) {
    BeforeValue();
    FOut += Bracket;
    FNeedComma = false;
  }
  void Close(char Bracket) {
    FOut += Bracket;
    FNeedComma = true;
  }
};

} // namespace zelmora

#endif
