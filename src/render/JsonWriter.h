// TJsonWriter: writes one JSON value as text, piece by piece, straight into a string.
//
// The renderer's batch mode writes a JSON line for every formula, at a rate a document tree
// cannot keep up with: building and freeing one costs more than the whole translation. The
// writer keeps no tree, places the commas itself and escapes texts as Windows-1251 bytes.
#ifndef ZELMORA_RENDER_JSONWRITER_H
#define ZELMORA_RENDER_JSONWRITER_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora {

/// Appends JSON to a string. Inside an object, every value follows its Key.
class TJsonWriter {
public:
  /// Appends to \p Out, which the writer does not clear.
  explicit TJsonWriter(std::string &Out) : Out(Out) {}

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  /// The name of the next member of the open object: plain ASCII, written as it is.
  void Key(std::string_view Name);
  /// A string of bytes: '"', '\\' and control characters escaped, and every byte above 127
  /// written as \u00XX of its value (the text is Windows-1251, not UTF-8).
  void String(std::string_view Bytes);
  void Int(int64_t Value);
  void Bool(bool Value);
  void Null();
  /// A value already written as JSON text by the caller, placed like any other value.
  void Raw(std::string_view Json);

private:
  std::string &Out;
  std::vector<uint8_t> First; ///< Per open object or array: 1 while no member is written.
  bool AfterKey = false;

  void BeforeValue();
  void Open(char Bracket);
  void Close(char Bracket);
};

} // namespace zelmora

#endif
