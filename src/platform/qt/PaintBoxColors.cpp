// Paint-box colours by the lightness of the background.
#include "platform/qt/PaintBoxColors.h"

#include "platform/ColorContrast.h"

namespace zelmora {

// Red lands in the lowest byte and blue in the third, so red 255, green 128, blue 0 gives
// 0x0080FF; alpha is dropped.
TColor ColorOf(const QColor &Color) {
  return static_cast<TColor>(Color.red()) | static_cast<TColor>(Color.green()) << 8 |
         static_cast<TColor>(Color.blue()) << 16;
}

TPaintBoxColors PaintBoxColorsOf(const QPalette &Palette) {
  const TColor Background = ColorOf(Palette.color(QPalette::Window));
  if (!IsDark(Background))
    return {Background, clBlack, clRed};
  TColor Ink = ColorOf(Palette.color(QPalette::Text));
  // The palette's text colour stays if it reaches TextContrast on this background; otherwise white
  // or black replaces it, whichever contrasts more, white on a tie.
  if (ContrastRatio(Ink, Background) < TextContrast)
    Ink = ContrastRatio(clWhite, Background) >= ContrastRatio(clBlack, Background) ? clWhite
                                                                                   : clBlack;
  return {Background, Ink, clLightRed};
}

} // namespace zelmora
