// Our own LaTeX and MathML read back: for every valid formula of the exporters' table and of
// the translator's worked examples, the imported text exports as the same LaTeX and MathML.
#include "import/Import.h"

#include "FormulaExports.h"

#include "export/ExportFixture.h"
#include "language/WorkedExamples.h"

#include <gtest/gtest.h>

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

TEST(RoundTripTest, OurLatexAndMathMlComeBack) {
  const TExportNames Names;
  int32_t Checked = 0;
  for (const std::string &Formula : ValidFormulas()) {
    const TFormulaExports Original = FormulaExportsOf(Formula, Formula);
    if (!Original.Valid)
      continue; // only a valid formula is exported to be pasted again
    SCOPED_TRACE(Formula);
    ++Checked;
    const TImported FromLatex = ImportLatex(Original.Latex);
    ASSERT_TRUE(FromLatex.Ok()) << Original.Latex << ": " << ImportMessage(FromLatex);
    EXPECT_EQ(FormulaExportsOf(FromLatex.Text, Formula).Latex, Original.Latex) << FromLatex.Text;
    const TImported FromMathMl = ImportMathMl(Original.MathMl);
    ASSERT_TRUE(FromMathMl.Ok()) << Original.MathMl << ": " << ImportMessage(FromMathMl);
    EXPECT_EQ(FormulaExportsOf(FromMathMl.Text, Formula).MathMl, Original.MathMl)
        << FromMathMl.Text;
  }
  EXPECT_GT(Checked, 60);
}

} // namespace
