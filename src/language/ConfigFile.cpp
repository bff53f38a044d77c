// The configuration file reader: sections, function lines, operator lines, the SYNTAX setting.
#include "language/ConfigFile.h"

#include "language/FuncOper.h"
#include "platform/RunTime.h"

#include <optional>

namespace zelmora {

namespace {

enum class TSection { None, Functions, Operators, Settings };

bool IsFunctionSeparator(char C) {
  return C == '\t' || C == ' ' || C == ',' || C == '-' || C == ':';
}

bool IsDigit(char C) { return C >= '0' && C <= '9'; }

std::optional<uint32_t> HexDigitValue(char C) {
  if (IsDigit(C))
    return static_cast<uint32_t>(C - '0');
  if (C >= 'A' && C <= 'F')
    return static_cast<uint32_t>(C - 'A' + 10);
  if (C >= 'a' && C <= 'f')
    return static_cast<uint32_t>(C - 'a' + 10);
  return std::nullopt;
}

// Digits only, at most 2,147,483,647.
std::optional<int32_t> ParseDecimal(std::string_view Text) {
  if (Text.empty())
    return std::nullopt;
  int64_t Value = 0;
  for (const char C : Text) {
    if (!IsDigit(C))
      return std::nullopt;
    Value = Value * 10 + (C - '0');
    if (Value > INT32_MAX)
      return std::nullopt;
  }
  return static_cast<int32_t>(Value);
}

// Hexadecimal digits, any value of 32 bits, read as a signed number ($FFFFFFFF is -1).
std::optional<int32_t> ParseHex(std::string_view Text) {
  if (Text.empty())
    return std::nullopt;
  uint64_t Value = 0;
  for (const char C : Text) {
    const std::optional<uint32_t> Digit = HexDigitValue(C);
    if (!Digit)
      return std::nullopt;
    Value = Value * 16 + *Digit;
    if (Value > UINT32_MAX)
      return std::nullopt;
  }
  return static_cast<int32_t>(static_cast<uint32_t>(Value));
}

// count: "+"? decimal | ("$" | "X" | "0X") hex. Anything else does not convert.
std::optional<int32_t> ParseCount(std::string_view Text) {
  for (const std::string_view Prefix : {"$", "0X", "X"})
    if (Text.starts_with(Prefix))
      return ParseHex(Text.substr(Prefix.size()));
  if (Text.starts_with('+'))
    Text.remove_prefix(1);
  return ParseDecimal(Text);
}

} // namespace

// line: name separator+ count?  (separators: TAB, blank, ",", "-", ":")
void AddFunctionLine(std::string_view Line) {
  size_t NameEnd = 0;
  while (NameEnd < Line.size() && !IsFunctionSeparator(Line[NameEnd]))
    ++NameEnd;
  size_t CountStart = NameEnd;
  while (CountStart < Line.size() && IsFunctionSeparator(Line[CountStart]))
    ++CountStart;
  const std::string_view CountText = Line.substr(CountStart);
  const int32_t Count = CountText.empty() ? 0 : ParseCount(CountText).value_or(0);
  AddName(Line.substr(0, NameEnd), Count); // an empty name, as in ",3", is skipped
}

void AddOperatorLine(std::string_view Line) { AddOperatorWord(Line); }

void ApplySettingLine(std::string_view Line) {
  const size_t Equals = Line.find('=');
  if (Line.find("SYNTAX") == std::string_view::npos || Equals == std::string_view::npos)
    return;
  const std::string_view Value = Line.substr(Equals + 1, 255);
  const struct {
    std::string_view Text;
    bool Highlight;
  } Values[] = {{"1", true},  {"TRUE", true}, {"ON", true},
                {"0", false}, {"OFF", false}, {"FALSE", false}};
  for (const auto &Candidate : Values)
    if (Value.find(Candidate.Text) != std::string_view::npos) {
      SyntaxHighlight = Candidate.Highlight;
      return;
    }
}

void LoadNameTables(const std::string &ConfigPath) {
  CreateNameTables();
  if (!ConfigPath.empty())
    ReadConfigFile(ConfigPath);
}

void ReadConfigFile(const std::string &Path) {
  TSection Section = TSection::None;
  ReadTextLines(Path, MaxLineLength, [&Section](std::string_view RawLine) {
    std::string Line(RawLine);
    NormalizeLine(Line);
    if (Line.empty())
      return;
    if (Line == "[FUNCTIONS]")
      Section = TSection::Functions;
    else if (Line == "[OPERATORS]")
      Section = TSection::Operators;
    else if (Line == "[SETTINGS]")
      Section = TSection::Settings;
    else
      switch (Section) {
      case TSection::None:
        break;
      case TSection::Functions:
        AddFunctionLine(Line);
        break;
      case TSection::Operators:
        AddOperatorLine(Line);
        break;
      case TSection::Settings:
        ApplySettingLine(Line);
        break;
      }
  });
}

} // namespace zelmora
