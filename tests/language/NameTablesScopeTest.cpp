// Tests of TNameTablesScope and TNameScopeInForce: scopes stacked on a thread, each with its
// own tables and SyntaxHighlight, and a scope put in force again over a later one.
#include "language/NameTablesScope.h"

#include "language/FuncOper.h"

#include "TempConfig.h"

#include <string>

#include <gtest/gtest.h>

using namespace zelmora;

namespace {

/// A configuration file with only a SYNTAX line.
test::TTempConfig SyntaxFile(bool On) {
  return test::TTempConfig(On ? "[SETTINGS]\nSYNTAX=ON\n" : "[SETTINGS]\nSYNTAX=OFF\n");
}

/// The thread's own SyntaxHighlight, true for the test and given back afterwards.
class NameTablesScopeTest : public testing::Test {
protected:
  NameTablesScopeTest() { NamesInForce().SyntaxHighlight = true; }
  ~NameTablesScopeTest() override { NamesInForce().SyntaxHighlight = FSaved; }

private:
  const bool FSaved = NamesInForce().SyntaxHighlight;
};

} // namespace

TEST_F(NameTablesScopeTest, NestedScopesHaveTheirOwnTables) {
  const TNameTablesScope Outer({}, "A");
  {
    const TNameTablesScope Inner({}, "B");
    EXPECT_TRUE(IsKnownName("B"));
    EXPECT_FALSE(IsKnownName("A"));
    EXPECT_TRUE(IsKnownName("SIN"));
  }
  EXPECT_TRUE(IsKnownName("A")) << "the inner scope freed its own tables, not the outer's";
  EXPECT_FALSE(IsKnownName("B"));
}

TEST_F(NameTablesScopeTest, AScopeIsPutInForceAgainOverALaterOne) {
  TNameTablesScope Dialog({}, "A");
  const TNameTablesScope Host({}, "B");
  {
    const TNameScopeInForce Again(Dialog.Names());
    EXPECT_TRUE(IsKnownName("A"));
    EXPECT_FALSE(IsKnownName("B"));
    EXPECT_FALSE(Again.Outermost());
  }
  EXPECT_TRUE(IsKnownName("B"));
}

// A scope starts with the value in force; the outermost one hands what its file set back to
// the thread, as the process kept it before; a nested one leaves the scope around it alone.
TEST_F(NameTablesScopeTest, SyntaxHighlightStaysInItsScope) {
  const test::TTempConfig Off = SyntaxFile(false);
  const test::TTempConfig On = SyntaxFile(true);
  {
    const TNameTablesScope Outer(Off.Path());
    EXPECT_FALSE(NamesInForce().SyntaxHighlight);
    {
      const TNameTablesScope Inherits;
      EXPECT_FALSE(NamesInForce().SyntaxHighlight);
      const TNameTablesScope Nested(On.Path());
      EXPECT_TRUE(NamesInForce().SyntaxHighlight);
    }
    EXPECT_FALSE(NamesInForce().SyntaxHighlight) << "a nested file changes nothing outside";
  }
  EXPECT_FALSE(NamesInForce().SyntaxHighlight) << "kept for the thread's later calls";
  {
    const TNameTablesScope NoFile;
    EXPECT_FALSE(NamesInForce().SyntaxHighlight);
  }
  EXPECT_FALSE(NamesInForce().SyntaxHighlight);
}
