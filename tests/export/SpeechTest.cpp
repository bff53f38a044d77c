// Tests of export/Speech: the formulas as spoken Russian and English text.
#include "export/Speech.h"

#include "export/ExportFixture.h"
#include "typeset/PostfixNotation.h"
#include "typeset/TreeBuilder.h"

#include <gtest/gtest.h>

using namespace zelmora;
using namespace zelmora::test;

TEST(SpeechTest, FormulasAsSpoken) {
  const TExportNames Names;
  const struct {
    const char *Formula;
    const char *Speech;
  } Cases[] = {
      {"sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)",
       "квадратный корень из квадратного корня из квадратного корня из квадратного корня из "
       "квадратного корня из икс, делённый на 2, плюс синус от: 1, делённый на икс, плюс дробь, "
       "числитель: 1, знаменатель: икс в квадрате плюс 1, конец дроби, плюс 1, конец аргумента"},
      // numbers as written, names by their letters or as drawn
      {"3.14", "3.14"},
      {"x", "икс"},
      {"y", "игрек"},
      {"pi", "пи"},
      {"alpha", "alpha"},
      {"x_1", "x 1"},
      {"w1", "дубль-вэ 1"}, // unknown name, status 6: still spoken
      // signs and operations
      {"-x", "минус икс"},
      {"x-y-1", "икс минус игрек, минус 1"},
      {"2*x", "2 умножить на икс"},
      {"x mod 2", "икс по модулю 2"},
      {"x div 2", "икс div 2"},
      {"x shl exp(x)", "икс сдвиг влево на экспоненту от икс"},
      // functions and their cases: from, of, times
      {"sin(x)", "синус от икс"},
      {"sin(cos(x))", "синус от косинуса от икс"},
      {"x*frac(x)", "икс умножить на дробную часть от икс"},
      {"sqrt(int(x))", "квадратный корень из целой части от икс"},
      {"abs(ln(x))", "модуль натурального логарифма от икс"},
      {"log(x)", "log от икс"},
      {"f(x,y)", "эф от: икс, запятая, игрек, конец аргументов"},
      {"sin(x+1)", "синус от: икс плюс 1, конец аргумента"},
      {"sqrt(x+1)", "квадратный корень из: икс плюс 1, конец корня"},
      {"abs(x-1)", "модуль: икс минус 1, конец модуля"},
      {"sqr(x)", "икс в квадрате"},
      {"sqrt(sqr(x))", "квадратный корень из икс в квадрате"},
      {"sqr(x+1)", "скобка открывается, икс плюс 1, скобка закрывается, в квадрате"},
      {"sqr(sin(x))", "скобка открывается, синус от икс, скобка закрывается, в квадрате"},
      // fractions: two simple parts after a pause, anything else with its end
      {"1/x", "1, делённый на икс"},
      {"x/(y+1)", "дробь, числитель: икс, знаменатель: игрек плюс 1, конец дроби"},
      {"(1/x)/2", "дробь, числитель: 1, делённый на икс, знаменатель: 2, конец дроби"},
      // parentheses where the drawing has them
      {"(x+1)*y", "скобка открывается, икс плюс 1, скобка закрывается, умножить на игрек"},
      {"-(-x)", "минус скобка открывается, минус икс, скобка закрывается"},
      {"x*(y mod 2)", "икс умножить на скобка открывается, игрек по модулю 2, скобка закрывается"},
      {"(x*y) mod 2", "икс умножить на игрек, по модулю 2"},
  };
  for (const auto &Case : Cases) {
    SCOPED_TRACE(Case.Formula);
    ForEachLayout(Case.Formula,
                  [&](int32_t, const TElement &Root) { EXPECT_EQ(SpeechOf(Root), Case.Speech); });
  }
}

// Every phrase of the English table once; the walk is the Russian one's.
TEST(SpeechTest, FormulasAsSpokenInEnglish) {
  const TExportNames Names;
  const struct {
    const char *Formula;
    const char *Speech;
  } Cases[] = {
      {"sqrt(x)/2", "the square root of x, over 2"},
      {"sqrt(x+1)+abs(y)",
       "the square root of: x plus 1, end of root, plus the absolute value of y"},
      {"abs(x-1)*pi", "the absolute value of: x minus 1, end of absolute value, times pi"},
      {"sin(cos(x))-arctan(w1)", "sine of cosine of x minus arctangent of w 1"},
      {"exp(x) mod ln(x)", "the exponential of x modulo the natural logarithm of x"},
      {"frac(x) shl int(x)", "the fractional part of x shifted left by the integer part of x"},
      {"f(x,y)", "f of: x, comma, y, end of arguments"},
      {"sin(x+1)", "sine of: x plus 1, end of argument"},
      {"sqr(x)+sqr(x+1)", "x squared plus open parenthesis, x plus 1, close parenthesis, squared"},
      {"x/(y+1)", "the fraction with numerator: x, denominator: y plus 1, end of fraction"},
      {"alpha_1", "alpha 1"},
  };
  for (const auto &Case : Cases) {
    SCOPED_TRACE(Case.Formula);
    ForEachLayout(Case.Formula, [&](int32_t, const TElement &Root) {
      EXPECT_EQ(SpeechOf(Root, TLanguage::English), Case.Speech);
    });
  }
}

TEST(SpeechTest, NoElementNothingToSay) {
  TElement Root;
  EXPECT_EQ(SpeechOf(Root), "");
  Root.Done();
}

// Texts the translator never gives (it reads names of A to Z, digits and "_" only) still come
// out as UTF-8 on one line, whatever postfix the builder is handed.
TEST(SpeechTest, OddTextsInTheTreeAreUtf8) {
  const std::vector<TPostfixItem> Items = {
      PostfixItem(tkNumber, "1\n\xC0"), PostfixItem(tkName, "\xC1_\x7F"),
      PostfixItem(tkCallEnd, "", 0), PostfixItem(tkOperator, "\xC2"), PostfixItem(tkEnd, "")};
  TElement Root;
  BuildElementTree(&Root, Items);
  // 1, a control character, А; the operator В; the name Б, its underscore and U+FFFD
  EXPECT_EQ(SpeechOf(Root), "1\xEF\xBF\xBD\xD0\x90 \xD0\x92 \xD0\x91 \xEF\xBF\xBD");
  Root.Done();
}
