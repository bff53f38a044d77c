// Tests of the exporters on the trees of texts completed for drawing: a placeholder is an empty
// box in LaTeX and MathML and «пропуск» in speech, in the case its place asks for.
#include "export/Latex.h"
#include "export/MathMl.h"
#include "export/Speech.h"
#include "language/ITParser.h"
#include "language/NameTablesScope.h"
#include "language/TextCompletion.h"
#include "typeset/FormulaLayout.h"

#include <gtest/gtest.h>

using namespace zelmora;

TEST(PlaceholderExportTest, AnEmptyBoxAndAMissingWord) {
  const TNameTablesScope Tables("", "X");
  const struct {
    const char *Text;
    const char *Latex;
    const char *Speech;
  } Rows[] = {
      {"1/(x+", R"(\frac{1}{x + \boxed{\phantom{0}}})",
       "дробь, числитель: 1, знаменатель: икс плюс пропуск, конец дроби"},
      {"sqrt(", R"(\sqrt{\boxed{\phantom{0}}})", "квадратный корень из пропуска"},
      {"1+*x", R"(1 + \boxed{\phantom{0}} \cdot x)", "1 плюс пропуск умножить на икс"},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Text);
    TExprParser Parser;
    TranslateFormula(Parser, Row.Text);
    TFormulaLayout Layout(nullptr);
    Layout.Build(CompleteText(Row.Text, Parser).value());
    EXPECT_EQ(LatexOf(Layout.Root()), Row.Latex);
    EXPECT_EQ(SpeechOf(Layout.Root()), Row.Speech);
    EXPECT_NE(MathMlOf(Layout.Root(), Row.Text).find("<mi mathvariant=\"normal\">&#x25A1;</mi>"),
              std::string::npos);
  }
}
