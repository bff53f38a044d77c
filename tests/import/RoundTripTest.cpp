// Our own LaTeX and MathML read back: for every valid formula of the exporters' table, of the
// translator's worked examples and of signs next to operator words, the imported text exports
// as the same LaTeX and MathML.
#include "import/Import.h"

#include "FormulaExports.h"

#include "export/ExportFixture.h"
#include "language/NameTablesScope.h"
#include "language/WorkedExamples.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace zelmora;
using namespace zelmora::test;

namespace {

std::vector<std::string> ValidFormulas() {
  std::vector<std::string> Formulas;
  for (const TExportCase &Case : ExportCases)
    Formulas.emplace_back(Case.Formula);
  for (const TWorkedExample &Example : WorkedExamples)
    Formulas.emplace_back(Example.Text);
  // what the tables leave out: signs after operators, words of both priorities, calls nested
  for (const char *More : {"x*-2",
                           "x- -y",
                           "x+ +y",
                           "-x div y",
                           "x div (-y)",
                           "(-x) div y",
                           "-sqr(x)/-2",
                           "f(sqr(x), abs(-y))/log(pi)",
                           "x*(y*2)",
                           "x/(y*2)",
                           "(x mod 2) mod 3",
                           "x mod (2 mod 3)",
                           "x+(-x) mod 2",
                           "2*x*pi",
                           "sqrt(x)*sqrt(y)",
                           "abs(x)*abs(y)",
                           "0.5",
                           "1.2.3*x",
                           "sqr(x)*y",
                           "sqr(2)",
                           "- + -x",
                           "+ - + -2",
                           "-(-x)"})
    Formulas.emplace_back(More);
  return Formulas;
}

// Whether the valid \p Formula comes back from its LaTeX and its MathML; false when it is not
// valid, as only a valid formula is exported to be pasted again.
bool ExpectComesBack(const std::string &Formula) {
  const TFormulaExports Original = FormulaExportsOf(Formula, Formula);
  if (!Original.Valid)
    return false;
  SCOPED_TRACE(Formula);
  const TImported FromLatex = ImportLatex(Original.Latex);
  EXPECT_TRUE(FromLatex.Ok()) << Original.Latex << ": " << ImportMessage(FromLatex);
  EXPECT_EQ(FormulaExportsOf(FromLatex.Text, Formula).Latex, Original.Latex) << FromLatex.Text;
  const TImported FromMathMl = ImportMathMl(Original.MathMl);
  EXPECT_TRUE(FromMathMl.Ok()) << Original.MathMl << ": " << ImportMessage(FromMathMl);
  EXPECT_EQ(FormulaExportsOf(FromMathMl.Text, Formula).MathMl, Original.MathMl) << FromMathMl.Text;
  return true;
}

TEST(RoundTripTest, OurLatexAndMathMlComeBack) {
  const TExportNames Names;
  int32_t Checked = 0;
  for (const std::string &Formula : ValidFormulas())
    Checked += ExpectComesBack(Formula) ? 1 : 0;
  EXPECT_GT(Checked, 60);
}

std::string Repeated(std::string_view Piece, int Times) {
  std::string Text;
  for (int I = 0; I < Times; ++I)
    Text += Piece;
  return Text;
}

// A sign takes an operator word that binds more tightly than itself (DIV, XOR) into its
// operand, one that binds as "*" does (MOD, SHR) not: the text written for the tree must say
// which, and stay within the translator's limits of tokens, stack entries and length wherever
// the formula did (the last three cases), which parentheses it does not need would break.
TEST(RoundTripTest, SignsNextToOperatorWordsOfEitherPriority) {
  const TNameTablesScope Tables(ZELMORA_FIXTURES "/import/words.cfg", "X Y Z");
  const std::string Formulas[] = {
      "x xor -y",
      "x xor -y xor -z",
      "x xor (-y) xor z",
      "(x xor -y) shr z",
      "x shr -y xor z",
      "-x xor y shr -z",
      "(-x) xor y",
      "- -x xor y",
      "-(-x) xor y",
      "x*-y xor z*y",
      "x- -y xor -z+1",
      "x mod -y div -z",
      "x div -y mod -z",
      "x div- x div- - x div- x div- x div- x div- x div- - x",
      "y+x/- -2-1-y+x /2/-sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/abs(sqr(x)+1)div+1)",
      "x div-x+" + Repeated("1234567890+", 22) + "1234", // 254 characters: no blank to spare
  };
  for (const std::string &Formula : Formulas)
    EXPECT_TRUE(ExpectComesBack(Formula)) << Formula << " is not valid";
}

} // namespace
