// Tests of export/Latex: the table's LaTeX, odd texts in the tree, the escaping.
#include "export/Latex.h"

#include "export/ExportFixture.h"
#include "typeset/PostfixNotation.h"
#include "typeset/TreeBuilder.h"

#include <gtest/gtest.h>

using namespace zelmora;
using namespace zelmora::test;

TEST(LatexTest, FormulasAsDrawn) {
  const TExportNames Names;
  for (const TExportCase &Case : ExportCases) {
    SCOPED_TRACE(Case.Formula);
    ForEachLayout(Case.Formula, [&](int32_t, const TElement &Root) {
      ASSERT_EQ(Root.Count, 1);
      EXPECT_EQ(LatexOf(Root), Case.Latex);
    });
  }
}

TEST(LatexTest, NoElementNoText) {
  TElement Root;
  EXPECT_EQ(LatexOf(Root), "");
  Root.Done();
}

TEST(LatexTest, Escaping) {
  const struct {
    const char *Text;
    const char *Latex;
  } Cases[] = {
      {"x1.5", "x1.5"},
      {"#$%&_{}", "\\#\\$\\%\\&\\_\\{\\}"},
      {"\\", "\\backslash{}"},
      {"^~", "\\text{\\textasciicircum}\\text{\\textasciitilde}"},
      {"a b", "a\\ b"},
      {"\x01\x1F\x7F", "\\text{\xEF\xBF\xBD}\\text{\xEF\xBF\xBD}\\text{\xEF\xBF\xBD}"},
      {"\xC0\xFF", "\\text{\xD0\x90}\\text{\xD1\x8F}"}, // Windows-1251 А and я
      {"\x88", "\\text{\xE2\x82\xAC}"},                 // the euro sign, three bytes in UTF-8
  };
  for (const auto &Case : Cases) {
    SCOPED_TRACE(Case.Text);
    std::string Out;
    AppendLatexEscaped(Out, Case.Text);
    EXPECT_EQ(Out, Case.Latex);
  }
  std::string Out;
  AppendLatexEscaped(Out, std::string_view("a\0b", 3));
  EXPECT_EQ(Out, "a\\text{\xEF\xBF\xBD}b");
}

// Texts the translator never gives (it reads names of A to Z, digits and "_" only) still reach
// the output escaped, whatever postfix the builder is handed.
TEST(LatexTest, OddTextsInTheTreeAreEscaped) {
  const std::vector<TPostfixItem> Items = {
      PostfixItem(tkName, "A{}"),   PostfixItem(tkCallEnd, "", 0), PostfixItem(tkName, "%\xC0"),
      PostfixItem(tkName, "B"),     PostfixItem(tkCallEnd, "", 0), PostfixItem(tkCallEnd, "", 1),
      PostfixItem(tkOperator, "&"), PostfixItem(tkEnd, "")};
  TElement Root;
  BuildElementTree(&Root, Items);
  EXPECT_EQ(
      LatexOf(Root),
      "\\mathit{a\\{\\}} \\operatorname{\\&} \\operatorname{\\%\\text{\xD0\x90}}\\left(b\\right)");
  Root.Done();
}

// The builder leaves several elements only for postfix the translator never makes.
TEST(LatexTest, SeveralElementsSideBySide) {
  TElement Root;
  BuildElementTree(&Root, ParsePostfix("1 X )0 END"));
  EXPECT_EQ(LatexOf(Root), "1\\quad x");
  Root.Done();
}
