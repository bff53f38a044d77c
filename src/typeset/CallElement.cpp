// TCallElement: placing the name and the argument list for each kind of name.
#include "typeset/CallElement.h"

#include "typeset/ArgListElement.h"

#include "language/ItpUtils.h"

namespace zelmora {

// SQR shows parentheses around a compound argument, but not around a lone number or name nor
// around ABS(X) or SQRT(X), whose bars and sign already enclose it.
static bool SquareNeedsParentheses(const TElement &Argument) {
  if (Argument.Count <= 1)
    return false;
  if (Argument.Kind != ekCall)
    return true;
  const TElement *Name = CallPartsOf(Argument).Name;
  return Name == nullptr || (Name->Kind != ekAbs && Name->Kind != ekRoot);
}

// The constructor's shape: the name, then the argument list when there are arguments.
TCallParts CallPartsOf(const TElement &Call) {
  if (Call.Kind != ekCall)
    return {};
  return {Call.ChildOrNil(0), Call.ChildOrNil(1)};
}

int32_t CallArgumentCount(const TElement &Call) {
  const TElement *Args = CallPartsOf(Call).Args;
  return Args == nullptr ? 0 : ArgumentCount(*Args);
}

TCallElement::TCallElement(TElement *Name, TElement *Args) {
  Kind = ekCall;
  Text = "function call";
  X = Name->X;
  Y = Name->Y;
  Width = Name->Width;
  if (Args->Count == 0) {
    Height = Name->Height;
    LineTop = Name->LineTop;
  } else if (Name->Kind == ekSquare) {
    ArrangeSquare(*Name, *Args);
  } else {
    if (Name->Kind == ekRoot) {
      Width += 5;
      Args->MoveBy(0, 2);
      Args->LineTop += 2;
    } else if (Name->Kind == ekAbs) {
      Width += Name->Width; // room for the second bar
    } else {
      Args->Bracket();
    }
    ArrangeAfterName(*Name, *Args);
    if (Name->Kind == ekRoot)
      Height += 2;
  }
  Insert(Name);
  if (Args->Count > 0)
    Insert(Args);
  else
    Dispose(Args);
}

void TCallElement::Done() { TElement::Done(); }

// The argument, lowered by half the height of the "2", which stands raised after it.
void TCallElement::ArrangeSquare(TElement &Name, TElement &Args) {
  if (SquareNeedsParentheses(*Args.Child(0)))
    Args.Bracket();
  const int32_t Raise = Name.Height / 2;
  Args.MoveBy(0, Raise);
  LineTop = Args.LineTop + Raise;
  Height = Max(Raise + Args.Height, Name.Height);
  Width = Args.Width + Name.Width;
  Name.MoveBy(Args.Width, 0);
}

// The arguments right of the name, the name lowered to their text line.
void TCallElement::ArrangeAfterName(TElement &Name, TElement &Args) {
  Args.MoveBy(Name.Width, 0);
  Width += Args.Width;
  Name.MoveBy(0, Args.LineTop);
  Height = Max(Name.Height, Args.Height);
  LineTop = Args.LineTop;
}

} // namespace zelmora
