// Pasted Unicode formulas made formula text, and the hints for typed Cyrillic letters.
#include "language/UnicodeFormula.h"
#include "language/CyrillicHint.h"
#include "language/ITParser.h"
#include "language/NameTablesScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelmora {
namespace {

// "from>to" for each change, "!" after a lost one, joined by blanks.
std::string ChangesLine(const TUnicodeFormula &Converted) {
  std::string Line;
  // The blank goes in only when Line already holds a change, so the result never starts with one.
  // A lost character with an empty To leaves just the mark: a zero-width space reads as itself,
  // then ">!".
  for (const TUnicodeChange &Change : Converted.Changes)
    Line += (Line.empty() ? "" : " ") + Change.From + ">" + Change.To + (Change.Lost ? "!" : "");
  return Line;
}

// One row of the conversion table. Given is UTF-8, while Text is compared as Windows-1251 bytes,
// so the six-byte "сos" becomes plain "cos" and "синус" becomes five bytes from \xf1 on.
struct TConversionCase {
  const char *Given;
  const char *Text;
  // A repeated change is listed once: "|a|+|b|" has two pairs of bars and one entry. Bars come
  // ahead of the other changes even where a root stands before them, as in "√|x|".
  const char *Changes;
};

// The rows fix how far each sign reaches. A root takes one operand, so "√2x" is SQRT(2)*x, but a
// square binds tighter and goes inside: "√x²" is SQRT(SQR(x)). A fraction is added to a number
// before it, "1½" being (1+1/2), yet multiplies a name, even one ending in a digit: "x1½" is
// x1*(1/2).
TEST(UnicodeFormula, ConvertsToTheFormulaMeant) {
  const TConversionCase Cases[] = {
      // Symbols.
      {"x−1", "x-1", "−>-"},
      {"sin(x)–1—2", "sin(x)-1-2", "–>- —>-"},
      {"2·x⋅y×z∙w", "2*x*y*z*w", "·>* ⋅>* ×>* ∙>*"},
      {"1÷x∕2", "1/x/2", "÷>/ ∕>/"},
      {"π*x", "PI*x", "π>PI"},
      {"2π", "2*PI", "π>PI"},
      {"πx", "PI*x", "π>PI"},
      {"√x", "SQRT(x)", "√>SQRT(...)"},
      {"√(x+1)/2", "SQRT(x+1)/2", "√>SQRT(...)"},
      {"√(x+1)²", "SQRT(SQR(x+1))", "√>SQRT(...) ²>SQR(...)"},
      {"√sin(x)", "SQRT(sin(x))", "√>SQRT(...)"},
      {"√√x", "SQRT(SQRT(x))", "√>SQRT(...)"},
      {"2√x", "2*SQRT(x)", "√>SQRT(...)"},
      {"√2x", "SQRT(2)*x", "√>SQRT(...)"},
      {"√x²", "SQRT(SQR(x))", "√>SQRT(...) ²>SQR(...)"},
      {"x²", "SQR(x)", "²>SQR(...)"},
      {"(x+1)²", "SQR(x+1)", "²>SQR(...)"},
      {"sin(x)²+1", "SQR(sin(x))+1", "²>SQR(...)"},
      {"x²y", "SQR(x)*y", "²>SQR(...)"},
      {"½", "(1/2)", "½>(1/2)"},
      {"x+¾", "x+(3/4)", "¾>(3/4)"},
      {"1½", "(1+1/2)", "½>(1/2)"},
      {"x½", "x*(1/2)", "½>(1/2)"},
      {"x1½", "x1*(1/2)", "½>(1/2)"},
      {"x\u00a0+\u2009y\u200b", "x + y", "\u00a0>  \u2009>  \u200b>!"},
      // Look-alike letters, Latin in the word they stand in.
      {"сos(х)", "cos(x)", "с>c х>x"},
      {"АВС", "ABC", "А>A В>B С>C"},
      {"синус(x)", "\xf1\xe8\xed\xf3\xf1(x)", ""},
      // Bars.
      {"|x-1|+2", "ABS(x-1)+2", "|...|>ABS(...)"},
      {"|a|+|b|", "ABS(a)+ABS(b)", "|...|>ABS(...)"},
      {"|a+|b||", "ABS(a+ABS(b))", "|...|>ABS(...)"},
      {"2|x|", "2*ABS(x)", "|...|>ABS(...)"},
      {"|x|²", "SQR(ABS(x))", "|...|>ABS(...) ²>SQR(...)"},
      {"√|x|", "SQRT(ABS(x))", "|...|>ABS(...) √>SQRT(...)"},
      // What has no meaning stays refused by the tokenizer, or, outside the code page, is "?".
      {"x^2", "x^2", ""},
      {"x∑y", "x?y", "∑>?!"},
      {"x³", "x?", "³>?!"},
      {"√-x", "?-x", "√>?!"},
      {"²x", "?x", "²>?!"},
      {"x\xffy", "x?y", "\xef\xbf\xbd>?!"},
      {"1 😀", "1 ?", "😀>?!"},
      {"", "", ""},
  };
  for (const TConversionCase &Case : Cases) {
    const TUnicodeFormula Converted = ConvertUnicodeFormula(Case.Given);
    // Losing a character is no refusal: rows whose text gets a "?" must pass here too.
    EXPECT_FALSE(Converted.Refused()) << Case.Given;
    EXPECT_EQ(Converted.Text, Case.Text) << Case.Given;
    EXPECT_EQ(ChangesLine(Converted), Case.Changes) << Case.Given;
  }
}

TEST(UnicodeFormula, TheConvertedFormulaTranslates) {
  // X is declared in upper case, yet the formulas below use x and are expected to translate.
  const TNameTablesScope Tables({}, "X");
  for (const char *Given :
       {"x−1", "2·x", "π*x", "√x", "x²", "½", "sin(x)–1", "|x-1|+2", "√(x+1)²", "2π√|х|", "sіn"}) {
    const TUnicodeFormula Converted = ConvertUnicodeFormula(Given);
    // A new parser for each formula keeps one status from reaching the next; it is read before
    // Done is called.
    TExprParser Parser;
    TranslateFormula(Parser, Converted.Text);
    // The last is an Ukrainian і, which looks like i but is no look-alike of the language.
    EXPECT_EQ(Parser.Status, std::string_view(Given) == "sіn" ? stIllegalSymbol : stOk) << Given;
    Parser.Done();
  }
}

TEST(UnicodeFormula, RefusesBarsThatDoNotPairAndTooLongATexts) {
  // Bars fail to pair when their number is odd, when a pair crosses a parenthesis as in "(|x)|",
  // or when nothing stands between them.
  for (const char *Given : {"|x", "x|", "|x|+|", "(|x)|", "|(x|)", "||"}) {
    const TUnicodeFormula Converted = ConvertUnicodeFormula(Given);
    EXPECT_TRUE(Converted.Refused()) << Given;
    EXPECT_EQ(Converted.Refusal, "Знаки «|» не составляют пар: текст не вставлен") << Given;
    // A refusal is all or nothing: no partly converted text comes back.
    EXPECT_EQ(Converted.Text, "") << Given;
  }
  // The limit is inclusive: exactly MaxUnicodeFormula letters pass and one more is refused.
  EXPECT_FALSE(ConvertUnicodeFormula(std::string(MaxUnicodeFormula, 'x')).Refused());
  EXPECT_EQ(ConvertUnicodeFormula(std::string(MaxUnicodeFormula + 1, 'x')).Refusal,
            "Текст слишком длинный для формулы: он не вставлен");
}

struct THintCase {
  const char *Bytes; // Windows-1251
  // Counted in bytes from zero. It may point inside a word: offset 3 in "1+ышт(ч)" is its second
  // letter, and the hint still quotes the word from its start.
  size_t Offset;
  // UTF-8, unlike Bytes; empty where no hint is expected, as for a Latin letter or an offset past
  // the end.
  const char *Hint;
};

TEST(CyrillicHint, SaysWhatWasProbablyMeant) {
  const TNameTablesScope Tables({}, "X");
  const THintCase Cases[] = {
      {"\xf5+1", 0, "Cyrillic х: did you mean x?"}, // х+1
      {"2*\xd5", 2, "Cyrillic Х: did you mean X?"}, // 2*Х
      {"\xfb\xf8\xf2(\xf7)+1", 0, "Cyrillic layout ышт(ч)+1: did you mean sin(x)+1?"},
      {"1+\xfb\xf8\xf2(\xf7)", 3, "Cyrillic layout ышт(ч): did you mean sin(x)?"},
      {"\xdb\xd8\xd2 x", 1, "Cyrillic layout ЫШТ: did you mean SIN?"}, // caps lock
      {"\xf1os(x)", 0, "Cyrillic с: did you mean c?"},                 // layout gives c too
      {"\xe6+1", 0, ""},                                               // ж: neither
      {"x+1", 0, ""},
      {"\xf5", 5, ""},
  };
  for (const THintCase &Case : Cases)
    EXPECT_EQ(CyrillicHint(Case.Bytes, Case.Offset), Case.Hint) << Case.Bytes;
}

} // namespace
} // namespace zelmora
