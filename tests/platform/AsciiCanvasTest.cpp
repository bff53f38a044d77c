// Tests of TAsciiCanvas: metrics, each primitive on the grid, rows and the printed text.
#include "platform/AsciiCanvas.h"

#include <gtest/gtest.h>

using namespace zelmora;

namespace {
constexpr int32_t W = TAsciiCanvas::CellWidth;
constexpr int32_t H = TAsciiCanvas::CellHeight;

void Line(TAsciiCanvas &C, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  C.MoveTo(X1, Y1);
  C.LineTo(X2, Y2);
}
} // namespace

TEST(AsciiCanvasTest, MetricsAreCellsWhateverTheStyle) {
  TAsciiCanvas C;
  EXPECT_EQ(C.TextWidth("sin"), 3 * W);
  EXPECT_EQ(C.TextWidth(""), 0);
  EXPECT_EQ(C.TextHeight(""), H);
  C.SetFontStyle(fsBold | fsItalic);
  EXPECT_EQ(C.FontStyle(), fsBold | fsItalic);
  EXPECT_EQ(C.TextWidth("sin"), 3 * W);
}

TEST(AsciiCanvasTest, NothingDrawnIsAnEmptyPicture) {
  TAsciiCanvas C;
  EXPECT_EQ(C.Picture(), "");
  C.TextOut(0, 0, "");
  Line(C, 3, 3, 3, 3);
  EXPECT_EQ(C.Picture(), "");
}

TEST(AsciiCanvasTest, TextRowsAndColumns) {
  TAsciiCanvas C;
  C.TextOut(2 * W, 0, "ab");
  C.TextOut(0, H / 2 - 1, "c");     // less than half a cell lower: the same row
  C.TextOut(W, 3 * H, "d\x01\xC0"); // a row of its own; bytes outside 32..126 as '?'
  EXPECT_EQ(C.Picture(), "c ab\n d??\n");
}

TEST(AsciiCanvasTest, HalfACellLowerStartsARow) {
  TAsciiCanvas C;
  C.TextOut(0, 0, "x");
  C.TextOut(W, H / 2, "2");
  EXPECT_EQ(C.Picture(), "x\n 2\n");
}

TEST(AsciiCanvasTest, PrintsWithoutTrailingOrCommonLeadingBlanks) {
  TAsciiCanvas C;
  C.TextOut(5 * W, 0, "a   ");
  C.TextOut(3 * W, H, "b");
  C.TextOut(-2 * W, 2 * H, " ");
  EXPECT_EQ(C.Picture(), "  a\nb\n");
}

// A fraction as the canvas element draws it: the text beside it shares the bar's row, and a
// text below the bar starts a row even if it starts less than half a cell below that text.
TEST(AsciiCanvasTest, FractionBarRows) {
  TAsciiCanvas C;
  C.TextOut(0, 0, "1");
  C.TextOut(2 * W, 6, " * "); // its blanks leave the bar alone
  Line(C, 0, H + 2, 2 * W - 1, H + 2);
  C.TextOut(0, H + 4, "2");
  EXPECT_EQ(C.Picture(), "1\n-- *\n2\n");
}

TEST(AsciiCanvasTest, ShortLinesDoNotShow) {
  TAsciiCanvas C;
  C.TextOut(0, 0, "x");
  Line(C, 0, 2, 1, 2);     // far shorter than a cell
  Line(C, W, 0, W, H / 2); // half a cell high
  EXPECT_EQ(C.Picture(), "x\n");
}

// A root sign as the canvas element draws it over a call 3 cells wide and 12 units high, at
// every offset within a cell; and over a call three rows high.
TEST(AsciiCanvasTest, RootSign) {
  const auto Sign = [](TAsciiCanvas &C, int32_t X, int32_t Bottom) {
    Line(C, X, 4, X + 1, 4);
    Line(C, X + 1, 4, X + 1, Bottom);
    Line(C, X + 2, 4, X + 2, Bottom);
    Line(C, X + 1, Bottom, X + 2, 0);
    Line(C, X + 2, 0, X + 3 * W - 2, 0);
    Line(C, X + 3 * W - 2, 0, X + 3 * W - 2, 5);
  };
  // The bar ends 2 units before the call's right edge, which leaves the cell of the room after
  // the argument out at one offset.
  const struct {
    int32_t X;
    const char *Bar;
  } Offsets[] = {{0, "___"}, {1, "___"}, {2, "__"}, {3, "___"}};
  for (const auto &[X, Bar] : Offsets) {
    SCOPED_TRACE(X);
    TAsciiCanvas C;
    Sign(C, X, 12);
    C.TextOut(X + W, 2, "x");
    EXPECT_EQ(C.Picture(), std::string(Bar) + "\nVx\n");

    TAsciiCanvas Tall;
    Sign(Tall, X, 3 * H + 2);
    Tall.TextOut(X + W, 2, "1");
    Tall.TextOut(X + W, H + 2, "-");
    Tall.TextOut(X + W, 2 * H + 2, "x");
    EXPECT_EQ(Tall.Picture(), std::string(Bar) + "\n|1\n|-\nVx\n");
  }
}

TEST(AsciiCanvasTest, VerticalAndSlantedLines) {
  TAsciiCanvas C;
  C.TextOut(0, 0, "a");
  C.TextOut(0, H, "b");
  C.TextOut(0, 2 * H, "c");
  Line(C, 2 * W, 0, 2 * W, 3 * H); // over all three rows
  Line(C, 3 * W, 3 * H, 6 * W, 0); // rising to the right
  Line(C, 8 * W, 0, 11 * W, 3 * H);
  EXPECT_EQ(C.Picture(), "a |  /  \\\nb | /    \\\nc |/      \\\n");
}

