// Tests of the colours that point at places in the formula, on light and dark schemes.
#include "MarkColors.h"

#include "platform/ColorContrast.h"

#include <gtest/gtest.h>

using namespace zelmora;

TEST(MarkColorsTest, FollowTheBackgroundAsThePaintBoxDoes) {
  struct Case {
    const char *Scheme;
    QColor Base;
    QColor Text;
    TColor Fault, Warning, Highlight, Ink, StaleInk;
  };
  const Case Cases[] = {
      {"light, as always", Qt::white, Qt::darkBlue, clRed, LightWarning, 0xFFEBD7, clBlack, clGray},
      {"dark", QColor(0x2A, 0x2A, 0x2A), QColor(0xEE, 0xEE, 0xEE), clLightRed, DarkWarning,
       DarkHighlight, 0xEEEEEE, DarkStaleInk},
  };
  for (const Case &Row : Cases) {
    SCOPED_TRACE(Row.Scheme);
    QPalette Palette;
    Palette.setColor(QPalette::Base, Row.Base);
    Palette.setColor(QPalette::Window, Qt::gray); // the edit's is not its background
    Palette.setColor(QPalette::Text, Row.Text);
    const TMarkColors Colors = MarkColorsFor(Palette);
    EXPECT_EQ(Colors.Fault, Row.Fault);
    EXPECT_EQ(Colors.Warning, Row.Warning);
    EXPECT_EQ(Colors.Highlight, Row.Highlight);
    EXPECT_EQ(Colors.Ink, Row.Ink);
    EXPECT_EQ(Colors.StaleInk, Row.StaleInk);
    EXPECT_EQ(Colors.Partner, TColor{0xE6A050}) << "see-through, it reads on both";
    // The ink reads on the background and on the highlight box; the kept drawing too.
    const TColor Background = ColorOf(Row.Base);
    EXPECT_GE(ContrastRatio(Colors.Ink, Background), TextContrast);
    EXPECT_GE(ContrastRatio(Colors.Ink, Colors.Highlight), TextContrast);
    EXPECT_GE(ContrastRatio(Colors.StaleInk, Background), 3.9);
    // Both underlines read as lines do (3:1), on the background and on black or white.
    for (const TColor Line : {Colors.Fault, Colors.Warning}) {
      EXPECT_GE(ContrastRatio(Line, Background), 3.0);
      EXPECT_GE(ContrastRatio(Line, IsDark(Background) ? clBlack : clWhite), 3.0);
    }
  }
}
