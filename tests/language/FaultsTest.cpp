// Tests of the faults of a translation: every unknown name, every wrong call and the fatal
// status, each at its own position, in text order, beside a status and ErrorPos unchanged.
#include "language/Faults.h"

#include "TranslatorFixture.h"
#include "language/FuncOper.h"
#include "language/ITParser.h"

#include <gtest/gtest.h>

#include <string>

using namespace zelmora;
using namespace zelmora::test;

namespace {

/// The faults as 'status@pos[first-last]', '[]' for an empty span, then '?' and the
/// suggestions or '=' and the expected count; one blank between faults.
std::string FaultLine(const std::vector<TFault> &Faults) {
  std::string Line;
  for (const TFault &Fault : Faults) {
    if (!Line.empty())
      Line += ' ';
    Line += std::to_string(Fault.Status) + "@" + std::to_string(Fault.Pos) + "[";
    if (!Fault.Span.Empty())
      Line += std::to_string(Fault.Span.First) + "-" + std::to_string(Fault.Span.Last);
    Line += "]";
    if (Fault.Status == stUnknownName) {
      Line += "?";
      for (size_t I = 0; I < Fault.Help.Suggestions.size(); ++I)
        Line += (I > 0 ? "," : "") + Fault.Help.Suggestions[I];
    } else if (Fault.Status == stWrongArgCount) {
      Line += "=" + std::to_string(Fault.Help.ExpectedArgs);
    } else {
      EXPECT_EQ(Fault.Help.Name, "") << "a fatal status names nothing";
    }
  }
  return Line;
}

} // namespace

TEST(FaultsTest, EveryFaultInItsPlace) {
  const TNameTablesScope Tables("", "X");
  AddName("MAX", 2);
  const struct {
    std::string Text;
    int32_t Status; // the translator's, as ever
    int ErrorPos;
    std::string Faults;
  } Rows[] = {
      {"", 0, 0, ""},
      {"sin(x)+1", 0, 0, ""},
      {"sqtr(x)+cis(x)", 6, 4, "6@4[1-4]?SQR,SQRT 6@11[9-11]?COS"},
      {"foo+foo*bar", 6, 3, "6@3[1-3]? 6@7[5-7]? 6@11[9-11]?"},
      // Wrong counts: at the token that closed the list, or at the name at the end.
      {"sin(x,x)", 14, 8, "14@8[1-3]=1"},
      {"1+sin", 14, 0, "14@5[3-5]=1"},
      {"sin+1", 14, 4, "14@4[1-3]=1"},
      {"sin", 14, 0, "14@3[1-3]=1"},
      {"sin -x", 14, 5, "14@5[1-3]=1"},
      {"x(1)", 14, 4, "14@4[1-1]=0"},
      {"max(1)+max(1,2,3)", 14, 6, "14@6[1-3]=2 14@17[8-10]=2"},
      {"pi(sin(1,2))", 14, 11, "14@11[4-6]=1 14@12[1-2]=0"}, // inner list closes first
      {"max(sin)", 14, 8, "14@8[1-3]=2 14@8[5-7]=1"},        // one ")" closes both
      // Both kinds: the status is the last one raised, ErrorPos the first one's.
      {"sin(x,x)+y", 14, 10, "14@8[1-3]=1 6@10[10-10]?X"},
      {"foo+sin", 14, 3, "6@3[1-3]? 14@7[5-7]=1"},
      // A fatal status at its own place, after the faults before it.
      {"sinn(x)+*x", 4, 4, "6@4[1-4]?SIN,INT 4@9[9-9]"},
      {"foo+", 4, 5, "6@3[1-3]? 4@5[]"},     // at the end: no characters
      {"x foo", 5, 5, "6@5[3-5]? 5@5[3-5]"}, // the same place: the name's fault first
      {"foo 2", 5, 3, "6@3[1-3]? 5@5[5-5]"},
      {"foo^2", 3, 4, "6@3[1-3]? 3@4[4-4]"}, // no token was read from "^"
      {"foo+2x", 7, 6, "6@3[1-3]? 7@6[6-6]"},
      {"foo+abcdefghijk", 8, 5, "6@3[1-3]? 8@5[5-5]"},
      {"foo+(1,2)", 3, 3, "6@3[1-3]? 3@7[7-7]"}, // Translate's status, at the comma
      {"sin(x,x)+(1,2)", 3, 8, "3@12[12-12]"},   // no postfix: no wrong call
      {"foo)+bar", 1, 3, "6@3[1-3]? 1@4[4-4]"},  // Scan stops: BAR is never read
      {"(x", 2, 2, "2@2[2-2]"},
      {Joined("x", 20, "+"), 11, 0, "11@40[]"},               // the output full at its end
      {Joined("1", 29, "+") + "+(^", 10, 60, "10@59[59-59]"}, // the 60th token replaces the 3
      {std::string(300, 'x'), 8, 255, "8@255[255-255]"},
  };
  TExprParser Reused;
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Text);
    for (TExprParser *Parser : {&Reused, static_cast<TExprParser *>(nullptr)}) {
      TExprParser Fresh;
      TExprParser &P = Parser != nullptr ? *Parser : Fresh;
      TranslateFormula(P, Row.Text);
      EXPECT_EQ(P.Status, Row.Status);
      EXPECT_EQ(P.ErrorPos, Row.ErrorPos);
      EXPECT_EQ(FaultLine(FaultsOf(P, Row.Text)), Row.Faults);
    }
  }
}

// The top-level help stays that of the first name the status is about.
TEST(FaultsTest, HelpOfTheStatus) {
  const TNameTablesScope Tables("", "X");
  const struct {
    const char *Text;
    std::string Name;
    int32_t ExpectedArgs;
  } Rows[] = {
      {"pi(sin(1,2))", "PI", 0}, // the first in the text, not the first found wrong
      {"sin(x,x)+y", "SIN", 1},
      {"foo+sinn", "FOO", -1},
      {"foo+*", "", -1},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Text);
    TExprParser Parser;
    TranslateFormula(Parser, Row.Text);
    const TFaultHelp Help = FaultHelpOf(Parser.Status, FaultsOf(Parser, Row.Text));
    EXPECT_EQ(Help.Name, Row.Name);
    EXPECT_EQ(Help.ExpectedArgs, Row.ExpectedArgs);
    EXPECT_EQ(Help.Name, FaultHelpOf(Parser).Name);
  }
}

// The fault the status is about, whose help that is: the first in the text, where the dialog
// marks its element.
TEST(FaultsTest, FirstFaultOfTheStatus) {
  const TNameTablesScope Tables("", "X");
  AddName("ANY", ArgAnyCount);
  const struct {
    const char *Text;
    int32_t First; ///< The fault's span's first position; 0 for none.
  } Rows[] = {
      {"pi(sin(1,2))", 1}, {"1+sin(x,2)", 3},
      {"x+foo*bar", 3},    {"any(1)+foo", 8}, // a function of any count is not the unknown name
      {"sinn(x)+sin", 9},                     // status 14 replaced 6: the wrong call
      {"foo+*", 0},                           // a fatal status is about no name
      {"x+1", 0},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Text);
    TExprParser Parser;
    TranslateFormula(Parser, Row.Text);
    const std::vector<TFault> Faults = NameFaultsOf(Parser);
    const TFault *First = FirstFaultOf(Parser.Status, Faults);
    EXPECT_EQ(First != nullptr ? First->Span.First : 0, Row.First);
    if (First != nullptr) {
      EXPECT_EQ(First->Status, Parser.Status);
    }
  }
}
