// The colours with which the dialog points at places in the formula, all in one place.
#ifndef ZELMORA_DIALOG_MARKCOLORS_H
#define ZELMORA_DIALOG_MARKCOLORS_H

#include "platform/Canvas.h"
#include "platform/ColorContrast.h"
#include "platform/qt/PaintBoxColors.h"

#include <QPalette>

namespace zelmora {

struct TMarkColors {
  TColor Fault;     ///< The wavy underline of a fatal fault, and the offending element drawn.
  TColor Warning;   ///< The wavy underline of a fault that still draws (names, counts).
  TColor Highlight; ///< The box behind the caret's element in the drawing.
  TColor Partner;   ///< The box over a parenthesis' partner in the edit (drawn see-through).
  TColor Ink;       ///< The drawing of the text being edited.
  TColor StaleInk;  ///< The drawing kept while the status is fatal: it shows an earlier text.
};

/// The highlight box on a dark background: a dark blue that light ink reads on (7:1).
inline constexpr TColor DarkHighlight = 0x784F26;
/// The kept drawing's ink on a dark background: dimmed as grey is on white, still 4.5:1.
inline constexpr TColor DarkStaleInk = 0x949494;
/// The warning's amber on a light background: 4:1 on white, a hue apart from the red.
inline constexpr TColor LightWarning = 0x0070B0;
/// The warning's amber on a dark background: 6:1 on the dark greys of dark schemes (#2A2A2A).
inline constexpr TColor DarkWarning = 0x00A0E6;

/// The colours for a widget with \p Palette whose background is its Base colour, as the edit's
/// and the paint box's are: on a light one as they always were, on a dark one (IsDark) the
/// paint box's light ink and red, a lighter amber, a dark highlight and a lighter grey.
[[nodiscard]] inline TMarkColors MarkColorsFor(const QPalette &Palette) {
  QPalette OnBase = Palette;
  OnBase.setColor(QPalette::Window, Palette.color(QPalette::Base));
  const TPaintBoxColors Paint = PaintBoxColorsOf(OnBase);
  if (!IsDark(Paint.Background))
    return {clRed, LightWarning, 0xFFEBD7, 0xE6A050, clBlack, clGray};
  return {Paint.Frame, DarkWarning, DarkHighlight, 0xE6A050, Paint.Ink, DarkStaleInk};
}

} // namespace zelmora

#endif
