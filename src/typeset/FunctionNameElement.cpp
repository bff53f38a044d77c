// TFunctionNameElement: the kind chosen from the name, and the root sign and bars.
#include "typeset/FunctionNameElement.h"

#include "LeafMeasure.h"

namespace zelmora {

// Chooses how a function name is shown, measures it and draws it. With exactly one argument, SQRT,
// ABS and SQR get a kind of their own and a short text whose measured width the call uses for its
// layout. The root sign and the bars are then drawn as lines sized from the parent call's box, so
// the call must be arranged first.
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

void TFunctionNameElement::DrawRootSign(const TElement &Call) const {
  const TRootSignPlace P = RootSignPlace(*this, Call);
  DrawLine(P.LeadX, P.ThirdY, P.StrokeX, P.ThirdY);
  DrawLine(P.StrokeX, P.ThirdY, P.StrokeX, P.BottomY);
  DrawLine(P.StrokeX + 1, P.ThirdY, P.StrokeX + 1, P.BottomY);
  DrawLine(P.StrokeX, P.BottomY, P.BarX, P.TopY);
  DrawLine(P.BarX, P.TopY, P.BarEndX, P.TopY);
  DrawLine(P.BarEndX, P.TopY, P.BarEndX, P.TopY + 5);
}

void TFunctionNameElement::DrawAbsBars(const TElement &Call) const {
  const TAbsBarsPlace P = AbsBarsPlace(*this, Call);
  for (const int32_t BarX : {P.LeftX - 1, P.LeftX, P.RightX - 1, P.RightX})
    DrawLine(BarX, P.TopY, BarX, P.BottomY);
}

// With Sign.X 10, Sign.Width 8 and an argument 20 wide, Call.Width is 8 + 5 + 20 = 33: the stroke
// is at 12 and the bar runs from 16 to 41, 3 past the argument's right edge.
TRootSignPlace RootSignPlace(const TElement &Sign, const TElement &Call) {
  return {.LeadX = Sign.X,
          .StrokeX = Sign.X + Sign.Width / 4,
          .BarX = Sign.X + Sign.Width - 2,
          .BarEndX = Sign.X + Call.Width - 2,
          .ThirdY = Call.Y + Call.Height / 3,
          .TopY = Call.Y,
          .BottomY = Call.Y + Call.Height};
}

// Bars 6 wide around an argument 20 wide give Call.Width 32: the bars stand at 3 and 29 from
// Bars.X, the argument between 6 and 26.
TAbsBarsPlace AbsBarsPlace(const TElement &Bars, const TElement &Call) {
  return {.LeftX = Bars.X + Bars.Width / 2,
          .RightX = Bars.X + Call.Width - Bars.Width / 2,
          .TopY = Call.Y,
          .BottomY = Call.Y + Call.Height};
}

} // namespace zelmora
