// The tree builder: element kinds by postfix item, parentheses by operator priority.
#include "typeset/TreeBuilder.h"

#include "LeafMeasure.h"

#include "language/ITParser.h"
#include "typeset/ArgListElement.h"
#include "typeset/CallElement.h"
#include "typeset/ElementSpans.h"
#include "typeset/FunctionNameElement.h"
#include "typeset/OperationElement.h"
#include "typeset/SignElement.h"
#include "typeset/TextElements.h"

namespace zelmora {

static bool IsNameElement(const TElement *E) {
  return dynamic_cast<const TNameElement *>(E) != nullptr ||
         dynamic_cast<const TFunctionNameElement *>(E) != nullptr;
}

// The sign of a unary operator is its text; that of a binary one has a blank on each side,
// and "*" is drawn in the style of the multiplication sign.
static TOwned<TSignElement> MakeSign(std::string_view S, bool Unary) {
  TOwned<TSignElement> Sign(new TSignElement);
  Sign->Kind = ekSign;
  if (Unary) {
    Sign->Text = S;
  } else {
    Sign->Text = " ";
    Sign->Text += S;
    Sign->Text += ' ';
    if (S == "*")
      Sign->Kind = ekTimesSign;
  }
  MeasureOwnText(*Sign);
  return Sign;
}

// Whether a right operand of the operation's own priority keeps the parentheses that group it:
// under "-" (sign or operator) and "/" always (a fraction removes them again); under "+" and
// the sign "+" never; under "*" and an operator word unless the row reads the same without them,
// as with a product under "*" or a fraction (A*(B MOD C) is not A*B MOD C, nor A MOD (B*C)
// A MOD B*C).
static bool KeepsEqualRightGrouped(std::string_view S, bool Unary, const TElement &Right) {
  if (S == "-" || S == "/")
    return true;
  if (Unary || S == "+" || IsFraction(Right))
    return false;
  return !(S == "*" && Right.Kind == ekBinary && Right.Text == "*");
}

// operation := operand operator (unary) | left right operator (binary).
// An operand whose operator binds less tightly gets parentheses; so does a right operand of
// equal priority that would read otherwise without them.
static TElement *BuildOperation(TElement &Root, const TPostfixItem &Item) {
  const bool Unary = Item.Arg != 0;
  if (Root.Count < (Unary ? 1 : 2))
    return nullptr;
  const std::string_view S = Item.Text.View();
  TOwned<TOperationElement> Op(new TOperationElement(S, Unary));
  const int32_t P = Op->Priority;

  TOwned<TElement> Right(Root.PopLast());
  const int32_t RightPriority = Right->Priority;
  if ((RightPriority > 0 && RightPriority < P) ||
      (RightPriority == P && KeepsEqualRightGrouped(S, Unary, *Right)))
    Right->Bracket();

  TOwned<TSignElement> Sign;
  if (Unary) {
    Sign = MakeSign(S, Unary);
    Sign->Span = SpanOf(Item);
    Op->ArrangeUnary(*Sign, *Right);
  } else {
    TElement *Left = Root.PopLast();
    if (Left->Priority > 0 && Left->Priority < P)
      Left->Bracket();
    Op->Insert(Left);
    Sign = MakeSign(S, Unary); // measured after the left operand's parentheses
    Sign->Span = SpanOf(Item);
    if (S == "/")
      Op->ArrangeFraction(*Left, *Sign, *Right);
    else
      Op->ArrangeRow(*Left, *Sign, *Right);
  }
  Op->Insert(Sign.release());
  Op->Insert(Right.release());
  return Op.release();
}

// call := name argument ... callend(N); the name of a variable is followed by callend(0).
static TElement *BuildCall(TElement &Root, int32_t N) {
  if (Root.Count < N + 1 || !IsNameElement(Root.Child(Root.Count - N - 1)))
    return nullptr;
  TOwned<TElement> Args(new TArgListElement(N, Root));
  TElement *Name = Root.PopLast();
  return new TCallElement(Name, Args.release());
}

// A leaf spans its item's token; the groups get theirs from the tokens after the walk.
static TElement *Leaf(TElement *E, const TPostfixItem &Item) {
  E->Span = SpanOf(Item);
  return E;
}

static TElement *MakeElement(TElement &Root, std::span<const TPostfixItem> Items, size_t Pos) {
  const TPostfixItem &Item = Items[Pos];
  switch (Item.Kind) {
  case tkNumber:
    return Leaf(new TNumberElement(Item.Text.View()), Item);
  case tkOperator:
    return BuildOperation(Root, Item);
  case tkName:
    if (Item.Text == PlaceholderText) // only a completion's translation reads one
      return Leaf(new TPlaceholderElement, Item);
    if (Pos + 1 < Items.size() && Items[Pos + 1].Kind == tkCallEnd)
      return Leaf(new TNameElement(Item.Text.View()), Item);
    return Leaf(new TFunctionNameElement(Item.Text.View(), Item.Arg), Item);
  case tkCallEnd:
    return BuildCall(Root, Item.Arg);
  case tkEnd:
  case tkBracket:
    return nullptr;
  }
  return nullptr; // a kind byte outside the enumeration
}

TElement *BuildElementTree(TElement *Root, std::span<const TPostfixItem> Items) {
  if (Root == nullptr)
    return nullptr;
  const TBuildRootScope Scope(Root);
  for (size_t Pos = 0; Pos < Items.size() && Items[Pos].Kind != tkEnd; ++Pos)
    Root->Insert(MakeElement(*Root, Items, Pos));
  return Root;
}

// The translator's member, defined here, in the layer that knows the elements.
TElement *TExprParser::BuildTree(TElement *Root) const { return BuildTree(Root, TTokenMap(*this)); }

TElement *TExprParser::BuildTree(TElement *Root, const TTokenMap &Map) const {
  BuildElementTree(Root, std::span<const TPostfixItem>(Postfix).subspan(1));
  if (Root != nullptr)
    SpanGroups(*Root, Map);
  return Root;
}

} // namespace zelmora
