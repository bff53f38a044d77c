// Tests of luma, relative luminance, contrast ratio and the line between light and dark.
#include "platform/ColorContrast.h"

#include <gtest/gtest.h>

using namespace zelmora;

TEST(ColorContrastTest, ContrastRatiosOfKnownPairs) {
  struct Case {
    TColor A;
    TColor B;
    double Ratio;
  };
  const Case Cases[] = {
      {clBlack, clWhite, 21.0},  {clWhite, clBlack, 21.0},    {0x777777, 0x777777, 1.0},
      {0x767676, clWhite, 4.54}, // the lightest grey that text on white may have
      {clRed, clWhite, 4.00},    {0x2A2A2A, 0xEEEEEE, 12.37},
  };
  for (const Case &Row : Cases) {
    SCOPED_TRACE(Row.A);
    EXPECT_NEAR(ContrastRatio(Row.A, Row.B), Row.Ratio, 0.01);
  }
  EXPECT_DOUBLE_EQ(RelativeLuminance(clBlack), 0.0);
  EXPECT_DOUBLE_EQ(RelativeLuminance(clWhite), 1.0);
}

TEST(ColorContrastTest, DarkIsLumaBelowOneHalf) {
  struct Case {
    TColor Background;
    bool Dark;
  };
  const Case Cases[] = {
      {clWhite, false}, {0xF0F0F0, false}, {0x808080, false}, // luma 0.502
      {0x7F7F7F, true},                                       // luma 0.498
      {0x2A2A2A, true}, {clBlack, true},   {0x00FFFF, false}, // yellow: luma 0.886
      {0xFF0000, true},                                       // blue: luma 0.114
      {clRed, true},                                          // luma 0.299
  };
  for (const Case &Row : Cases) {
    SCOPED_TRACE(Row.Background);
    EXPECT_EQ(IsDark(Row.Background), Row.Dark);
  }
  EXPECT_NEAR(Luma(0x00FF00), 0.587, 1e-9) << "green, in 0x00BBGGRR";
}
