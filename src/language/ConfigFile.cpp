// The configuration file reader: sections, function lines, operator lines, the SYNTAX setting.
#include "language/ConfigFile.h"

#include "language/FuncOper.h"
#include "platform/RunTime.h"

#include <optional>
#include <vector>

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

struct TFunctionLine {
  std::string_view Name;
  int32_t Count;
};

// line: name separator+ count?  (separators: TAB, blank, ",", "-", ":")
TFunctionLine ParseFunctionLine(std::string_view Line) {
  size_t NameEnd = 0;
  while (NameEnd < Line.size() && !IsFunctionSeparator(Line[NameEnd]))
    ++NameEnd;
  size_t CountStart = NameEnd;
  while (CountStart < Line.size() && IsFunctionSeparator(Line[CountStart]))
    ++CountStart;
  const std::string_view CountText = Line.substr(CountStart);
  return {Line.substr(0, NameEnd), CountText.empty() ? 0 : ParseCount(CountText).value_or(0)};
}

// A name or word of the file, kept until the file has been read.
struct TCollected {
  std::string Name;
  int32_t Count;
};

// Items made for a table, freed with the table's own DisposeItem unless the table takes them.
struct TItemsForTable {
  TSortedPtrList *Table;
  std::vector<void *> Items;
  explicit TItemsForTable(TSortedPtrList *Owner) : Table(Owner) {}
  TItemsForTable(const TItemsForTable &) = delete;
  TItemsForTable &operator=(const TItemsForTable &) = delete;
  ~TItemsForTable() {
    for (void *Item : Items)
      Table->DisposeItem(Item);
  }
};

// Puts the names of a section into Table at once, as line-by-line inserts would: the first of
// equal names wins, a name already in the table stays. A sorted insert per line shifted the
// table for every line (a file of 400,000 lines took most of a minute); InsertAll sorts once.
// The names are sorted here first, where they lie side by side, and the entries made in that
// order: the table's own sort would fetch every key it compares from another heap block.
template <class TMake>
void InsertCollected(TSortedPtrList *Table, std::vector<TCollected> &Names, TMake Make) {
  if (Table == nullptr)
    return;
  std::stable_sort(Names.begin(), Names.end(), [](const TCollected &A, const TCollected &B) {
    return CompareShortStrings(A.Name, B.Name) < 0;
  });
  TItemsForTable Made(Table);
  Made.Items.reserve(Names.size());
  for (const TCollected &Name : Names)
    Made.Items.push_back(Make(Name));
  Table->InsertAll(Made.Items); // leaves what it refused, which Made frees
}

} // namespace

void AddFunctionLine(std::string_view Line) {
  const TFunctionLine Function = ParseFunctionLine(Line);
  AddName(Function.Name, Function.Count); // an empty name, as in ",3", is skipped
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
      NamesInForce().SyntaxHighlight = Candidate.Highlight;
      return;
    }
}

bool LoadNameTables(const std::string &ConfigPath) {
  CreateNameTables();
  return !ConfigPath.empty() && ReadConfigFile(ConfigPath);
}

std::string DefaultConfigPath() {
  const std::string Folder = ExecutableDir();
  return Folder.empty() ? std::string() : Folder + "formula.cfg";
}

bool ReadConfigFile(const std::string &Path) {
  TSection Section = TSection::None;
  std::vector<TCollected> Functions;
  std::vector<TCollected> Operators;
  const auto ReadLine = [&](std::string_view RawLine) {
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
        // An empty name, as in ",3", is skipped.
        if (const TFunctionLine Function = ParseFunctionLine(Line); !Function.Name.empty())
          Functions.push_back({std::string(Function.Name), Function.Count});
        break;
      case TSection::Operators:
        Operators.push_back({std::move(Line), 0});
        break;
      case TSection::Settings:
        ApplySettingLine(Line);
        break;
      }
  };
  const TTextLinesRead Read = ReadTextLines(Path, MaxLineLength, MaxConfigFileSize, ReadLine);
  const TNameScope &Names = NamesInForce();
  InsertCollected(Names.NameTable, Functions,
                  [](const TCollected &F) { return NewNameEntry(F.Name, F.Count); });
  InsertCollected(Names.OperatorTable, Operators,
                  [](const TCollected &Word) { return NewPStr(Word.Name); });
  return Read.CutShort;
}

} // namespace zelmora
