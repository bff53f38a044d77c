// TQtCanvas: the classic canvas semantics on QPainter, and measuring through kept font metrics.
#include "platform/qt/QtCanvas.h"

#include "platform/qt/CodePage.h"
#include "platform/qt/QtColor.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelmora {

// Qt keeps coordinates in int; anything drawn this far out is off every device anyway.
static int ClampCoordinate(int64_t V) {
  constexpr int64_t Limit = int64_t{1} << 24;
  return static_cast<int>(std::clamp(V, -Limit, Limit));
}

static QFont RegularOf(QFont Font) {
  Font.setBold(false);
  Font.setItalic(false);
  Font.setUnderline(false);
  Font.setStrikeOut(false);
  return Font;
}

TQtCanvas::TQtCanvas(const QFont &Font) { BuildFonts(Font); }

TQtCanvas::~TQtCanvas() = default;

// The paint box hands its font over before every paint; the same font again keeps the cache.
void TQtCanvas::SetFont(const QFont &Font) {
  if (FFonts[0] != RegularOf(Font))
    BuildFonts(Font);
}

void TQtCanvas::BuildFonts(const QFont &Font) {
  for (size_t Style = 0; Style < StyleCount; ++Style) {
    QFont &F = FFonts[Style];
    F = Font;
    F.setBold(Style & fsBold);
    F.setItalic(Style & fsItalic);
    F.setUnderline(Style & fsUnderline);
    F.setStrikeOut(Style & fsStrikeOut);
    FMetrics[Style].reset();
    FHeights[Style].reset();
    FWidths[Style].clear();
  }
  if (FPainter)
    FPainter->setFont(FFonts[FontStyle()]);
}

void TQtCanvas::SetFontColor(TColor Color) {
  TCanvas::SetFontColor(Color);
  if (FPainterPen == ppText)
    FPainterPen = ppUnknown;
}

void TQtCanvas::SetPainter(QPainter *Painter) {
  FPainter = Painter;
  FPainterPen = ppUnknown;
  if (!FPainter)
    return;
  FPainter->setFont(FFonts[FontStyle()]);
  FPainter->setBrush(Qt::NoBrush);
  FPainter->setRenderHint(QPainter::Antialiasing, false);
  FPainter->setRenderHint(QPainter::TextAntialiasing, true);
  UsePen(ppLines);
}

// A flat cap, so that a line leaves out its last pixel as the classic canvas does.
void TQtCanvas::UsePen(TPainterPen Pen) {
  if (FPainterPen == Pen)
    return;
  FPainterPen = Pen;
  QPen P(QColorOf(Pen == ppText ? FontColor() : PenColor()));
  P.setWidth(FStrokeWidth);
  P.setCosmetic(true);
  P.setCapStyle(Qt::FlatCap);
  P.setJoinStyle(Qt::MiterJoin);
  FPainter->setPen(P);
}

void TQtCanvas::SetStrokeWidth(int32_t DevicePixels) {
  FStrokeWidth = std::max(DevicePixels, int32_t{1});
  FPainterPen = ppUnknown;
}

int32_t StrokeWidthFor(double DevicePixelRatio) {
  constexpr double Widest = 64; // far beyond any screen; keeps a wild ratio from overflowing
  if (!(DevicePixelRatio > 1))
    return 1;
  return static_cast<int32_t>(std::lround(std::min(DevicePixelRatio, Widest)));
}

void TQtCanvas::SetFontStyle(TFontStyles Style) {
  TCanvas::SetFontStyle(Style & (StyleCount - 1));
  if (FPainter)
    FPainter->setFont(FFonts[FontStyle()]);
}

void TQtCanvas::SetPenColor(TColor Color) {
  TCanvas::SetPenColor(Color);
  if (FPainterPen == ppLines)
    FPainterPen = ppUnknown;
}

const QFontMetrics &TQtCanvas::Metrics() const {
  std::optional<QFontMetrics> &M = FMetrics[FontStyle()];
  if (!M)
    M.emplace(FFonts[FontStyle()]);
  return *M;
}

int32_t TQtCanvas::TextWidth(std::string_view Text) const {
  TWidthCache &Cache = FWidths[FontStyle()];
  if (auto It = Cache.find(Text); It != Cache.end())
    return It->second;
  const int32_t Width = Metrics().horizontalAdvance(FromCodePage(Text));
  if (Cache.size() >= MaxCachedWidths)
    Cache.clear();
  Cache.emplace(std::string(Text), Width);
  return Width;
}

int32_t TQtCanvas::TextHeight(std::string_view) const {
  std::optional<int32_t> &Height = FHeights[FontStyle()];
  if (!Height)
    Height = Metrics().ascent() + Metrics().descent();
  return *Height;
}

void TQtCanvas::FillPixels(int64_t X, int64_t Y, int64_t Width, int64_t Height,
                           TColor Color) const {
  if (Width <= 0 || Height <= 0)
    return;
  const int Left = ClampCoordinate(X);
  const int Top = ClampCoordinate(Y);
  FPainter->fillRect(
      QRect(Left, Top, ClampCoordinate(X + Width) - Left, ClampCoordinate(Y + Height) - Top),
      QColorOf(Color));
}

