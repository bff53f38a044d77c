// Tests of TGDIRepr on a recording canvas: styles by kind, lower case, parentheses, lines.
#include "typeset/GDIRepr.h"

#include "language/FuncOper.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zelmora;

namespace {

using TLines = std::vector<std::string>;

/// A TGDIRepr on a fresh recording canvas, with SyntaxHighlight set for the test's duration.
class GDIReprTest : public testing::Test {
protected:
  // The setting lives in the names in force, outside the fixture, so a change would outlast the
  // test if TearDown did not put the saved value back.
  void SetHighlight(bool On) { NamesInForce().SyntaxHighlight = On; }
  void TearDown() override {
    NamesInForce().SyntaxHighlight = FSavedHighlight;
    Root.Done();
  }

  TRecordingCanvas Canvas;
  TGDIRepr Root{&Canvas};

private:
  // Read while the fixture is constructed, before a test body can call SetHighlight, so it holds
  // the value to restore.
  bool FSavedHighlight = NamesInForce().SyntaxHighlight;
};

// Each width is a margin of 2 plus the depth of the arc, rounded. The ellipse has half axes of 5H
// and 2H, so half a bracket height from its middle it has receded by 5H * (1 - sqrt(15/16)), about
// 0.159H. Height 24 gives 3.8 + 2 = 5.8, so 6; height 100 gives 15.9 + 2, so 18. At 0 and 1 the
// margin alone remains.
TEST_F(GDIReprTest, BracketWidthFollowsTheEllipse) {
  const struct {
    int32_t Height, Width;
  } Rows[] = {{10, 4}, {16, 5}, {20, 5}, {24, 6}, {30, 7}, {48, 10}, {100, 18}, {1, 2}, {0, 2}};
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Height);
    EXPECT_EQ(Root.LeftBracketWidth(0, Row.Height), Row.Width);
    EXPECT_EQ(Root.RightBracketWidth(99, Row.Height), Row.Width);
  }
  EXPECT_TRUE(Canvas.Log().empty());
}

TEST_F(GDIReprTest, ParenthesesAreArcsOfOneFlatEllipse) {
  Root.DrawBracket(0, 0, 24, 7, true);
  Root.DrawBracket(0, 0, 24, 7, false);
  Root.DrawBracket(10, 5, 15, 0, true);
  // At height 24 the ellipse is 10 * 24 = 240 wide and 4 * 24 = 96 high, from Y - 36 to Y + 60.
  // The opening arc's box starts at X + 2; the closing one has its edge at 6 - 2 = 4 and reaches
  // back to -236, with its rays given from bottom to top.
  EXPECT_EQ(Canvas.Log(), (TLines{"SetBrushStyle bsClear", "Arc 2 -36 242 60 6 1 6 24",
                                  "SetBrushStyle bsClear", "Arc 4 -36 -236 60 0 23 0 -1",
                                  "SetBrushStyle bsClear", "Arc 12 -18 162 42 14 6 14 20"}));
}

TEST_F(GDIReprTest, StyleOfEveryKindWithHighlighting) {
  SetHighlight(true);
  const struct {
    int32_t Kind;
    const char *Style;
  } Rows[] = {{ekNumber, "bold"},       {ekSign, "regular"},  {ekFunctionName, "bold italic"},
              {ekBinary, "regular"},    {ekUnary, "regular"}, {ekCall, "regular"},
              {ekArgList, "regular"},   {ekName, "italic"},   {ekSpace, "regular"},
              {ekTimesSign, "regular"}, {ekRoot, "regular"},  {ekSquare, "regular"},
              {ekAbs, "regular"},       {99, "regular"}};
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Kind);
    // Underline and OPAQUE differ from what each row expects, so both writes must show in the log;
    // an equal style would not be written.
    Canvas.SetFontStyle(fsUnderline);
    Canvas.SetBkMode(OPAQUE);
    Canvas.ClearLog();
    EXPECT_EQ(Root.TextWidth("X1", Row.Kind), 16);
    EXPECT_EQ(Canvas.Log(), (TLines{std::string("SetFontStyle ") + Row.Style,
                                    "SetBkMode TRANSPARENT", "TextWidth \"x1\" 16"}));
  }
}

