// Luma, relative luminance and contrast ratio of 0x00BBGGRR colours.
#include "platform/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace zelmora {

// Weighs a colour's red, green and blue, taken as fractions of 255, into luma for the dark test
// and, linearised first, into luminance for the contrast ratio.
static double Component(TColor Color, int Shift) {
  return static_cast<double>((Color >> Shift) & 0xFF) / 255.0;
}

double Luma(TColor Color) {
  return 0.299 * Component(Color, 0) + 0.587 * Component(Color, 8) + 0.114 * Component(Color, 16);
}

bool IsDark(TColor Background) { return Luma(Background) < 0.5; }

static double Linear(double Encoded) {
  return Encoded <= 0.04045 ? Encoded / 12.92 : std::pow((Encoded + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(TColor Color) {
  return 0.2126 * Linear(Component(Color, 0)) + 0.7152 * Linear(Component(Color, 8)) +
         0.0722 * Linear(Component(Color, 16));
}

double ContrastRatio(TColor A, TColor B) {
  const double LA = RelativeLuminance(A), LB = RelativeLuminance(B);
  // The order of the colours does not matter: black and white give 1.05 / 0.05 = 21 either way,
  // equal colours give 1.
  return (std::max(LA, LB) + 0.05) / (std::min(LA, LB) + 0.05);
}

} // namespace zelmora
