// Tests of the ascii format: golden pictures of the laid-out tree on the cell grid.
#include "render/Golden.h"

#include "language/ITParser.h"
#include "language/NameTablesScope.h"
#include "render/Formats.h"

#include <cstdio>
#include <sstream>

using namespace zelmora;

namespace {

struct TPicture {
  const char *Name;
  const char *Formula;
};

// A handful that together show every kind: text, fraction bars (nested, with margins),
// root signs, the ABS bars, the raised 2, and parentheses of one and of several rows.
const TPicture Pictures[] = {
    {"test-formula", "sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)"},
    {"nested-fractions", "(1/x)/2+1/(a/b)"},
    {"bars-and-root", "abs(x-1)*sqrt(x+1)"},
    {"raised-two", "sqr(x+1)+sqr(sin(x))-sqr(abs(x))"},
    {"tall-parentheses", "-(a+b/c)*cos(1/(x+1))"},
    {"argument-list", "f(1, x/2, a)"},
};

std::string Picture(std::string_view Formula) {
  TExprParser Parser;
  TranslateFormula(Parser, Formula);
  const TRenderOptions Options;
  std::ostringstream Out;
  WriteAscii(TFormulaResult{Formula, Parser, Options}, Out);
  return Out.str();
}

std::string GoldenPath(const char *Name) {
  return std::string(ZELMORA_FIXTURES) + "/ascii/" + Name + ".txt";
}

} // namespace

class AsciiFormatTest : public testing::Test {
protected:
  const TNameTablesScope Tables{"", "X A B C"};
};

TEST_F(AsciiFormatTest, GoldenPictures) {
  for (const TPicture &P : Pictures) {
    SCOPED_TRACE(P.Formula);
    const std::string Text = Picture(P.Formula);
    std::istringstream Lines(Text);
    for (std::string Line; std::getline(Lines, Line);)
      EXPECT_TRUE(Line.empty() || Line.back() != ' ') << "trailing blank in \"" << Line << '"';
    ExpectGolden(GoldenPath(P.Name), Text);
  }
}

TEST_F(AsciiFormatTest, NoTreeIsAnEmptyLine) {
  EXPECT_EQ(Picture(""), "\n");
  EXPECT_EQ(Picture("1+"), "\n"); // fatal: nothing is built
}

// The renderer program itself offers the format.
TEST(AsciiFormatProgramTest, RendersTheTestFormula) {
  const std::string Command = std::string(ZELMORA_BIN_DIR) +
                              "/zelmora-render --no-config --format ascii "
                              "'sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)'";
  FILE *Pipe = popen(Command.c_str(), "r");
  ASSERT_NE(Pipe, nullptr);
  std::string Out;
  char Buffer[256];
  while (const size_t N = fread(Buffer, 1, sizeof Buffer, Pipe))
    Out.append(Buffer, N);
  EXPECT_EQ(pclose(Pipe), 0);
  EXPECT_EQ(Out, test::ReadFile(GoldenPath("test-formula")));
}

TEST(AsciiFormatProgramTest, TheReadmeShowsTheTestFormulaAsDrawn) {
  std::string Indented;
  std::istringstream Lines(test::ReadFile(GoldenPath("test-formula")));
  for (std::string Line; std::getline(Lines, Line);)
    Indented += Line.empty() ? "\n" : "    " + Line + "\n";
  const std::string Readme = test::ReadFile(std::string(ZELMORA_FIXTURES) + "/../../README.md");
  EXPECT_NE(Readme.find(Indented.substr(0, Indented.size() - 1)), std::string::npos);
}
