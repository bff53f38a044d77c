// Tests of the name tables: built-ins, lookups, variables, NormalizeLine, the tables' life.
#include "language/FuncOper.h"

#include "language/ConfigFile.h"

#include "TranslatorFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace zelmora;

namespace {

// Checks the name and operator tables without a configuration file: what they hold after loading,
// how names are added and looked up, and who frees an entry. The listing helper walks the table in
// force, so it needs loaded tables; it keeps table order and ends each name with a blank. The test
// of lookups without tables frees and loads by hand, since it needs the state in between.
std::string TableNames() {
  std::string Names;
  for (void *Item : *NamesInForce().NameTable)
    Names += std::string(PStrView(static_cast<TNameEntry *>(Item)->Name)) + " ";
  return Names;
}

} // namespace

TEST(FuncOperTest, BuiltInNamesAndTheirCounts) {
  const TNameTablesScope Tables("", "");
  EXPECT_EQ(TableNames(), "ABS ARCTAN COS EXP FRAC INT LN PI SIN SQR SQRT ");
  // 255 also stands for any count, so Known is checked beside it. SQ and SQRTX show that neither a
  // part nor an extension of a stored name matches, and sin that lookups do not fold case.
  const struct {
    const char *Name;
    bool Known;
    int Count;
  } Rows[] = {{"PI", true, 0},    {"SQRT", true, 1},   {"ARCTAN", true, 1},
              {"SQ", false, 255}, {"sin", false, 255}, {"SIN", true, 1},
              {"X", false, 255},  {"", false, 255},    {"SQRTX", false, 255}};
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Name);
    EXPECT_EQ(IsKnownName(Row.Name), Row.Known);
    EXPECT_EQ(NameArgCount(Row.Name), Row.Count);
  }
  EXPECT_EQ(NamesInForce().OperatorTable->Count, 0);
  EXPECT_FALSE(IsOperatorWord("MOD"));
}

TEST(FuncOperTest, RegisterVariables) {
  const struct {
    const char *List;
    const char *Added; // names beyond the built-ins, in table order
  } Rows[] = {
      {"x, y;z", "X Y Z "},
      {" ,;\t ", ""},
      {"Sin", ""}, // SIN stays a one-argument function
      {"alpha\tBeta  alpha", "ALPHA BETA "},
      {"\xE9x", "\xE9X "}, // any other byte is taken as it is
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.List);
    const TNameTablesScope Tables("", "");
    const std::string BuiltIns = TableNames();
    RegisterVariables(Row.List);
    std::string Added;
    for (void *Item : *NamesInForce().NameTable) {
      const auto *Entry = static_cast<TNameEntry *>(Item);
      if (BuiltIns.find(std::string(PStrView(Entry->Name)) + " ") == std::string::npos) {
        Added += std::string(PStrView(Entry->Name)) + " ";
        EXPECT_EQ(Entry->ArgCount, 0);
      }
    }
    EXPECT_EQ(Added, Row.Added);
    // Registering Sin as a variable must not turn the function into a name of 0 arguments.
    EXPECT_EQ(NameArgCount("SIN"), 1);
  }
}

TEST(FuncOperTest, ArgCountIsReportedInItsLowByte) {
  const TNameTablesScope Tables("", "");
  const struct {
    const char *Name;
    int32_t Count;
    int Reported;
  } Rows[] = {{"A256", 256, 0}, {"A300", 300, 44}, {"AMINUS", -1, 255}, {"A255", 255, 255}};
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Name);
    EXPECT_TRUE(AddName(Row.Name, Row.Count));
    // Only the lookup narrows the count, so 256 reads as 0, like a variable, and 300 as 300 - 256
    // = 44.
    EXPECT_EQ(NameArgCount(Row.Name), Row.Reported);
  }
}