// Filled as it lies, a unit of 1.5 device pixels covers one pixel or two by where it falls, so
// that the frame's sides or a root's bar would each take its own weight and none the strokes'.
// Across a unit of no whole number of pixels, a line is therefore as many pixels wide as the pen
// of arcs and slanted lines, centred on its unit; along it, and on other devices, it is filled.
void TQtCanvas::FillLine(int64_t X, int64_t Y, int64_t Width, int64_t Height, TColor Color) const {
  if (Width <= 0 || Height <= 0)
    return;
  const QTransform &Device = FPainter->deviceTransform();
  const bool Horizontal = Height == 1;
  const double Scale = Horizontal ? Device.m22() : Device.m11();
  if (Device.type() > QTransform::TxScale || !(Scale > 0) || Scale == std::floor(Scale))
    return FillPixels(X, Y, Width, Height, Color);
  const double Offset = Horizontal ? Device.dy() : Device.dx();
  const double Unit = ClampCoordinate(Horizontal ? Y : X);
  const double First = std::floor((Unit + 0.5) * Scale + Offset - FStrokeWidth / 2.0 + 0.5);
  const double Across = (First - Offset) / Scale; // the first pixel's edge, in units
  const double Wide = FStrokeWidth / Scale;
  const int Left = ClampCoordinate(X);
  const int Top = ClampCoordinate(Y);
  const QRectF Line = Horizontal ? QRectF(Left, Across, ClampCoordinate(X + Width) - Left, Wide)
                                 : QRectF(Across, Top, Wide, ClampCoordinate(Y + Height) - Top);
  FPainter->fillRect(Line, QColorOf(Color));
}

void TQtCanvas::TextOut(int32_t X, int32_t Y, std::string_view Text) {
  if (!FPainter || Text.empty())
    return;
  if (BkMode() == OPAQUE)
    FillPixels(X, Y, TextWidth(Text), TextHeight(Text), BrushColor());
  UsePen(ppText);
  FPainter->drawText(QPoint(ClampCoordinate(X), ClampCoordinate(int64_t{Y} + Metrics().ascent())),
                     FromCodePage(Text));
}

// The rays' angles are geometric, from the centre of the given rectangle; Qt's arc takes the
// parametric angle of the ellipse point on each ray. The ellipse passes through the centres of
// its outermost pixels, so that the right and bottom edges stay outside as on the classic
// canvas. Equal rays give the whole ellipse.
void TQtCanvas::Arc(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3,
                    int32_t X4, int32_t Y4) {
  if (!FPainter)
    return;
  const double Left = std::min(X1, X2), Right = std::max(X1, X2);
  const double Top = std::min(Y1, Y2), Bottom = std::max(Y1, Y2);
  if (Right - Left < 1 || Bottom - Top < 1)
    return;
  const double CX = (Left + Right) / 2, CY = (Top + Bottom) / 2;
  const double RX = (Right - Left) / 2, RY = (Bottom - Top) / 2;
  const auto Angle = [&](int32_t X, int32_t Y) {
    return std::atan2(-(Y - CY) * RX, (X - CX) * RY) * 180 / std::numbers::pi;
  };
  const double Start = Angle(X3, Y3);
  double Span = Angle(X4, Y4) - Start;
  if (Span <= 0)
    Span += 360;
  const QRectF Box(Left + 0.5, Top + 0.5, Right - Left - 1, Bottom - Top - 1);
  QPainterPath Path;
  Path.arcMoveTo(Box, Start);
  Path.arcTo(Box, Start, Span);
  UsePen(ppLines);
  FPainter->strokePath(Path, FPainter->pen());
}

void TQtCanvas::MoveTo(int32_t X, int32_t Y) {
  FPenX = X;
  FPenY = Y;
}

// Horizontal and vertical lines are filled pixel runs, exact on every device. Qt's flat-capped
// cosmetic line covers its pixels from the lower coordinate of its major axis and leaves out
// the one at the upper end, whichever way it was given.
void TQtCanvas::LineTo(int32_t X, int32_t Y) {
  const int64_t X0 = FPenX, Y0 = FPenY;
  FPenX = X;
  FPenY = Y;
  if (!FPainter || (X0 == X && Y0 == Y))
    return;
  const int64_t DX = X - X0, DY = Y - Y0;
  if (DY == 0) {
    FillLine(DX > 0 ? X0 : X + 1, Y, std::abs(DX), 1, PenColor());
    return;
  }
  if (DX == 0) {
    FillLine(X, DY > 0 ? Y0 : Y + 1, 1, std::abs(DY), PenColor());
    return;
  }
  // A line running against its major axis is drawn the other way round, moved one step along
  // itself, which keeps it on the same straight line.
  QLineF Line(ClampCoordinate(X0), ClampCoordinate(Y0), ClampCoordinate(X), ClampCoordinate(Y));
  const double Steps = static_cast<double>(std::max(std::abs(DX), std::abs(DY)));
  if ((std::abs(DX) >= std::abs(DY) ? DX : DY) < 0) {
    const QPointF Step = (Line.p1() - Line.p2()) / Steps;
    Line = QLineF(Line.p2() + Step, Line.p1() + Step);
  }
  UsePen(ppLines);
  FPainter->drawLine(Line);
}

// The outline is the pen's one-pixel frame inside the rectangle, the rest the brush's.
void TQtCanvas::Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  if (!FPainter)
    return;
  const int64_t Left = std::min(X1, X2), Right = std::max(X1, X2);
  const int64_t Top = std::min(Y1, Y2), Bottom = std::max(Y1, Y2);
  const int64_t Width = Right - Left, Height = Bottom - Top;
  if (Width <= 0 || Height <= 0)
    return;
  if (BrushStyle() == bsSolid)
    FillPixels(Left + 1, Top + 1, Width - 2, Height - 2, BrushColor());
  FillLine(Left, Top, Width, 1, PenColor());
  FillLine(Left, Bottom - 1, Width, 1, PenColor());
  FillLine(Left, Top + 1, 1, Height - 2, PenColor());
  FillLine(Right - 1, Top + 1, 1, Height - 2, PenColor());
}

} // namespace zelmora
