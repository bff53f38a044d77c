// TFunctionNameElement: the kind chosen from the name, and the root sign and bars.
#include "typeset/FunctionNameElement.h"

#include "LeafMeasure.h"

namespace zelmora {

TFunctionNameElement::TFunctionNameElement(std::string_view S, uint8_t ArgCount) {
  Kind = ekFunctionName;
  Text = S;
  if (ArgCount == 1) {
    if (S == "SQRT") {
      Kind = ekRoot;
      Text = "v";
    } else if (S == "ABS") {
      Kind = ekAbs;
      Text = "||";
    } else if (S == "SQR") {
      Kind = ekSquare;
      Text = "2";
    }
  }
  MeasureOwnText(*this);
}

void TFunctionNameElement::Done() { TElement::Done(); }

void TFunctionNameElement::DrawContent() const {
  if (Parent == nullptr)
    return;
  if (Kind == ekRoot)
    DrawRootSign(*Parent);
  else if (Kind == ekAbs)
    DrawAbsBars(*Parent);
  else
    TElement::DrawContent();
}

// A short lead-in at a third of the call's height, a doubled stroke down to its bottom, the
// long stroke up to its top, the bar over the argument and a tick down at the bar's end.
void TFunctionNameElement::DrawRootSign(const TElement &Call) const {
  const int32_t XB = X + Width / 4;
  const int32_t YA = Call.Y + Call.Height / 3;
  const int32_t YB = Call.Y + Call.Height;
  const int32_t XR = X + Call.Width - 2;
  DrawLine(X, YA, XB, YA);
  DrawLine(XB, YA, XB, YB);
  DrawLine(XB + 1, YA, XB + 1, YB);
  DrawLine(XB, YB, X + Width - 2, Call.Y);
  DrawLine(X + Width - 2, Call.Y, XR, Call.Y);
  DrawLine(XR, Call.Y, XR, Call.Y + 5);
}

// Two bars, each two units thick, over the call's whole height.
void TFunctionNameElement::DrawAbsBars(const TElement &Call) const {
  const int32_t XL = X + Width / 2;
  const int32_t XR = X + Call.Width - Width / 2;
  const int32_t Bottom = Call.Y + Call.Height;
  for (const int32_t BarX : {XL - 1, XL, XR - 1, XR})
    DrawLine(BarX, Call.Y, BarX, Bottom);
}

} // namespace zelmora
