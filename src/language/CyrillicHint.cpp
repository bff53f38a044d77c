// The look-alike letters and the Russian keyboard layout over the Latin one.
#include "language/CyrillicHint.h"

#include "language/FuncOper.h"
#include "platform/Windows1251.h"

#include <cstdint>

namespace zelmora {

namespace {

// Windows-1251: А to я in one block, Ё and ё apart.
bool IsCyrillicByte(char Byte) {
  const auto B = static_cast<uint8_t>(Byte);
  return B >= 0xC0 || B == 0xA8 || B == 0xB8;
}

// The small letter of a Cyrillic byte as an index from а (0) to я (31); ё is 32.
int LetterIndex(char Byte) {
  const auto B = static_cast<uint8_t>(Byte);
  if (B == 0xA8 || B == 0xB8)
    return 32;
  return (B - 0xC0) % 32;
}

bool IsCapital(char Byte) {
  const auto B = static_cast<uint8_t>(Byte);
  return B == 0xA8 || (B >= 0xC0 && B < 0xE0);
}

char Capital(char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; }

// The key of each letter а to я, then ё, on the Latin layout.
constexpr std::string_view LayoutKeys = "f,dult;pbqrkvyjghcnea[wxio]sm'.z`";
// The Latin letter each looks like, or a blank.
constexpr std::string_view LookAlikes = "a b  e    k mho pcty x           ";

char LayoutKey(char Byte) {
  const char Key = LayoutKeys[static_cast<size_t>(LetterIndex(Byte))];
  return IsCapital(Byte) ? Capital(Key) : Key;
}

std::string Utf8Of(std::string_view Bytes) {
  std::string Out;
  for (const char B : Bytes)
    AppendUtf8(Out, UnicodeOf1251(static_cast<uint8_t>(B)));
  return Out;
}

bool IsLayoutText(char C) {
  return IsCyrillicByte(C) || (C >= '0' && C <= '9') || C == '(' || C == ')' || C == '+' ||
         C == '-' || C == '*' || C == '/' || C == ' ';
}

// The layout's reading of the word at \p Offset and what follows it, when the word's keys give
// a known name; empty otherwise.
std::string LayoutHint(std::string_view Bytes, size_t Offset) {
  size_t Begin = Offset;
  while (Begin > 0 && IsCyrillicByte(Bytes[Begin - 1]))
    --Begin;
  size_t WordEnd = Offset;
  while (WordEnd < Bytes.size() && IsCyrillicByte(Bytes[WordEnd]))
    ++WordEnd;
  std::string Word;
  for (size_t I = Begin; I < WordEnd; ++I)
    Word.push_back(Capital(LayoutKey(Bytes[I])));
  if (!IsKnownName(Word) && !IsOperatorWord(Word))
    return {};
  size_t End = WordEnd;
  while (End < Bytes.size() && IsLayoutText(Bytes[End]))
    ++End;
  while (End > WordEnd && Bytes[End - 1] == ' ')
    --End;
  std::string Meant;
  for (size_t I = Begin; I < End; ++I)
    Meant.push_back(IsCyrillicByte(Bytes[I]) ? LayoutKey(Bytes[I]) : Bytes[I]);
  return "Cyrillic layout " + Utf8Of(Bytes.substr(Begin, End - Begin)) + ": did you mean " + Meant +
         "?";
}

} // namespace

std::string CyrillicHint(std::string_view Bytes, size_t Offset) {
  if (Offset >= Bytes.size() || !IsCyrillicByte(Bytes[Offset]))
    return {};
  if (std::string Layout = LayoutHint(Bytes, Offset); !Layout.empty())
    return Layout;
  const char LookAlike = LookAlikes[static_cast<size_t>(LetterIndex(Bytes[Offset]))];
  if (LookAlike == ' ')
    return {};
  return "Cyrillic " + Utf8Of(Bytes.substr(Offset, 1)) + ": did you mean " +
         (IsCapital(Bytes[Offset]) ? Capital(LookAlike) : LookAlike) + "?";
}

} // namespace zelmora
