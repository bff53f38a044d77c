// The colours with which the dialog points at places in the formula, all in one place.
#ifndef ZELMORA_DIALOG_MARKCOLORS_H
#define ZELMORA_DIALOG_MARKCOLORS_H

#include "platform/Canvas.h"

#include <QColor>
#include <QPalette>

namespace zelmora {

struct TMarkColors {
  TColor Fault;     ///< The wavy underline in the edit, and the offending element drawn.
  TColor Highlight; ///< The box behind the caret's element in the drawing.
  TColor Partner;   ///< The box over a parenthesis' partner in the edit (drawn see-through).
  TColor Ink;       ///< The drawing of the text being edited.
  TColor StaleInk;  ///< The drawing kept while the status is fatal: it shows an earlier text.
};

/// The colours for a dialog with \p Palette; they suit the light palette the dialog has now.
[[nodiscard]] inline TMarkColors MarkColorsFor(const QPalette & /*Palette*/) {
  return {clRed, 0xFFEBD7, 0xE6A050, clBlack, clGray};
}

/// \p Color (0x00BBGGRR) as Qt's colour, with \p Alpha.
[[nodiscard]] inline QColor QColorOf(TColor Color, int Alpha = 255) {
  return {static_cast<int>(Color & 0xFF), static_cast<int>(Color >> 8 & 0xFF),
          static_cast<int>(Color >> 16 & 0xFF), Alpha};
}

} // namespace zelmora

#endif