TEST(FuncOperTest, EarliestEntryWins) {
  const TNameTablesScope Tables("", "");
  AddOperatorWord("MOD");
  EXPECT_FALSE(AddName("SIN", 2)) << "a present name is not taken (and freed, not leaked)";
  EXPECT_EQ(NameArgCount("SIN"), 1);
  EXPECT_FALSE(AddName("", 3)) << "an empty name is never stored";
  EXPECT_TRUE(AddOperatorWord("DIV"));
  EXPECT_FALSE(AddOperatorWord("MOD"));
  EXPECT_EQ(NamesInForce().OperatorTable->Count, 2);
  EXPECT_TRUE(IsOperatorWord("MOD"));
  EXPECT_FALSE(IsOperatorWord("mod"));
}

TEST(FuncOperTest, LookupsBeforeLoadingAndAfterFreeing) {
  FreeNameTables();
  // Run twice, before loading and after freeing, since both must give the same answers: null
  // tables, nothing known, 255 even for PI, nothing added.
  const auto ExpectAbsent = [] {
    EXPECT_EQ(NamesInForce().NameTable, nullptr);
    EXPECT_EQ(NamesInForce().OperatorTable, nullptr);
    EXPECT_FALSE(IsKnownName("SIN"));
    EXPECT_EQ(NameArgCount("PI"), 255);
    EXPECT_FALSE(IsOperatorWord("MOD"));
    EXPECT_FALSE(AddName("X", 0));
    RegisterVariables("X"); // no tables: nothing happens
  };
  ExpectAbsent();
  LoadNameTables("");
  LoadNameTables(""); // a second load replaces the first tables without leaking them
  EXPECT_TRUE(IsKnownName("SIN"));
  FreeNameTables();
  ExpectAbsent();
  FreeNameTables(); // harmless twice
}

TEST(FuncOperTest, NewNameEntryKeepsAtMost255Characters) {
  const std::string Long(300, 'N');
  TNameEntry *Entry = NewNameEntry(Long, 7);
  EXPECT_EQ(PStrView(Entry->Name), Long.substr(0, 255));
  EXPECT_EQ(Entry->ArgCount, 7);
  TNameEntry *Empty = NewNameEntry("", 1);
  // An empty name is held as a null pointer, not as an empty string.
  EXPECT_EQ(Empty->Name, nullptr);
  TNameTable Table(1, 1);
  // From here the table owns Entry, which must not be used after Done.
  Table.Insert(Entry);
  // Empty was never inserted, so Done would not free it; it has to be disposed of on its own.
  Table.DisposeItem(Empty);
  Table.Done(); // frees Entry and its Name
  EXPECT_EQ(Table.Count, 0);
}

TEST(FuncOperTest, LongNamesAreStoredButNeverMatchAToken) {
  const TNameTablesScope Tables("", "ABCDEFGHIJK");
  EXPECT_TRUE(IsKnownName("ABCDEFGHIJK"));
  EXPECT_FALSE(IsKnownName(std::string(256, 'A'))) << "longer than any stored name";
}

TEST(FuncOperTest, NormalizeLine) {
  // The order of steps shows in the rows: leading blanks go before the cut at 255, or the 300 q's
  // would leave 253, and trailing blanks go after it. A CR is no blank here and stays.
  const struct {
    std::string Line;
    std::string Normalized;
  } Rows[] = {
      {"  \tMax 2 ; two arguments", "MAX 2"},
      {"; only a comment", ""},
      {"\t \t", ""},
      {"sin\t", "SIN"},
      {"a;b;c", "A"},
      {"\xE0z", "\xE0Z"},
      {"  " + std::string(300, 'q') + "  ", std::string(255, 'Q')},
      {std::string(254, 'w') + "  x", std::string(254, 'W')}, // cut at 255, then trimmed
      {"x\r", "X\r"},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Line);
    std::string Line = Row.Line;
    NormalizeLine(Line);
    EXPECT_EQ(Line, Row.Normalized);
  }
}

TEST(FuncOperTest, SyntaxHighlightStartsTrue) {
  // In a fresh process (a death test re-runs this test alone), before any configuration file.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child process passes the setting out as its exit code, 0 for true; in this process earlier
  // tests may have changed it.
  EXPECT_EXIT(std::exit(NamesInForce().SyntaxHighlight ? 0 : 1), testing::ExitedWithCode(0), "");
}
