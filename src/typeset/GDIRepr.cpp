// TGDIRepr: font styles by kind, lower-case names, elliptic parentheses, lines on a canvas.
#include "typeset/GDIRepr.h"

#include "language/FuncOper.h"
#include "language/ItpUtils.h"
#include "platform/Canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace zelmora {

TGDIRepr::TGDIRepr(TCanvas *Device) : Canvas(Device) {}

void TGDIRepr::Done() { TElement::Done(); }

static TFontStyles StyleOfKind(int32_t Kind) {
  switch (Kind) {
  case ekNumber:
    return fsBold;
  case ekFunctionName:
    return fsBold | fsItalic;
  case ekName:
    return fsItalic;
  default:
    return 0;
  }
}

// Writing the style makes the canvas rebuild its font, so an equal style is left alone.
void TGDIRepr::ApplyKindStyle(int32_t StyleKind) const {
  assert(Canvas && "the owner sets the canvas before the first primitive");
  if (!NamesInForce().SyntaxHighlight)
    return;
  const TFontStyles Style = StyleOfKind(StyleKind);
  if (Canvas->FontStyle() != Style)
    Canvas->SetFontStyle(Style);
  Canvas->SetBkMode(TRANSPARENT);
}

int32_t TGDIRepr::TextWidth(std::string_view S, int32_t StyleKind) const {
  ApplyKindStyle(StyleKind);
  return Canvas->TextWidth(LowerLatin(S));
}

int32_t TGDIRepr::TextHeight(std::string_view S, int32_t StyleKind) const {
  ApplyKindStyle(StyleKind);
  return Canvas->TextHeight(LowerLatin(S));
}

int32_t TGDIRepr::SpaceWidth() const {
  ApplyKindStyle(ekSpace);
  return Canvas->TextWidth(" ");
}

// The parenthesis is an arc of the ellipse with semi-axes 5H and 2H; E is the distance from its
// centre to its points half a box height above and below the centre: sqrt(4(2H)^2 - H^2) 5H/4H.
// The arithmetic is 64-bit so that no height overflows it; a corner beyond the 32-bit range is
// kept at its edge, far off any device.
static int64_t BracketDepth(int64_t Height) {
  return std::llround(5.0 * std::sqrt(15.0) * static_cast<double>(Height) / 4.0);
}

static int32_t BracketWidth(int32_t Height) {
  return static_cast<int32_t>(5 * int64_t{Height} - BracketDepth(Height) + 2);
}

static int32_t Saturated(int64_t V) {
  return static_cast<int32_t>(std::clamp<int64_t>(V, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

int32_t TGDIRepr::LeftBracketWidth(int32_t, int32_t BoxHeight) const {
  return BracketWidth(BoxHeight);
}

int32_t TGDIRepr::RightBracketWidth(int32_t, int32_t BoxHeight) const {
  return BracketWidth(BoxHeight);
}

void TGDIRepr::DrawText(int32_t AtX, int32_t AtY, std::string_view S, int32_t StyleKind) const {
  ApplyKindStyle(StyleKind);
  if (StyleKind == ekTimesSign)
    Canvas->TextOut(AtX, Saturated(int64_t{AtY} + TimesSignDrop), S);
  else
    Canvas->TextOut(AtX, AtY, LowerLatin(S));
}

// The two parentheses are not mirror images: the opening arc's rays pass through AtY + 1 and
// AtY + H, the closing one's through AtY + H - 1 and AtY - 1.
void TGDIRepr::DrawBracket(int32_t AtX, int32_t AtY, int32_t BoxHeight, int32_t, bool Left) const {
  Canvas->SetBrushStyle(bsClear);
  const int64_t H = BoxHeight, E = BracketDepth(H);
  const int32_t Top = Saturated(AtY - 2 * H + H / 2);
  const int32_t Bottom = Saturated(AtY + 2 * H + H / 2);
  if (Left) {
    const int32_t RayX = Saturated(AtX + 2 + 5 * H - E);
    Canvas->Arc(Saturated(AtX + int64_t{2}), Top, Saturated(AtX + 2 + 10 * H), Bottom, RayX,
                Saturated(AtY + int64_t{1}), RayX, Saturated(AtY + H));
  } else {
    Canvas->Arc(Saturated(AtX + 5 * H - E), Top, Saturated(AtX - 5 * H - E), Bottom, AtX,
                Saturated(AtY + H - 1), AtX, Saturated(AtY - int64_t{1}));
  }
}

void TGDIRepr::DrawHLine(int32_t AtX, int32_t AtY, int32_t Length) const {
  Canvas->MoveTo(AtX, AtY);
  Canvas->LineTo(Saturated(int64_t{AtX} + Length - 1), AtY);
}

void TGDIRepr::DrawLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) const {
  Canvas->MoveTo(X1, Y1);
  Canvas->LineTo(X2, Y2);
}

} // namespace zelmora
