// Tests of the ascii picture: formulas laid out on character cells and the pictures they make.
#include "render/AsciiPicture.h"
#include "language/ITParser.h"
#include "language/NameTablesScope.h"
#include "render/CellCanvas.h"
#include "render/CellGrid.h"
#include "typeset/FormulaLayout.h"
#include "typeset/GDIRepr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

using namespace zelmora;

namespace {

/// A formula laid out as the ascii format lays it out.
class TCellLayout {
public:
  explicit TCellLayout(std::string_view Formula) {
    TExprParser Parser;
    TranslateFormula(Parser, Formula);
    FLayout.Build(Parser);
  }

  [[nodiscard]] const TElement &Root() const { return FLayout.Root(); }
  [[nodiscard]] TExtent Extent() const { return FLayout.Extent(); }
  void PlaceAtMargin(int32_t Margin) { FLayout.PlaceAtMargin(Margin); }
  [[nodiscard]] std::string Picture() const { return AsciiPicture(FLayout.Root()); }

private:
  TCellCanvas FCanvas;
  TFormulaLayout FLayout{&FCanvas};
};

struct TPicture {
  const char *Formula;
  const char *Picture;
};

void ExpectPictures(std::initializer_list<TPicture> Cases) {
  for (const TPicture &Case : Cases)
    EXPECT_EQ(TCellLayout(Case.Formula).Picture(), Case.Picture) << Case.Formula;
}

/// The first element of \p Kind in drawing order; nil when there is none.
const TElement *FirstOfKind(const TElement &E, int32_t Kind) {
  if (E.Kind == Kind && E.Count == 0)
    return &E;
  for (int32_t I = 0; I < E.Count; ++I)
    if (const TElement *Found = FirstOfKind(*E.Child(I), Kind))
      return Found;
  return nullptr;
}

} // namespace

class AsciiPictureTest : public testing::Test {
protected:
  const TNameTablesScope Tables{"", "X A B C"};
};

TEST_F(AsciiPictureTest, TextsInTheirCells) {
  ExpectPictures({
      {"x", "x\n"},
      {"SIN(X)+A", "sin(x) + a\n"},           // names in lower case, as the canvas draws them
      {"sin(x)*cos(x)", "sin(x) * cos(x)\n"}, // the lowered "*" stays in its row
      {"x-(a-b)", "x - (a - b)\n"},
  });
}

// Each pair of bars hugs its own argument, beside or inside another pair, over tall arguments
// too.
TEST_F(AsciiPictureTest, AbsoluteValueBars) {
  ExpectPictures({
      {"abs(x)", "|x|\n"},
      {"abs(abs(x))", "| |x| |\n"},
      {"abs(x)+abs(a)", "|x|  +  |a|\n"},
      {"abs(abs(x)+abs(a))", "| |x|  +  |a| |\n"},
      {"abs(x)*abs(abs(x)-1)", "|x|  *  | |x|  - 1|\n"},
      {"abs(1/x)", "|1|\n|-|\n|x|\n"},
      {"abs(abs(1/x)+1)", "| |1|     |\n| |-|  + 1|\n| |x|     |\n"},
      {"abs(x-abs(1/a))", "|     |1| |\n|x -  |-| |\n|     |a| |\n"},
      {"abs(abs(x)/abs(a))", "| |x| |\n|-----|\n| |a| |\n"},
      {"abs(sqrt(x)+1)", "|___    |\n|Vx  + 1|\n"},
  });
}

// The stroke ends in a 'V' beside the argument's lowest row; the bar covers the argument.
TEST_F(AsciiPictureTest, RootSigns) {
  ExpectPictures({
      {"sqrt(x)", "___\nVx\n"},
      {"sqrt(sqrt(x))", "_____\n|___\nVVx\n"},
      {"sqrt(1/x)", "___\n|1\n|-\nVx\n"},
      {"sqrt(sqrt(1/x))", "_____\n|___\n||1\n||-\nVVx\n"},
      {"sqrt(x)+sqrt(1/x)", "      ___\n___   |1\nVx  + |-\n      Vx\n"},
      {"sqrt(sqrt(x)/sqrt(a))", "_____\n|___\n|Vx\n|---\n|___\nVVa\n"},
      {"sqrt(abs(x)+1)", "___________\nV |x|  + 1\n"},
  });
}

TEST_F(AsciiPictureTest, RaisedTwo) {
  ExpectPictures({
      {"sqr(x)", " 2\nx\n"},
      {"sqr(x)+1", " 2\nx  + 1\n"},
      {"sqr(x+1)", "       2\n(x + 1)\n"},
      {"sqr(sqr(x))", "    2\n/ 2\\\n\\x /\n"},
      {"sqr(sqrt(x))", "___2\nVx\n"}, // the root sign needs no parentheses
      {"sqr(1/x)", "   2\n/1\\\n|-|\n\\x/\n"},
      {"sqr(abs(1/x))", "    2\n|1|\n|-|\n|x|\n"},
  });
}

