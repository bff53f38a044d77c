// How light a colour is and how well two colours read against each other, for choosing ink
// that stays legible on the background a desktop's colour scheme gives.
#ifndef ZELMORA_PLATFORM_COLORCONTRAST_H
#define ZELMORA_PLATFORM_COLORCONTRAST_H

#include "platform/Canvas.h"

namespace zelmora {

/// The luma of \p Color, 0 for black to 1 for white: the weighted sum of its gamma-encoded
/// components (0.299 red, 0.587 green, 0.114 blue), the lightness desktops call a colour's.
[[nodiscard]] double Luma(TColor Color);

/// True when \p Background is dark: its luma is below one half, so that black on it is hard to
/// read and light ink reads better.
[[nodiscard]] bool IsDark(TColor Background);

/// The relative luminance of \p Color (its linear-light brightness, 0 to 1) as the sRGB
/// transfer function gives it.
[[nodiscard]] double RelativeLuminance(TColor Color);

/// The contrast ratio of two colours, (L1 + 0.05) / (L2 + 0.05) with L1 the lighter's relative
/// luminance: 1 for equal colours, 21 for black on white; text needs at least 4.5 to read well.
[[nodiscard]] double ContrastRatio(TColor A, TColor B);

/// The contrast that text needs.
inline constexpr double TextContrast = 4.5;

} // namespace zelmora

#endif
