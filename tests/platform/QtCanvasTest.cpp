// TQtCanvas pixel tests on a QImage: the classic canvas's edge rules, arcs, text background,
// and measuring without a painter.
#include "platform/qt/QtCanvas.h"
#include "platform/qt/FormLook.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zelmora;

namespace {

class QtCanvasTest : public testing::Test {
protected:
  /// A white W x H image after \p Draw ran on a canvas over it.
  static QImage Paint(int W, int H, const std::function<void(TQtCanvas &)> &Draw) {
    QImage Image(W, H, QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    TQtCanvas Canvas(PaintBoxFont());
    Canvas.SetPainter(&Painter);
    Draw(Canvas);
    Canvas.SetPainter(nullptr);
    return Image;
  }

  /// The set pixels (not white) of \p Image as "x,y", row by row.
  static std::vector<std::string> SetPixels(const QImage &Image) {
    std::vector<std::string> Pixels;
    for (int Y = 0; Y < Image.height(); ++Y)
      for (int X = 0; X < Image.width(); ++X)
        if (Image.pixel(X, Y) != qRgb(255, 255, 255))
          Pixels.push_back(std::to_string(X) + "," + std::to_string(Y));
    return Pixels;
  }

  /// Whether any pixel of column \p X (row \p Y) between the bounds is set.
  static bool ColumnHasInk(const QImage &I, int X, int Y0, int Y1) {
    for (int Y = Y0; Y <= Y1; ++Y)
      if (I.pixel(X, Y) != qRgb(255, 255, 255))
        return true;
    return false;
  }
  static bool RowHasInk(const QImage &I, int Y, int X0, int X1) {
    for (int X = X0; X <= X1; ++X)
      if (I.pixel(X, Y) != qRgb(255, 255, 255))
        return true;
    return false;
  }
};

TEST_F(QtCanvasTest, LineLeavesOutItsEndPoint) {
  const struct {
    int X0, Y0, X1, Y1;
    std::vector<std::string> Pixels;
  } Rows[] = {
      {2, 3, 6, 3, {"2,3", "3,3", "4,3", "5,3"}},
      {6, 3, 2, 3, {"3,3", "4,3", "5,3", "6,3"}},
      {4, 1, 4, 4, {"4,1", "4,2", "4,3"}},
      {4, 4, 4, 1, {"4,2", "4,3", "4,4"}},
      {1, 1, 4, 4, {"1,1", "2,2", "3,3"}},
      {4, 4, 1, 1, {"4,4", "3,3", "2,2"}},
      {1, 5, 4, 2, {"1,5", "2,4", "3,3"}},
      {4, 2, 1, 5, {"4,2", "3,3", "2,4"}},
      {3, 3, 3, 3, {}},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(testing::Message()
                 << Row.X0 << "," << Row.Y0 << " to " << Row.X1 << "," << Row.Y1);
    const QImage I = Paint(8, 8, [&](TQtCanvas &C) {
      C.MoveTo(Row.X0, Row.Y0);
      C.LineTo(Row.X1, Row.Y1);
    });
    std::vector<std::string> Expected = Row.Pixels;
    std::vector<std::string> Got = SetPixels(I);
    std::sort(Expected.begin(), Expected.end());
    std::sort(Got.begin(), Got.end());
    EXPECT_EQ(Got, Expected);
  }
}

// Qt places the inner pixels of a steep line by its own rounding; what holds is one pixel a
// row, from the start pixel to the row before the end point, either way round.
TEST_F(QtCanvasTest, SteepLineCoversEveryRowButTheLast) {
  for (bool Down : {true, false}) {
    SCOPED_TRACE(Down);
    const QImage I = Paint(8, 8, [=](TQtCanvas &C) {
      C.MoveTo(Down ? 1 : 3, Down ? 1 : 6);
      C.LineTo(Down ? 3 : 1, Down ? 6 : 1);
    });
    EXPECT_EQ(SetPixels(I).size(), 5u);
    EXPECT_NE(I.pixel(Down ? 1 : 3, Down ? 1 : 6), qRgb(255, 255, 255));
    EXPECT_EQ(I.pixel(Down ? 3 : 1, Down ? 6 : 1), qRgb(255, 255, 255));
    for (int Y = Down ? 1 : 2; Y <= (Down ? 5 : 6); ++Y)
      EXPECT_TRUE(RowHasInk(I, Y, 0, 7)) << Y;
  }
}

TEST_F(QtCanvasTest, RectangleRightAndBottomEdgesAreExclusive) {
  const QImage I = Paint(12, 12, [](TQtCanvas &C) {
    C.SetPenColor(clRed);
    C.SetBrushColor(clBlack);
    C.Rectangle(6, 5, 1, 2); // corners in either order
  });
  EXPECT_EQ(I.pixel(1, 2), qRgb(255, 0, 0));
  EXPECT_EQ(I.pixel(5, 4), qRgb(255, 0, 0));
  EXPECT_EQ(I.pixel(3, 3), qRgb(0, 0, 0));
  EXPECT_EQ(I.pixel(6, 4), qRgb(255, 255, 255));
  EXPECT_EQ(I.pixel(5, 5), qRgb(255, 255, 255));
  EXPECT_EQ(SetPixels(I).size(), 15u);

  const QImage Clear = Paint(12, 12, [](TQtCanvas &C) {
    C.SetBrushStyle(bsClear);
    C.Rectangle(1, 2, 6, 5);
  });
  EXPECT_EQ(Clear.pixel(3, 3), qRgb(255, 255, 255));
  EXPECT_EQ(SetPixels(Clear).size(), 12u);
}

// The ellipse of (0, 0)-(200, 40): the ray at 45 degrees meets it near x = 100 + 19.6, where
// the parametric angle of 45 degrees would lie at x = 170.7.
TEST_F(QtCanvasTest, ArcRunsCounterclockwiseBetweenGeometricRays) {
  const auto TopArc = [](int X1, int X2) {
    return Paint(210, 50, [=](TQtCanvas &C) { C.Arc(X1, 0, X2, 40, 140, -20, 60, -20); });
  };
  const QImage I = TopArc(0, 200);
  EXPECT_TRUE(ColumnHasInk(I, 100, 0, 0));
  EXPECT_TRUE(ColumnHasInk(I, 85, 0, 2));
  EXPECT_TRUE(ColumnHasInk(I, 115, 0, 2));
  EXPECT_FALSE(ColumnHasInk(I, 125, 0, 49));
  EXPECT_FALSE(ColumnHasInk(I, 75, 0, 49));
  EXPECT_FALSE(RowHasInk(I, 39, 0, 209)); // the bottom half is not drawn
  EXPECT_EQ(TopArc(200, 0), I);           // given right to left: the same ellipse

  const QImage Bottom =
      Paint(210, 50, [](TQtCanvas &C) { C.Arc(0, 0, 200, 40, 60, -20, 140, -20); });
  EXPECT_FALSE(ColumnHasInk(Bottom, 100, 0, 5));
  EXPECT_TRUE(ColumnHasInk(Bottom, 0, 15, 25)); // the leftmost point, on the way round
  EXPECT_TRUE(ColumnHasInk(Bottom, 199, 15, 25));
  EXPECT_FALSE(ColumnHasInk(Bottom, 200, 0, 49)); // the right edge is outside
  EXPECT_TRUE(RowHasInk(Bottom, 39, 90, 110));
  EXPECT_FALSE(RowHasInk(Bottom, 40, 0, 209));
}

TEST_F(QtCanvasTest, OpaqueTextFillsItsCellTransparentTextDoesNot) {
  const auto Text = [](TBkMode Mode) {
    return Paint(60, 30, [=](TQtCanvas &C) {
      C.SetBrushColor(clRed);
      C.SetBkMode(Mode);
      C.TextOut(5, 3, "x");
    });
  };
  const QImage Opaque = Text(OPAQUE);
  const QImage Transparent = Text(TRANSPARENT);
  const QFontMetrics M(PaintBoxFont());
  EXPECT_EQ(Opaque.pixel(5, 3), qRgb(255, 0, 0));
  EXPECT_EQ(Opaque.pixel(5, 3 + M.ascent() + M.descent() - 1), qRgb(255, 0, 0));
  EXPECT_EQ(Opaque.pixel(5, 3 + M.ascent() + M.descent()), qRgb(255, 255, 255));
  EXPECT_EQ(Opaque.pixel(4, 3), qRgb(255, 255, 255));
  EXPECT_EQ(Transparent.pixel(5, 3), qRgb(255, 255, 255));
  for (const std::string &P : SetPixels(Transparent))
    EXPECT_NE(Transparent.pixel(std::stoi(P), std::stoi(P.substr(P.find(',') + 1))),
              qRgb(255, 0, 0))
        << P;
  EXPECT_FALSE(SetPixels(Transparent).empty()); // the glyph itself
}

TEST_F(QtCanvasTest, MeasuresWithoutPainterInTheCurrentStyle) {
  TQtCanvas C(PaintBoxFont());
  QFont Bold = PaintBoxFont();
  Bold.setBold(true);
  const int32_t Regular = C.TextWidth("sin(x)");
  EXPECT_EQ(Regular, QFontMetrics(PaintBoxFont()).horizontalAdvance("sin(x)"));
  C.SetFontStyle(fsBold);
  EXPECT_EQ(C.TextWidth("sin(x)"), QFontMetrics(Bold).horizontalAdvance("sin(x)"));
  EXPECT_EQ(C.TextHeight("x"), QFontMetrics(Bold).ascent() + QFontMetrics(Bold).descent());
  C.SetFontStyle(0);
  EXPECT_EQ(C.TextWidth("sin(x)"), Regular); // from the cache
  QFont Big = PaintBoxFont();
  Big.setPixelSize(42);
  C.SetFont(Big);
  EXPECT_EQ(C.TextWidth("sin(x)"), QFontMetrics(Big).horizontalAdvance("sin(x)"));
  EXPECT_GT(C.TextWidth("sin(x)"), Regular);
  EXPECT_EQ(C.TextWidth(""), 0);
  EXPECT_EQ(C.TextWidth("\xC0\xDF"), QFontMetrics(Big).horizontalAdvance(u"\u0410\u042F"_qs));
}

} // namespace
