// TQtCanvas: the drawing canvas over QPainter and QFontMetrics, on any QPaintDevice.
//
// The stand-in layer's canvas: the paint box draws on a widget through it, the renderer on a
// QImage (PNG) or a QSvgGenerator (SVG). It keeps the classic canvas semantics of TCanvas, with
// device pixels whose centres lie at half-integer Qt coordinates, so raster and vector output
// cover the same pixels.
#ifndef ZELMORA_PLATFORM_QT_QTCANVAS_H
#define ZELMORA_PLATFORM_QT_QTCANVAS_H

#include "platform/Canvas.h"

#include <QFont>
#include <QFontMetrics>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class QPainter;

namespace zelmora {

/// The stroke width (TQtCanvas::SetStrokeWidth) for a device of \p DevicePixelRatio device pixels
/// per unit: the ratio rounded, at least 1, so that strokes keep their weight on a dense screen.
[[nodiscard]] int32_t StrokeWidthFor(double DevicePixelRatio);

/// A TCanvas that measures with its current font at any time and draws on a QPainter while
/// one is set.
///
/// Measuring needs no painter: the dialog lays a formula out outside paint events. Each of the
/// sixteen font styles keeps its own QFont and QFontMetrics, so a style switch costs no font
/// lookup, and text widths and heights are cached by style (and text) until the font changes.
///
/// Drawing: lines, arcs and outlines use a cosmetic pen one pixel wide without antialiasing,
/// as the classic canvas draws; text is antialiased. With no painter set, drawing calls only
/// move the current position.
class TQtCanvas : public TCanvas {
public:
  /// Measures with \p Font; its own bold, italic, underline and strike-out are replaced by the
  /// canvas's font style, regular at start.
  explicit TQtCanvas(const QFont &Font);
  ~TQtCanvas() override;

  /// Replaces the font (keeping the font style) and forgets every cached width; the font it
  /// has already changes nothing.
  void SetFont(const QFont &Font);

  /// Draws from now on with \p Painter (not owned; it must stay active until replaced) after
  /// giving it the canvas's font, pen and brush; nil stops drawing.
  void SetPainter(QPainter *Painter);

  /// The width in device pixels of arcs and slanted lines; 1 at start. Horizontal and vertical
  /// lines are filled units and scale with the device on their own, so a device drawn at N
  /// pixels per unit takes N here for strokes of one weight; at a ratio of no whole number
  /// (1.5) they are this wide as well. Values below 1 count as 1.
  [[nodiscard]] int32_t StrokeWidth() const { return FStrokeWidth; }
  void SetStrokeWidth(int32_t DevicePixels);

  /// Gives the painter the font of \p Style.
  void SetFontStyle(TFontStyles Style) override;
  void SetFontColor(TColor Color) override;
  void SetPenColor(TColor Color) override;

  /// The advance width of \p Text (bytes of the code page) in the current font; cached.
  [[nodiscard]] int32_t TextWidth(std::string_view Text) const override;
  /// Ascent + descent of the current font, whatever \p Text is.
  [[nodiscard]] int32_t TextHeight(std::string_view Text) const override;

  void TextOut(int32_t X, int32_t Y, std::string_view Text) override;
  void Arc(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3, int32_t X4,
           int32_t Y4) override;
  void MoveTo(int32_t X, int32_t Y) override;
  void LineTo(int32_t X, int32_t Y) override;
  void Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override;

private:
  static constexpr size_t StyleCount = 16;
  /// Cached widths beyond this many texts of one style are dropped together, so that a long
  /// session of distinct texts cannot grow the cache without bound.
  static constexpr size_t MaxCachedWidths = 4096;

  struct TTextHash {
    using is_transparent = void;
    size_t operator()(std::string_view Text) const { return std::hash<std::string_view>{}(Text); }
  };
  using TWidthCache = std::unordered_map<std::string, int32_t, TTextHash, std::equal_to<>>;

  enum TPainterPen : uint8_t { ppUnknown, ppLines, ppText };

  /// Makes the fonts of all styles from \p Font and forgets their metrics and widths.
  void BuildFonts(const QFont &Font);
  const QFontMetrics &Metrics() const;
  /// Gives the painter the pen of lines or of text unless it has it already.
  void UsePen(TPainterPen Pen);
  /// Fills the pixels X .. X + Width - 1, Y .. Y + Height - 1 with \p Color.
  void FillPixels(int64_t X, int64_t Y, int64_t Width, int64_t Height, TColor Color) const;
  /// FillPixels for a line one unit across (\p Height 1, else \p Width 1): on a device of no
  /// whole number of pixels per unit, StrokeWidth pixels across, centred on the unit.
  void FillLine(int64_t X, int64_t Y, int64_t Width, int64_t Height, TColor Color) const;

  std::array<QFont, StyleCount> FFonts;
  mutable std::array<std::optional<QFontMetrics>, StyleCount> FMetrics;
  mutable std::array<std::optional<int32_t>, StyleCount> FHeights; ///< Ascent + descent.
  mutable std::array<TWidthCache, StyleCount> FWidths;
  int32_t FPenX = 0;
  int32_t FPenY = 0;
  QPainter *FPainter = nullptr;
  TPainterPen FPainterPen = ppUnknown;
  int32_t FStrokeWidth = 1;
};

} // namespace zelmora

#endif
