// Tests of the configuration file reader, on the fixture files in tests/fixtures/config.
#include "language/ConfigFile.h"

#include "language/FuncOper.h"
#include "language/NameTablesScope.h"

#include "TempConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>

using namespace zelmora;

namespace {

// Reads configuration files, some from the fixture folder and some written on the spot, and
// compares the name table, the operator table and the highlight setting they leave behind. A
// TNameTablesScope loads the tables for a path and holds them until its block ends, so the checks
// stand inside that block. Tables and setting are reached through NamesInForce(), one state shared
// by the tests.
const std::string ConfigDir = ZELMORA_FIXTURES "/config/";

// The full stored count of Name, or nothing when the name is not in the table.
std::optional<int32_t> StoredCount(const std::string &Name) {
  // Entries are read directly because NameArgCount cannot tell some cases apart: it gives 255 for
  // an absent name and also for a stored 255 or -1. The tables must be loaded, as NameTable is
  // null otherwise.
  for (void *Item : *NamesInForce().NameTable) {
    const auto *Entry = static_cast<const TNameEntry *>(Item);
    if (PStrView(Entry->Name) == Name)
      return Entry->ArgCount;
  }
  return std::nullopt;
}

constexpr int32_t BuiltInCount = 11;

} // namespace

// A configuration file's SYNTAX line outlives its tables: each test gives SyntaxHighlight back
// the value it found.
class ConfigFileTest : public testing::Test {
protected:
  ~ConfigFileTest() override { NamesInForce().SyntaxHighlight = FSavedHighlight; }

private:
  const bool FSavedHighlight = NamesInForce().SyntaxHighlight;
};

TEST_F(ConfigFileTest, SectionsInAnyCaseWithComments) {
  // Starts from true so that the false expected at the end can only come from the file.
  NamesInForce().SyntaxHighlight = true;
  const TNameTablesScope Tables(ConfigDir + "sections.cfg");
  const struct {
    const char *Name;
    std::optional<int32_t> Count;
  } Rows[] = {
      {"MAX", 2},
      {"COLON", 3},
      {"COMMA", 3},
      {"MINUS", 3},
      {"TWO", 0},
      {"ALONE", 0},
      {"SIN", 1},
      {"[", 0},
      {"LATER", 4},
      {"EARLY", std::nullopt},
      {"COLOR", std::nullopt},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Name);
    EXPECT_EQ(StoredCount(Row.Name), Row.Count);
  }
  // Nine rows above have a count, but SIN is built in already and keeps its 1, so the file adds 8:
  // 11 + 8 = 19.
  EXPECT_EQ(NamesInForce().NameTable->Count, BuiltInCount + 8);
  EXPECT_TRUE(IsOperatorWord("MOD"));
  // Blanks inside the brackets make this no header: the line is stored as a word of the section in
  // force.
  EXPECT_TRUE(IsOperatorWord("[ FUNCTIONS ]"));
  EXPECT_EQ(NamesInForce().OperatorTable->Count, 2);
  EXPECT_FALSE(NamesInForce().SyntaxHighlight);
}

TEST_F(ConfigFileTest, CountsInEveryNotation) {
  const TNameTablesScope Tables(ConfigDir + "counts.cfg");
  const struct {
    const char *Name;
    int32_t Count;
    int Reported; // NameArgCount: the low 8 bits
  } Rows[] = {
      {"DEC", 12, 12},    {"PLUS", 7, 7},      {"ZEROS", 9, 9},      {"DOLLAR", 31, 31},
      {"XHEX", 16, 16},   {"ZEROX", 16, 16},   {"LOWER", 26, 26},    {"MAXINT", INT32_MAX, 255},
      {"OVER", 0, 0},     {"HEXNEG", -1, 255}, {"HEXOVER", 0, 0},    {"EMPTYHEX", 0, 0},
      {"SIGNONLY", 0, 0}, {"WORD", 0, 0},      {"DOUBLESIGN", 0, 0}, {"TRAILING", 0, 0},
      {"N256", 256, 0},   {"N300", 300, 44},   {"ANY", 255, 255},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Name);
    EXPECT_EQ(StoredCount(Row.Name), Row.Count);
    // Both counts are checked since the low byte hides the stored value: 300 is 256 + 44 and
    // reports 44, while INT32_MAX and -1 both report 255.
    EXPECT_EQ(NameArgCount(Row.Name), Row.Reported);
  }
  EXPECT_EQ(NamesInForce().NameTable->Count, BuiltInCount + 19)
      << "lines with an empty name are skipped";
}

TEST_F(ConfigFileTest, CrLfLineEnds) {
  NamesInForce().SyntaxHighlight = true;
  const TNameTablesScope Tables(ConfigDir + "crlf.cfg");
  EXPECT_EQ(StoredCount("CR"), 2);
  // NormalizeLine keeps a trailing CR, so the reader has to drop it itself; otherwise DIV would be
  // stored with a CR and not be found.
  EXPECT_TRUE(IsOperatorWord("DIV"));
  EXPECT_FALSE(NamesInForce().SyntaxHighlight);
}

