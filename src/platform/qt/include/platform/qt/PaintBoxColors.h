// The colours a formula is drawn in on a paint box, following the desktop's colour scheme: on
// a light background black ink and a red frame, as always; on a dark one light ink and a red
// that reads on dark.
#ifndef ZELMORA_PLATFORM_QT_PAINTBOXCOLORS_H
#define ZELMORA_PLATFORM_QT_PAINTBOXCOLORS_H

#include "platform/Canvas.h"

#include <QColor>
#include <QPalette>

namespace zelmora {

/// \p Color as 0x00BBGGRR.
[[nodiscard]] TColor ColorOf(const QColor &Color);

/// The red of the frame on a dark background: 5:1 against the dark greys of dark colour schemes
/// (#2A2A2A), 7:1 against black.
inline constexpr TColor clLightRed = 0x6666FF;

struct TPaintBoxColors {
  TColor Background; ///< What the paint box shows behind the formula.
  TColor Ink;        ///< Text and lines of the formula.
  TColor Frame;      ///< The frame around the formula.
};

/// The colours of a paint box whose palette is \p Palette, whose Window colour is its
/// background. A light background (IsDark false) gives black ink and a red frame. A dark one
/// gives clLightRed for the frame and the palette's Text colour as ink; where that colour does
/// not reach the contrast text needs, white or black, whichever reads better (black can, on a
/// mid grey just below the line).
[[nodiscard]] TPaintBoxColors PaintBoxColorsOf(const QPalette &Palette);

} // namespace zelmora

#endif
