// Tests of the paint box's colours by the colour scheme, and of the stroke width by the screen.
#include "platform/qt/PaintBoxColors.h"

#include "platform/ColorContrast.h"
#include "platform/qt/QtCanvas.h"

#include <limits>

#include <gtest/gtest.h>

using namespace zelmora;

// Checks how a palette becomes the paint box's colours and how a screen ratio becomes a stroke
// width. The first test passes window and text colours through PaintBoxColorsOf, with the
// background expected as ColorOf gives it. The second pins the byte order of ColorOf on which
// those comparisons rest. The last covers ratios that are fractional, not positive or not finite.
TEST(PaintBoxColorsTest, InkAndFrameFollowTheBackground) {
  struct Case {
    const char *Scheme;
    QColor Window;
    QColor Text;
    TColor Ink;
    TColor Frame;
  };
  // On a dark window the text colour is the ink only if it reads there; otherwise black or white
  // is. Grey 0x7A has a contrast of about 4.9 with black and 4.3 with white, so black wins
  // although the frame is already the dark scheme's.
  const Case Cases[] = {
      {"light: as always, whatever the text colour", Qt::white, Qt::darkBlue, clBlack, clRed},
      {"light grey", QColor(0xF0, 0xF0, 0xF0), Qt::black, clBlack, clRed},
      {"dark with light text", QColor(0x2A, 0x2A, 0x2A), QColor(0xEE, 0xEE, 0xEE), 0xEEEEEE,
       clLightRed},
      {"dark with a text colour that does not read", QColor(0x2A, 0x2A, 0x2A),
       QColor(0x40, 0x40, 0x40), clWhite, clLightRed},
      {"mid grey just dark, where black reads better than white", QColor(0x7A, 0x7A, 0x7A),
       QColor(0x60, 0x60, 0x60), clBlack, clLightRed},
  };
  for (const Case &Row : Cases) {
    SCOPED_TRACE(Row.Scheme);
    QPalette Palette;
    Palette.setColor(QPalette::Window, Row.Window);
    Palette.setColor(QPalette::Text, Row.Text);
    const TPaintBoxColors Colors = PaintBoxColorsOf(Palette);
    EXPECT_EQ(Colors.Background, ColorOf(Row.Window));
    EXPECT_EQ(Colors.Ink, Row.Ink);
    EXPECT_EQ(Colors.Frame, Row.Frame);
  }
}

TEST(PaintBoxColorsTest, ColorOfIsBlueGreenRed) {
  EXPECT_EQ(ColorOf(QColor(0x12, 0x34, 0x56)), TColor{0x563412});
  EXPECT_EQ(ColorOf(Qt::red), clRed);
}

TEST(StrokeWidthForTest, TheRatioRoundedAndAtLeastOne) {
  struct Case {
    double Ratio;
    int32_t Width;
  };
  // Halves round up, so 1.5 gives 2. Zero, negative and NaN ratios end at 1, huge and infinite
  // ones at 64, so the result always fits an int32_t.
  const Case Cases[] = {
      {1.0, 1},
      {0.5, 1},
      {1.25, 1},
      {1.5, 2},
      {2.0, 2},
      {2.75, 3},
      {3.0, 3},
      {0.0, 1},
      {-2.0, 1},
      {std::numeric_limits<double>::quiet_NaN(), 1},
      {std::numeric_limits<double>::infinity(), 64},
      {1e300, 64},
  };
  for (const Case &Row : Cases) {
    SCOPED_TRACE(Row.Ratio);
    EXPECT_EQ(StrokeWidthFor(Row.Ratio), Row.Width);
  }
}