TEST_F(ConfigFileTest, FilesThatAddNothing) {
  for (const std::string &Path : {ConfigDir + "no-headers.cfg", ConfigDir + "missing.cfg",
                                  ConfigDir /* a folder: opened, but reading fails */}) {
    SCOPED_TRACE(Path);
    NamesInForce().SyntaxHighlight = true;
    const TNameTablesScope Tables(Path);
    EXPECT_EQ(NamesInForce().NameTable->Count, BuiltInCount);
    EXPECT_EQ(NamesInForce().OperatorTable->Count, 0);
    EXPECT_TRUE(NamesInForce().SyntaxHighlight);
  }
}

TEST_F(ConfigFileTest, LongLinesAndOddBytes) {
  const std::string Long(300, 'L');
  // The NUL is added as a one-character string, since inside a literal it would end the text
  // there. The three blanks before the L's must not count towards the 255, or only 252 of them
  // would be kept.
  const test::TTempConfig Config("[FUNCTIONS]\n   " + Long + "\n[OPERATORS]\nA" +
                                 std::string(1, '\0') + "B\nC\rD\n");
  const TNameTablesScope Tables(Config.Path());
  EXPECT_EQ(StoredCount(Long.substr(0, 255)), 0) << "the first 255 characters after the blanks";
  EXPECT_TRUE(IsOperatorWord(std::string("A\0B", 3)));
  EXPECT_TRUE(IsOperatorWord("C\rD")) << "a CR inside a line is an ordinary byte";
}

// SYNTAX anywhere left of the = is enough, but on the right it sets nothing. The value YES, or a
// line without =, leaves the setting alone; 10 and OFF=ON switch it on although 0 and OFF alone
// switch it off.
TEST_F(ConfigFileTest, SyntaxSetting) {
  const struct {
    const char *Line;
    std::optional<bool> Highlight; // nothing: unchanged
  } Rows[] = {
      {"SYNTAX = OFF", false},
      {"SYNTAX=1", true},
      {"SYNTAX = NONE", true},
      {"SYNTAX = TRUE", true},
      {"SYNTAX = FALSE", false},
      {"SYNTAX = 0", false},
      {"SYNTAX = 10", true},
      {"SYNTAX = OFF=ON", true},
      {"SYNTAX = YES", std::nullopt},
      {"SYNTAX OFF", std::nullopt},
      {"HIGHLIGHT = OFF", std::nullopt},
      {"MY SYNTAX IS = ON", true},
      {"OFF = SYNTAX", std::nullopt},
  };
  const bool Saved = NamesInForce().SyntaxHighlight;
  // Both starting values are needed: from true alone, a line that sets true looks the same as one
  // that changes nothing.
  for (const auto &Row : Rows)
    for (const bool Start : {false, true}) {
      SCOPED_TRACE(testing::Message() << Row.Line << " from " << Start);
      NamesInForce().SyntaxHighlight = Start;
      ApplySettingLine(Row.Line);
      EXPECT_EQ(NamesInForce().SyntaxHighlight, Row.Highlight.value_or(Start));
    }
  NamesInForce().SyntaxHighlight = Saved;
}

TEST_F(ConfigFileTest, LaterSyntaxLineDecidesAndTheValueOutlivesTheTables) {
  const test::TTempConfig Config("[SETTINGS]\nsyntax = off\nsyntax = on\n");
  const bool Saved = NamesInForce().SyntaxHighlight;
  NamesInForce().SyntaxHighlight = false;
  LoadNameTables(Config.Path());
  FreeNameTables();
  EXPECT_TRUE(NamesInForce().SyntaxHighlight);
  LoadNameTables(""); // no file: the value stays
  FreeNameTables();
  EXPECT_TRUE(NamesInForce().SyntaxHighlight);
  NamesInForce().SyntaxHighlight = Saved;
}

// A file of more than MaxConfigFileSize bytes is read up to the last line that ends within
// them: the line the bound cuts ("CUTNAME 1", cut after "CUTN") and all after it are ignored.
TEST_F(ConfigFileTest, ReadsTheFirst16MiBOnly) {
  const std::string Head = "[FUNCTIONS]\nearly 1\n";
  const size_t Cut = MaxConfigFileSize - 4; // where CUTNAME begins
  // Head is 20 bytes and the filler, one comment line with its ; and line end, is Cut - 20, so
  // CUTNAME starts exactly at Cut and its first 4 bytes are the last ones within the bound.
  const std::string Filler = ";" + std::string(Cut - Head.size() - 2, 'x') + "\n";
  const test::TTempConfig Config(Head + Filler + "CUTNAME 1\nlate 1\n");
  {
    const TNameTablesScope Tables(Config.Path());
    EXPECT_TRUE(Tables.ConfigCutShort());
    EXPECT_EQ(StoredCount("EARLY"), 1);
    for (const char *Ignored : {"CUTNAME", "CUTN", "LATE"})
      EXPECT_EQ(StoredCount(Ignored), std::nullopt) << Ignored;
  }
  // "CUTN" is then the whole last line.
  std::filesystem::resize_file(Config.Path(), MaxConfigFileSize);
  {
    const TNameTablesScope Tables(Config.Path());
    // Exactly MaxConfigFileSize bytes is still within the bound, and a last line without a line
    // end counts.
    EXPECT_FALSE(Tables.ConfigCutShort());
    EXPECT_EQ(StoredCount("CUTN"), 0);
  }
}

