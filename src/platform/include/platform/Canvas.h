// TCanvas: the drawing canvas the canvas element and the dialog draw on.
//
// Coordinates are device units (pixels), y growing downwards. The semantics are those of the
// classic desktop canvas: text is placed by the top-left of its cell, a line's end point is not
// drawn, a rectangle's right and bottom edges are exclusive, an arc runs counterclockwise.
#ifndef ZELMORA_PLATFORM_CANVAS_H
#define ZELMORA_PLATFORM_CANVAS_H

#include <cstdint>
#include <string_view>

namespace zelmora {

/// Font style set: any combination of the flags.
using TFontStyles = uint8_t;
inline constexpr TFontStyles fsBold = 1;
inline constexpr TFontStyles fsItalic = 2;
inline constexpr TFontStyles fsUnderline = 4;
inline constexpr TFontStyles fsStrikeOut = 8;

enum TBrushStyle : uint8_t { bsSolid, bsClear };

/// Background mode of text: TRANSPARENT leaves the background, OPAQUE fills the text cell
/// with the brush colour.
enum TBkMode : uint8_t { TRANSPARENT = 1, OPAQUE = 2 };

/// A colour as 0x00BBGGRR.
using TColor = uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clWhite = 0xFFFFFF;

class TCanvas {
public:
  TCanvas() = default;
  TCanvas(const TCanvas &) = delete;
  TCanvas &operator=(const TCanvas &) = delete;
  virtual ~TCanvas();

  // State, kept here as plain values. A canvas that must act on a change overrides the setter
  // and calls the base; a canvas that passes its calls on overrides the reads too.
  [[nodiscard]] virtual TFontStyles FontStyle() const { return FFontStyle; }
  virtual void SetFontStyle(TFontStyles Style) { FFontStyle = Style; }
  /// The colour of text; the pen's colour is that of lines, arcs and outlines.
  [[nodiscard]] virtual TColor FontColor() const { return FFontColor; }
  virtual void SetFontColor(TColor Color) { FFontColor = Color; }
  [[nodiscard]] virtual TColor PenColor() const { return FPenColor; }
  virtual void SetPenColor(TColor Color) { FPenColor = Color; }
  [[nodiscard]] virtual TBrushStyle BrushStyle() const { return FBrushStyle; }
  virtual void SetBrushStyle(TBrushStyle Style) { FBrushStyle = Style; }
  [[nodiscard]] virtual TColor BrushColor() const { return FBrushColor; }
  virtual void SetBrushColor(TColor Color) { FBrushColor = Color; }
  [[nodiscard]] virtual TBkMode BkMode() const { return FBkMode; }
  virtual void SetBkMode(TBkMode Mode) { FBkMode = Mode; }

  // Measuring, in the current font.
  /// Advance width of \p Text.
  [[nodiscard]] virtual int32_t TextWidth(std::string_view Text) const = 0;
  /// Height of \p Text: ascent + descent of the font.
  [[nodiscard]] virtual int32_t TextHeight(std::string_view Text) const = 0;

  // Drawing.
  /// Draws \p Text with the top-left of its cell at (X, Y); an OPAQUE background fills the
  /// cell with the brush colour first.
  virtual void TextOut(int32_t X, int32_t Y, std::string_view Text) = 0;
  /// The part of the ellipse inscribed in the rectangle (X1, Y1)-(X2, Y2) (corners in either
  /// order) that runs counterclockwise on screen from the ray centre->(X3, Y3) to the ray
  /// centre->(X4, Y4); the angles are those of the rays, not parametric ones.
  virtual void Arc(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3,
                   int32_t X4, int32_t Y4) = 0;
  /// Sets the current position.
  virtual void MoveTo(int32_t X, int32_t Y) = 0;
  /// Draws with the pen from the current position to (X, Y), the end point itself not drawn,
  /// and makes (X, Y) the current position.
  virtual void LineTo(int32_t X, int32_t Y) = 0;
  /// Outline with the pen, inside filled with the brush unless it is clear; the right and
  /// bottom edges are exclusive.
  virtual void Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) = 0;

private:
  TFontStyles FFontStyle = 0; ///< Regular.
  TColor FFontColor = clBlack;
  TColor FPenColor = clBlack;
  TBrushStyle FBrushStyle = bsSolid;
  TColor FBrushColor = clWhite;
  TBkMode FBkMode = OPAQUE;
};

} // namespace zelmora

#endif
