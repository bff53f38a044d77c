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

TGDIRepr::TGDIRepr(TCanvas *Canvas) : Canvas(Canvas) {}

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
void TGDIRepr::ApplyKindStyle(int32_t Kind) const {
  assert(Canvas && "the owner sets the canvas before the first primitive");
  if (!SyntaxHighlight)
    return;
  const TFontStyles Style = StyleOfKind(Kind);
  if (Canvas->FontStyle() != Style)
    Canvas->SetFontStyle(Style);
  Canvas->SetBkMode(TRANSPARENT);
}

int32_t TGDIRepr::TextWidth(std::string_view Text, int32_t Kind) const {
  ApplyKindStyle(Kind);
  return Canvas->TextWidth(LowerLatin(Text));
}

int32_t TGDIRepr::TextHeight(std::string_view Text, int32_t Kind) const {
  ApplyKindStyle(Kind);
  return Canvas->TextHeight(LowerLatin(Text));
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

int32_t TGDIRepr::LeftBracketWidth(int32_t, int32_t Height) const { return BracketWidth(Height); }

int32_t TGDIRepr::RightBracketWidth(int32_t, int32_t Height) const { return BracketWidth(Height); }

void TGDIRepr::DrawText(int32_t X, int32_t Y, std::string_view Text, int32_t Kind) const {
  ApplyKindStyle(Kind);
  if (Kind == ekTimesSign)
    Canvas->TextOut(X, Saturated(int64_t{Y} + TimesSignDrop), Text);
  else
    Canvas->TextOut(X, Y, LowerLatin(Text));
}

// The two parentheses are not mirror images: the opening arc's rays pass through Y + 1 and
// Y + H, the closing one's through Y + H - 1 and Y - 1.
void TGDIRepr::DrawBracket(int32_t X, int32_t Y, int32_t Height, int32_t, bool Left) const {
  Canvas->SetBrushStyle(bsClear);
  const int64_t H = Height, E = BracketDepth(H);
  const int32_t Top = Saturated(Y - 2 * H + H / 2);
  const int32_t Bottom = Saturated(Y + 2 * H + H / 2);
  if (Left) {
    const int32_t RayX = Saturated(X + 2 + 5 * H - E);
    Canvas->Arc(Saturated(X + int64_t{2}), Top, Saturated(X + 2 + 10 * H), Bottom, RayX,
                Saturated(Y + int64_t{1}), RayX, Saturated(Y + H));
  } else {
    Canvas->Arc(Saturated(X + 5 * H - E), Top, Saturated(X - 5 * H - E), Bottom, X,
                Saturated(Y + H - 1), X, Saturated(Y - int64_t{1}));
  }
}

void TGDIRepr::DrawHLine(int32_t X, int32_t Y, int32_t Length) const {
  Canvas->MoveTo(X, Y);
  Canvas->LineTo(Saturated(int64_t{X} + Length - 1), Y);
}

void TGDIRepr::DrawLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) const {
  Canvas->MoveTo(X1, Y1);
  Canvas->LineTo(X2, Y2);
}

} // namespace zelmora