// The bars of ABS(X) as the canvas element draws them with these metrics: the left pair at 3
// and 4, the right one at 15 and 16 units from the call's left edge, the X at 8.
TEST(AsciiCanvasTest, ThickBarsHugWhatIsBetweenThem) {
  const auto Bars = [](TAsciiCanvas &C, int32_t CallX, int32_t CallWidth) {
    for (const int32_t X : {CallX + 3, CallX + 4, CallX + CallWidth - 5, CallX + CallWidth - 4})
      Line(C, X, 0, X, H);
  };
  for (const int32_t X : {0, 1, 2, 3}) { // every offset within a cell
    TAsciiCanvas One;
    One.TextOut(X + 2 * W, 0, "x");
    Bars(One, X, 5 * W);
    EXPECT_EQ(One.Picture(), "|x|\n") << X;
  }

  TAsciiCanvas Row; // ABS(X)+ABS(X)
  Row.TextOut(2 * W, 0, "x");
  Row.TextOut(5 * W, 0, " + ");
  Row.TextOut(10 * W, 0, "x");
  Bars(Row, 0, 5 * W);
  Bars(Row, 8 * W, 5 * W);
  EXPECT_EQ(Row.Picture(), "|x|  +  |x|\n");

  TAsciiCanvas Nested; // ABS(ABS(X)), the inner bars drawn after the outer ones
  Nested.TextOut(4 * W, 0, "x");
  Bars(Nested, 0, 9 * W);
  Bars(Nested, 2 * W, 5 * W);
  EXPECT_EQ(Nested.Picture(), "| |x| |\n");
}

TEST(AsciiCanvasTest, RectangleOutline) {
  TAsciiCanvas C;
  C.TextOut(0, 0, "a");
  C.TextOut(0, H, "b");
  C.TextOut(0, 2 * H, "c");
  C.Rectangle(W, 0, 4 * W, 3 * H);
  EXPECT_EQ(C.Picture(), "a___\nb| |\nc___\n");
}

// Parentheses as the canvas element draws them around a box from Y to Y + Height, with their
// rooms of Room units starting at X.
namespace {
void Parentheses(TAsciiCanvas &C, int32_t X, int32_t Y, int32_t Height, int32_t Width,
                 int32_t Room) {
  const int32_t Depth = 1;
  const int32_t Top = Y - 2 * Height + Height / 2;
  const int32_t Bottom = Y + 2 * Height + Height / 2;
  const int32_t Open = X + 2 + Room - 2;
  C.Arc(X + 2, Top, X + 2 + 10 * Height, Bottom, Open, Y + 1, Open, Y + Height);
  const int32_t Close = X + Width - Room;
  C.Arc(Close + Depth, Top, Close - 10 * Height, Bottom, Close, Y + Height - 1, Close, Y - 1);
}
} // namespace

TEST(AsciiCanvasTest, ParenthesesAsTallAsTheirBox) {
  struct TCase {
    int32_t Rows;
    const char *Picture;
  } const Cases[] = {
      {1, "(x)\n"},
      {2, "/x\\\n\\x/\n"},
      {3, "/x\\\n|x|\n\\x/\n"},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Rows);
    TAsciiCanvas C;
    for (int32_t R = 0; R < Case.Rows; ++R)
      C.TextOut(W, R * H, "x");
    Parentheses(C, 0, 0, Case.Rows * H, 3 * W, W);
    EXPECT_EQ(C.Picture(), Case.Picture);
  }
}

TEST(AsciiCanvasTest, ParenthesesLeaveOutABarAlongTheTop) {
  TAsciiCanvas C;
  Line(C, W + 2, 0, 2 * W, 0);
  Line(C, W + 2, 0, W + 1, 12);
  C.TextOut(2 * W, 2, "x");
  Parentheses(C, 0, 0, 12, 4 * W, W);
  EXPECT_EQ(C.Picture(), " __\n(|x)\n");
}

TEST(AsciiCanvasTest, ArcsThatAreNoParenthesisAreLeftOut) {
  TAsciiCanvas C;
  C.TextOut(0, 0, "x");
  C.Arc(0, 0, 40, 40, 40, 10, 0, 10); // over the top of the ellipse
  EXPECT_EQ(C.Picture(), "x\n");
  C.Clear();
  EXPECT_EQ(C.Picture(), "");
}

// Corners and rays at the edges of the 32-bit range, where the canvas element keeps what lies
// beyond: a parenthesis of an enormous box still stands beside its text, and the other calls
// draw within the grid's width (the sanitizer runs see that nothing overflows).
TEST(AsciiCanvasTest, CoordinatesAtTheEdgesOfTheRange) {
  constexpr int32_t Min = INT32_MIN, Max = INT32_MAX;
  TAsciiCanvas C;
  C.TextOut(W, -H / 2, "x");                           // its row's middle on the ellipses' centre
  C.Arc(2, Min + 1, Max, Max, W, 1 - H / 2, W, H / 2); // opening, over the leftmost point
  C.Arc(Max, Min + 1, Min, Max, 2 * W, H / 2 - 1, 2 * W, -H / 2 - 1); // closing
  EXPECT_EQ(C.Picture(), "(x)\n");

  TAsciiCanvas Far;
  Far.Rectangle(Min, Min, Min, Max); // empty
  EXPECT_EQ(Far.Picture(), "");
  Far.Rectangle(Min, Min, Max, Max);
  Far.MoveTo(Min, Min);
  Far.LineTo(Max, Max);
  Far.TextOut(Max, Max, "x");
  EXPECT_FALSE(Far.Picture().empty());
}