// One row takes '(' and ')'; more rows slant the ends toward the content.
TEST_F(AsciiPictureTest, ParenthesesAsTallAsTheirBox) {
  ExpectPictures({
      {"(x+1)*a", "(x + 1) * a\n"},
      {"sin(1/x)", "    /1\\\nsin |-|\n    \\x/\n"},
      {"sin(1/(1/x))", "    / 1 \\\nsin |---|\n    | 1 |\n    | - |\n    \\ x /\n"},
      {"sin((1/x)/(1/x))",
       "     / 1 \\\n     | - |\n     | x |\nsin  |---|\n     | 1 |\n     | - |\n     \\ x /\n"},
      {"sin(sqrt(1/x)+1)", "     ___\n    /|1     \\\nsin ||-  + 1|\n    \\Vx     /\n"},
  });
}

// A nested fraction is set off from the outer bar by a blank on each side.
TEST_F(AsciiPictureTest, FractionBars) {
  ExpectPictures({
      {"1/x", "1\n-\nx\n"},
      {"(1/x)/a", " 1\n -\n x\n---\n a\n"},
      {"1/(a/b)", " 1\n---\n a\n -\n b\n"},
      {"a*(1/(1/(1/x)))", "      1\na * -----\n      1\n     ---\n      1\n      -\n      x\n"},
  });
}

// A fraction centres the narrower part, which puts a root sign or the bars of ABS in its
// numerator at each offset within a cell; each still touches its argument.
TEST_F(AsciiPictureTest, SignsAtEveryOffsetWithinACell) {
  struct TCase {
    const char *Formula;
    int32_t Kind;
    int32_t Offset; ///< Of the sign's left edge within its cell.
    const char *Picture;
  } const Cases[] = {
      {"sqrt(x)/1", ekRoot, 0, "___\nVx\n---\n 1\n"},
      {"sqrt(x)/1234", ekRoot, 1, "___\nVx\n----\n1234\n"},
      {"sqrt(x)/-sqrt(1)", ekRoot, 2, " ___\n Vx\n----\n-___\n V1\n"},
      {"sqrt(x)/12345", ekRoot, 3, " ___\n Vx\n-----\n12345\n"},
      {"abs(x)/1", ekAbs, 0, " |x|\n-----\n  1\n"},
      {"abs(x)/sqrt(sqrt(x))", ekAbs, 1, " |x|\n------\n_____\n|___\nVVx\n"},
      {"abs(x)/123456", ekAbs, 2, "  |x|\n------\n123456\n"},
      {"abs(x)/sqrt(sqrt(12))", ekAbs, 3, "  |x|\n-------\n______\n|____\nVV12\n"},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Formula);
    const TCellLayout Layout(Case.Formula);
    const TElement *Sign = FirstOfKind(Layout.Root(), Case.Kind);
    ASSERT_NE(Sign, nullptr);
    EXPECT_EQ(Sign->X % TCellGrid::CellWidth, Case.Offset);
    EXPECT_EQ(Layout.Picture(), Case.Picture);
  }
}

// Rows and columns are relative: moved by whole cells, to the ends of the 32-bit range too,
// a tree keeps its picture.
TEST_F(AsciiPictureTest, TheSamePictureAnywhere) {
  const char *const Formulas[] = {
      "sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)",
      "abs(abs(1/x)+1)*sqrt(x-abs(1/a))",
      "-(a+b/c)*cos(1/(x+1))",
  };
  for (const char *Formula : Formulas) {
    SCOPED_TRACE(Formula);
    const std::string Expected = TCellLayout(Formula).Picture();
    const TExtent Extent = TCellLayout(Formula).Extent();
    const int32_t FarRight = (INT32_MAX - std::max(Extent.Right, Extent.Bottom)) /
                             TCellGrid::CellWidth * TCellGrid::CellWidth;
    for (const int32_t Margin : {4, -40000, INT32_MIN, FarRight}) {
      TCellLayout Moved(Formula);
      Moved.PlaceAtMargin(Margin);
      EXPECT_EQ(Moved.Picture(), Expected) << "at " << Margin;
    }
  }
}

TEST_F(AsciiPictureTest, NothingToShow) {
  EXPECT_EQ(TCellLayout("").Picture(), "");
  EXPECT_EQ(TCellLayout("1+").Picture(), ""); // fatal: nothing is built

  // An element without children and text shows nothing, its parentheses neither.
  TCellCanvas Canvas;
  TOwned<TGDIRepr> Root(new TGDIRepr(&Canvas));
  auto *Empty = new TElement;
  Empty->Height = TCellGrid::CellHeight;
  Root->Insert(Empty);
  Empty->SetBracketed(true);
  EXPECT_EQ(AsciiPicture(*Root), "");
}