// The second number finds bold already set and the sign finds the regular style left by
// SpaceWidth, so four calls write the style twice. The background mode is written before each of
// them.
TEST_F(GDIReprTest, EqualStyleIsNotWrittenAgain) {
  SetHighlight(true);
  EXPECT_EQ(Root.TextHeight("2", ekNumber), 16);
  Root.DrawText(3, 4, "3", ekNumber);
  EXPECT_EQ(Root.SpaceWidth(), 8);
  Root.DrawText(5, 6, "+", ekSign);
  EXPECT_EQ(Canvas.Log(),
            (TLines{"SetFontStyle bold", "SetBkMode TRANSPARENT", "TextHeight \"2\" 16",
                    "SetBkMode TRANSPARENT", "TextOut 3 4 \"3\"", "SetFontStyle regular",
                    "SetBkMode TRANSPARENT", "TextWidth \" \" 8", "SetBkMode TRANSPARENT",
                    "TextOut 5 6 \"+\""}));
}

TEST_F(GDIReprTest, WithoutHighlightingTheCanvasKeepsItsStyleAndBackground) {
  SetHighlight(false);
  Canvas.SetFontStyle(fsItalic);
  Canvas.ClearLog();
  for (int32_t Kind : {ekNumber, ekFunctionName, ekName, ekSign}) {
    EXPECT_EQ(Root.TextWidth("A", Kind), 8);
    Root.DrawText(0, 0, "A", Kind);
  }
  EXPECT_EQ(Root.SpaceWidth(), 8);
  EXPECT_EQ(Canvas.FontStyle(), fsItalic);
  EXPECT_EQ(Canvas.BkMode(), OPAQUE);
  for (const std::string &Line : Canvas.Log())
    EXPECT_TRUE(Line.starts_with("TextWidth") || Line.starts_with("TextOut")) << Line;
}

TEST_F(GDIReprTest, OnlyCapitalsAToZAreLowered) {
  SetHighlight(false);
  // The neighbours of the letter ranges, @ and [ as well as ` and {, and the bytes above 127 must
  // come through unchanged.
  Root.DrawText(1, 2, "SIN@AZ[`az{\xC0\xDF", ekFunctionName);
  EXPECT_EQ(Root.TextWidth("ABC", ekName), 24);
  EXPECT_EQ(Canvas.Log(),
            (TLines{"TextOut 1 2 \"sin@az[`az{\\xC0\\xDF\"", "TextWidth \"abc\" 24"}));
}

TEST_F(GDIReprTest, TimesSignIsLoweredBy4AndKeepsItsText) {
  SetHighlight(false);
  Root.DrawText(10, 20, " * ", ekTimesSign);
  Root.DrawText(10, 20, "MUL", ekTimesSign);
  Root.DrawText(10, 20, "MUL", ekSign);
  EXPECT_EQ(Canvas.Log(),
            (TLines{"TextOut 10 24 \" * \"", "TextOut 10 24 \"MUL\"", "TextOut 10 20 \"mul\""}));
}

TEST_F(GDIReprTest, LinesStopBeforeTheirEndPoint) {
  // A width of 10 from X = 3 covers columns 3 to 12, so the line goes to X + 10 - 1. DrawLine
  // passes its end point on as given.
  Root.DrawHLine(3, 7, 10);
  Root.DrawHLine(3, 8, 1);
  Root.DrawLine(1, 2, 5, -6);
  EXPECT_EQ(Canvas.Log(), (TLines{"MoveTo 3 7", "LineTo 12 7", "MoveTo 3 8", "LineTo 3 8",
                                  "MoveTo 1 2", "LineTo 5 -6"}));
}

// A corner beyond the 32-bit range stays at its edge instead of wrapping to the other side.
TEST_F(GDIReprTest, FarCoordinatesStayAtTheEdge) {
  // The right edge would be X + 2 + 1000000000 and the top Y - 150000000, so both are held at the
  // limits; the bottom, Y + 250000000 = -1897483000, still fits.
  Root.DrawBracket(2147483000, -2147483000, 100000000, 0, true);
  Root.DrawHLine(2147483647, 0, 10);
  EXPECT_EQ(Canvas.Log(),
            (TLines{"SetBrushStyle bsClear",
                    "Arc 2147483002 -2147483648 2147483647 -1897483000 2147483647 -2147482999 "
                    "2147483647 -2047483000",
                    "MoveTo 2147483647 0", "LineTo 2147483647 0"}));
}

} // namespace
