// Tests of TCellGrid: which row each mark stands in, which mark wins a cell, the printed text.
#include "render/CellGrid.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace zelmora;

namespace {
constexpr int32_t W = TCellGrid::CellWidth;
constexpr int32_t H = TCellGrid::CellHeight;
} // namespace

TEST(CellGridTest, NothingShownIsAnEmptyPicture) {
  TCellGrid Grid;
  EXPECT_EQ(Grid.Print(), "");
  Grid.AddText(0, 0, "");
  Grid.AddStroke(0, -100, 100);
  EXPECT_EQ(Grid.Print(), "") << "without a text or a bar there is no row";
}

TEST(CellGridTest, TextsStartRowsHalfACellApart) {
  TCellGrid Grid;
  Grid.AddText(2 * W, 0, "ab");
  Grid.AddText(0, H / 2 - 1, "c");         // less than half a cell lower: the same row
  Grid.AddText(3 * W, H / 2 - 1 + 1, "2"); // half a cell below the row's first text: a new row
  Grid.AddText(W - 1, 3 * H, "d\x01\xC0"); // into the cell that holds each byte's middle
  EXPECT_EQ(Grid.Print(), "c ab\n   2\n d??\n");
}

// A fraction's parts: the text beside the bar shares its row, and a text below the bar starts
// a row even less than half a cell below that row's text.
TEST(CellGridTest, BarsShareTheRowOfATextTheyCross) {
  TCellGrid Grid;
  Grid.AddText(0, 0, "1");
  Grid.AddText(2 * W, 6, " * ");
  Grid.AddBar(H + 2, 0, 1, '-');
  Grid.AddText(0, H + 4, "2");
  Grid.AddBar(3 * H, 0, 0, '-'); // below every text: a row of its own
  Grid.AddBar(3 * H, 2, 3, '-'); // at the same height: the same row
  EXPECT_EQ(Grid.Print(), "1\n-- *\n2\n- --\n");
}

TEST(CellGridTest, TextWinsOverMarksOverBarsOverStrokes) {
  TCellGrid Grid;
  Grid.AddParenthesis(2, 0, H, true); // added first, still over the 'V' below
  Grid.AddText(0, 0, "x");
  Grid.AddBar(0, 0, 5, '_');
  Grid.AddStroke(0, 0, H, 'V');
  Grid.AddStroke(1, 0, H, 'V');
  Grid.AddStroke(2, 0, H, 'V');
  Grid.AddStroke(3, 0, H);
  Grid.AddText(4 * W, 0, "y");
  Grid.AddText(4 * W, 0, "z"); // between equals the later one
  EXPECT_EQ(Grid.Print(), "xV(_z_\n");
}

// The rows a stroke or a parenthesis spans are those whose middle lies strictly between its
// ends: a text row's middle is that of its first text's cell, a bar row's its bar.
TEST(CellGridTest, StrokesSpanTheRowsBetweenTheirEnds) {
  TCellGrid Grid;
  Grid.AddBar(0, 0, 2, '_');
  Grid.AddText(W, 2, "a");
  Grid.AddText(W, H + 2, "b");
  Grid.AddText(W, 2 * H + 2, "c");
  Grid.AddStroke(0, 0, 3 * H + 2, 'V');
  Grid.AddStroke(2, 0, H + 7);  // ends on the middle of the row of "b"
  Grid.AddStroke(3, -1, H + 8); // the bar's row and the middle of the row of "b"
  EXPECT_EQ(Grid.Print(), "___|\n|a||\n|b |\nVc\n");
}

// A row that holds a text and a bar stands for its text's middle, so the row of a lower bar
// alone after it can stand higher: the lowest row a stroke spans is the one lowest down, not
// the last.
TEST(CellGridTest, TheLowestRowIsTheOneLowestDown) {
  TCellGrid Grid;
  Grid.AddText(0, 0, "-");
  Grid.AddBar(0, 1, 4, '_');
  Grid.AddBar(2, 3, 4, '_');
  Grid.AddText(2 * W, 4, "x");
  Grid.AddStroke(1, 0, 8, 'V');
  EXPECT_EQ(Grid.Print(), "-V___\n | __\n  x\n");
}

// Rows that hold only a bar at either end, as the bar of a root sign, take no parenthesis.
TEST(CellGridTest, ParenthesesOverTheirTextRows) {
  struct TCase {
    int32_t Rows;
    const char *Picture;
  } const Cases[] = {
      {1, "_\n(x)\n"},
      {2, "_\n/x\\\n\\x/\n"},
      {3, "_\n/x\\\n|x|\n\\x/\n"},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Rows);
    TCellGrid Grid;
    Grid.AddBar(0, 0, 0, '_');
    for (int32_t R = 0; R < Case.Rows; ++R)
      Grid.AddText(W, 2 + R * H, "x");
    Grid.AddBar(Case.Rows * H + 4, 0, 0, '-');
    Grid.AddParenthesis(0, -1, Case.Rows * H + 8, true);
    Grid.AddParenthesis(2, -1, Case.Rows * H + 8, false);
    std::string Expected = Case.Picture;
    Expected += "-\n";
    EXPECT_EQ(Grid.Print(), Expected);
  }
}

TEST(CellGridTest, PrintsWithoutTrailingOrCommonLeadingBlanks) {
  TCellGrid Grid;
  Grid.AddText(5 * W, 0, "a   ");
  Grid.AddText(0, H, " "); // a row of blanks in the middle stays, empty
  Grid.AddText(3 * W, 2 * H, "b");
  Grid.AddText(-2 * W, 3 * H, " "); // blank rows at the end go
  EXPECT_EQ(Grid.Print(), "  a\n\nb\n");
}

// Far apart, in the 32-bit range and beyond: columns past the widest picture are left out
// without being walked, and nothing overflows (the sanitizer runs see that).
TEST(CellGridTest, CoordinatesAtTheEdgesOfTheRange) {
  TCellGrid Grid;
  Grid.AddText(INT32_MIN, INT32_MIN, "a");
  Grid.AddText(int64_t{INT32_MIN} + W, INT32_MAX, "b");
  Grid.AddText(INT32_MAX, INT32_MAX, "far");
  Grid.AddStroke(TCellGrid::ColumnOf(INT32_MIN) + 2, INT32_MIN, int64_t{INT32_MAX} + H, 'V');
  EXPECT_EQ(Grid.Print(), "a |\n bV\n");

  TCellGrid Wide;
  Wide.AddText(0, 0, std::string(TCellGrid::MaxColumns + 10, 'x'));
  Wide.AddBar(H, 0, INT64_MAX / 2, '-');
  const std::string Row(TCellGrid::MaxColumns, 'x');
  EXPECT_EQ(Wide.Print(), Row + "\n" + std::string(TCellGrid::MaxColumns, '-') + "\n");
}