TEST_F(ConfigFileTest, OperatorWordsWinOverFunctions) {
  const test::TTempConfig Config("[OPERATORS]\nsin\n[FUNCTIONS]\nmod 2\n");
  const TNameTablesScope Tables(Config.Path());
  EXPECT_TRUE(IsOperatorWord("SIN"));
  EXPECT_TRUE(IsKnownName("MOD")) << "both tables hold it; the translator asks for words first";
}

namespace {

// Both tables and the setting, as one text: "NAME:count" in table order, then "|" and the words.
std::string TablesText() {
  std::string Text;
  for (void *Item : *NamesInForce().NameTable) {
    const auto *Entry = static_cast<const TNameEntry *>(Item);
    Text += std::string(PStrView(Entry->Name)) + ":" + std::to_string(Entry->ArgCount) + " ";
  }
  Text += "|";
  for (void *Item : *NamesInForce().OperatorTable)
    Text += " " + std::string(PStrView(static_cast<PString>(Item)));
  return Text + (NamesInForce().SyntaxHighlight ? " highlight" : " plain");
}

} // namespace

// A file is read into the tables at once, not line by line; the tables must end exactly as the
// line handlers make them: the first of equal names wins, the built-in names keep their counts.
TEST_F(ConfigFileTest, ReadingAFileAddsWhatItsLinesAdd) {
  std::mt19937 Random(7);
  const auto Pick = [&](int Bound) { return static_cast<int>(Random() % Bound); };
  const char *Headers[] = {"[FUNCTIONS]", "[operators]", "[Settings]", "[ FUNCTIONS ]"};
  const char *Names[] = {"sin", "Max", "min", "F", "f2", "MOD", "shl", "x_1", "[", "PI"};
  std::string File = "before 1\n";
  for (int I = 0; I < 3000; ++I) {
    switch (Pick(12)) {
    case 0:
      File += std::string(Headers[Pick(4)]) + "\n";
      break;
    case 1:
      File += Pick(2) == 0 ? "syntax = off\n" : "SYNTAX=on ; comment\n";
      break;
    case 2:
      File += "\n  ; only a comment\n";
      break;
    default:
      // Names repeat, also across stems: F with 21 and f2 with 1 both give F21, so the rule that
      // the first of equal names wins comes into play. About one line in four has no count.
      File +=
          "  " + std::string(Names[Pick(10)]) + std::to_string(Pick(300)) +
          (Pick(4) == 0 ? "" : std::string(Pick(2) == 0 ? " " : ", ") + std::to_string(Pick(5))) +
          "\n";
      break;
    }
  }
  const test::TTempConfig Config(File);
  const bool Saved = NamesInForce().SyntaxHighlight;

  std::string LineByLine;
  {
    const TNameTablesScope Tables("");
    enum { None, Functions, Operators, Settings } Section = None;
    std::istringstream Lines(File);
    for (std::string Line; std::getline(Lines, Line);) {
      NormalizeLine(Line);
      if (Line.empty())
        continue;
      // Headers are compared after folding to capitals, so [operators] matches, while [ FUNCTIONS
      // ] falls through to the section in force. Before the first header the section is None and a
      // line is dropped.
      if (Line == "[FUNCTIONS]")
        Section = Functions;
      else if (Line == "[OPERATORS]")
        Section = Operators;
      else if (Line == "[SETTINGS]")
        Section = Settings;
      else if (Section == Functions)
        AddFunctionLine(Line);
      else if (Section == Operators)
        AddOperatorLine(Line);
      else if (Section == Settings)
        ApplySettingLine(Line);
    }
    LineByLine = TablesText();
  }
  // Both readings must start from the same setting, or a file read that skipped the syntax lines
  // could pass on the value left by the first.
  NamesInForce().SyntaxHighlight = Saved;
  const TNameTablesScope Read(Config.Path());
  EXPECT_EQ(TablesText(), LineByLine);
  // Guards against an empty comparison: two equal but nearly empty tables would prove little.
  EXPECT_GT(NamesInForce().NameTable->Count, 300);
  EXPECT_GT(NamesInForce().OperatorTable->Count, 100);
  EXPECT_EQ(StoredCount("SIN"), 1);
}
