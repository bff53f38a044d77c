// TOperationElement: the unary, row and fraction arrangements.
#include "typeset/OperationElement.h"

#include "language/ItpUtils.h"

namespace zelmora {

TOperationElement::TOperationElement(std::string_view S, bool Unary) {
  Text = S;
  Priority = OperatorPriority(S, Unary);
  Kind = Unary ? ekUnary : ekBinary;
}

void TOperationElement::Done() { TElement::Done(); }

// The builder's shape: binary: left operand, sign, right operand; unary: sign, operand.
TOperands OperandsOf(const TElement &Operation) {
  if (Operation.Kind == ekUnary)
    return {nullptr, Operation.ChildOrNil(1)};
  if (Operation.Kind == ekBinary)
    return {Operation.ChildOrNil(0), Operation.ChildOrNil(2)};
  return {};
}

bool IsFraction(const TElement &E) { return E.Kind == ekBinary && E.Text == "/"; }

void TOperationElement::ArrangeUnary(TElement &Sign, TElement &Operand) {
  Operand.MoveBy(Sign.Width, 0);
  Width = Operand.Width + Sign.Width;
  Height = Operand.Height;
  LineTop = Operand.LineTop;
}

void TOperationElement::ArrangeRow(TElement &Left, TElement &Sign, TElement &Right) {
  const int32_t Line = Max(Left.LineTop, Right.LineTop);
  Height = Line + Max(Left.Height - Left.LineTop, Right.Height - Right.LineTop);
  Width = Left.Width + Sign.Width + Right.Width;
  Left.MoveBy(0, Line - Left.LineTop);
  Sign.MoveBy(Left.Width, Line - Sign.LineTop);
  Right.MoveBy(Left.Width + Sign.Width, Line - Right.LineTop);
  LineTop = Line;
}

// A nested fraction is set off from the outer bar by a blank on each side; its own box, not its
// content, then starts one unit further left.
static void AddFractionMargin(TElement &Fraction) {
  const int32_t S = Fraction.SpaceWidth();
  Fraction.Width += 2 * S;
  Fraction.MoveBy(S, 0);
  Fraction.X -= 1;
}

void TOperationElement::ArrangeFraction(TElement &Left, TElement &Sign, TElement &Right) {
  Left.Unbracket();
  Right.Unbracket();
  if (IsFraction(Left))
    AddFractionMargin(Left);
  else if (IsFraction(Right))
    AddFractionMargin(Right);

  const int32_t W = Max(Left.Width, Right.Width);
  if (Right.Width < Left.Width)
    Right.MoveBy((Left.Width - Right.Width) / 2, 0);
  else
    Left.MoveBy((Right.Width - Left.Width) / 2, 0);
  Right.MoveBy(0, Left.Height + 4);
  Sign.Width = W;
  Sign.MoveBy(0, Left.Height + 2);

  Width = W;
  Height = Left.Height + Right.Height + 4;
  LineTop = Left.Height - TextHeight(" ", ekNumber) / 2 + 1;
}

} // namespace zelmora
