// TGDIRepr's parentheses on a QImage: the columns each arc takes within its bracket width.
#include "typeset/GDIRepr.h"

#include "platform/qt/QtCanvas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace zelmora;

namespace {

struct TInk {
  int Left = -1, Right = -1, Top = -1, Bottom = -1;
};

/// The extent of the set pixels of one parenthesis for a box of \p Height at (10, 20).
TInk BracketInk(int32_t Height, bool Left) {
  QImage Image(200, 200, QImage::Format_RGB32);
  Image.fill(Qt::white);
  QPainter Painter(&Image);
  TQtCanvas Canvas{QFont()};
  Canvas.SetPainter(&Painter);
  TGDIRepr Root(&Canvas);
  Root.DrawBracket(10, 20, Height, 0, Left);
  Root.Done();
  Canvas.SetPainter(nullptr);
  TInk Ink;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X)
      if (Image.pixel(X, Y) != qRgb(255, 255, 255)) {
        Ink.Left = Ink.Left < 0 ? X : std::min(Ink.Left, X);
        Ink.Right = std::max(Ink.Right, X);
        Ink.Top = Ink.Top < 0 ? Y : Ink.Top;
        Ink.Bottom = Y;
      }
  return Ink;
}

// The opening arc's leftmost point lies at X + 2; the closing arc ends one column short of its
// rectangle's right edge X + 5H - e, so 2 columns of the bracket width stay free on each side.
TEST(GDIReprPixelTest, ParenthesesKeepTheirMarginOf2) {
  for (int32_t H : {16, 24, 48, 100}) {
    SCOPED_TRACE(H);
    TQtCanvas Measure{QFont()};
    TGDIRepr Root(&Measure);
    const int32_t W = Root.LeftBracketWidth(0, H);
    Root.Done();
    const TInk Open = BracketInk(H, true);
    EXPECT_EQ(Open.Left, 12);
    EXPECT_LE(Open.Right, 10 + W); // the rays' column, or one short where the arc meets them
    EXPECT_GE(Open.Right, 10 + W - 1);
    EXPECT_EQ(Open.Top, 21); // the ray through Y + 1
    EXPECT_LE(Open.Bottom, 20 + H);
    const TInk Close = BracketInk(H, false);
    EXPECT_EQ(Close.Right, 10 + W - 3);
    EXPECT_GE(Close.Left, 10 - 1);
    EXPECT_EQ(Close.Top, 19); // the ray through Y - 1
    EXPECT_LE(Close.Bottom, 20 + H);
  }
}

} // namespace
