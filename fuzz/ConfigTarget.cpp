// The configuration fuzz target: any bytes as the content of the configuration file.
#include "FuzzTargets.h"

#include "FormulaCheck.h"
#include "Require.h"

#include "language/FuncOper.h"
#include "language/NameTablesScope.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace zelmora {

namespace {

constexpr std::array<std::string_view, 11> BuiltInNames = {
    "ABS", "ARCTAN", "COS", "EXP", "FRAC", "INT", "LN", "PI", "SIN", "SQR", "SQRT"};

/// The configuration file of this process, rewritten for every input and removed at exit.
class TScratchFile {
public:
  TScratchFile()
      : Path((std::filesystem::temp_directory_path() /
              ("zelmora-fuzz-" + std::to_string(getpid()) + ".cfg"))
                 .string()) {}
  TScratchFile(const TScratchFile &) = delete;
  TScratchFile &operator=(const TScratchFile &) = delete;
  ~TScratchFile() { std::remove(Path.c_str()); }

  void Write(std::span<const uint8_t> Data) const {
    std::ofstream File(Path, std::ios::binary | std::ios::trunc);
    File.write(reinterpret_cast<const char *>(Data.data()),
               static_cast<std::streamsize>(Data.size()));
    Require(File.good(), "the scratch configuration file cannot be written", Path);
  }

  const std::string Path;
};

/// A stored name or word as NormalizeLine leaves it: 1 to 255 characters, no small letter,
/// no ';', no blank or TAB at either end.
void CheckNormalized(std::string_view Name) {
  Require(!Name.empty() && Name.size() <= 255, "a stored name is empty or too long");
  Require(std::none_of(Name.begin(), Name.end(),
                       [](char C) { return (C >= 'a' && C <= 'z') || C == ';'; }),
          "a stored name holds a small letter or a ';'", Name);
  const auto Blank = [](char C) { return C == ' ' || C == '\t'; };
  Require(!Blank(Name.front()) && !Blank(Name.back()), "a stored name has blanks at its ends",
          Name);
}

/// A loaded table: every key normalised and the keys in strictly ascending order.
void CheckTable(const TSortedPtrList &Table, std::string_view Separators) {
  for (int32_t I = 0; I < Table.Count; ++I) {
    const auto *Key = static_cast<const unsigned char *>(Table.ItemKey(Table.At(I)));
    const std::string_view Name = PStrView(Key);
    CheckNormalized(Name);
    Require(Name.find_first_of(Separators) == std::string_view::npos,
            "a function name holds a separator", Name);
    if (I > 0)
      Require(Table.CompareKeys(Table.ItemKey(Table.At(I - 1)), Key) < 0,
              "a table is out of order or holds a name twice", Name);
  }
}

/// The operator before term \p Term (from 1) of the formula below: the declared operator words
/// in turn, or "+" when there are none.
std::string OperatorBefore(int32_t Term) {
  const TPStrList *OperatorTable = NamesInForce().OperatorTable;
  if (OperatorTable->Count == 0)
    return "+";
  const auto *Word =
      static_cast<const unsigned char *>(OperatorTable->At((Term - 1) % OperatorTable->Count));
  return " " + std::string(PStrView(Word)) + " ";
}

/// A formula that uses what the file declared: each new name with as many arguments as it
/// takes (two for any count), joined by the declared operator words in turn, or by "+".
std::string FormulaOfDeclarations() {
  std::string Formula;
  int32_t Terms = 0;
  const TNameTable *NameTable = NamesInForce().NameTable;
  for (int32_t I = 0; I < NameTable->Count && Terms < 6; ++I) {
    const auto *Entry = static_cast<const TNameEntry *>(NameTable->At(I));
    const std::string_view Name = PStrView(Entry->Name);
    if (std::find(BuiltInNames.begin(), BuiltInNames.end(), Name) != BuiltInNames.end())
      continue;
    if (Terms > 0)
      Formula += OperatorBefore(Terms);
    Formula += Name;
    const int32_t Args = std::min(Entry->ArgCount & 0xFF, 2);
    for (int32_t A = 0; A < Args; ++A)
      Formula += A == 0 ? "(X" : ",X";
    if (Args > 0)
      Formula += ')';
    ++Terms;
  }
  return Formula.empty() ? "X" : Formula;
}

} // namespace

void FuzzConfig(std::span<const uint8_t> Data) {
  static const TScratchFile Config;
  Config.Write(Data);
  NamesInForce().SyntaxHighlight = true; // a value an earlier input read must not decide this one
  TNameTablesScope Tables(Config.Path);
  const TNameScope &Names = Tables.Names();
  Require(Names.NameTable != nullptr && Names.OperatorTable != nullptr,
          "the tables are not loaded");
  CheckTable(*Names.NameTable, "\t ,-:");
  CheckTable(*Names.OperatorTable, "");
  RegisterVariables("X");
  CheckFormula(FormulaOfDeclarations());
  FreeNameTables();
  Require(Names.NameTable == nullptr && Names.OperatorTable == nullptr,
          "the tables outlive FreeNameTables");
}

} // namespace zelmora
