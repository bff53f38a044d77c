// Element spans from the tokens: groups take their children's extent and the parentheses
// typed around it.
#include "typeset/ElementSpans.h"

#include "typeset/CallElement.h"
#include "typeset/OperationElement.h"
#include "typeset/SignElement.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace zelmora {

namespace {

TTextSpan Union(TTextSpan A, TTextSpan B) {
  if (A.Empty())
    return B;
  if (B.Empty())
    return A;
  return {std::min(A.First, B.First), std::max(A.Last, B.Last)};
}

class TSpanPass {
public:
  explicit TSpanPass(const TTokenMap &Tokens) : FTokens(Tokens) {}

  // Sets the spans of E's groups and returns E's extent with the plain parentheses typed
  // around it: a group's span is that extent, a leaf's stays its token.
  TTextSpan Extent(TElement &E) const {
    if (E.Count == 0)
      return Enclose(E.Span);
    TTextSpan S;
    for (int32_t I = 0; I < E.Count; ++I)
      S = Union(S, Extent(*E.Child(I)));
    if (E.Kind == ekArgList)
      S = Union(S, SpanList(E));
    E.Span = Enclose(S);
    return E.Span;
  }

private:
  const TTokenMap &FTokens;

  // An argument list's parentheses: the "(" right after its call's name and its partner. Its
  // separators get the commas that counted for it, in order: those between its parentheses,
  // plain parentheses inside included, but not those of a call inside it.
  TTextSpan SpanList(TElement &List) const {
    const TElement *Name = List.Parent != nullptr ? CallPartsOf(*List.Parent).Name : nullptr;
    if (Name == nullptr || Name->Span.Empty())
      return {};
    const int32_t Open = FTokens.IndexAt(Name->Span.Last) + 1;
    const int32_t Close = FTokens.Partner(Open);
    if (!FTokens.Is(Open, "(") || Close < 0)
      return {};
    int32_t Separator = 1;
    for (int32_t I = Open + 1; I < Close; ++I) {
      if (FTokens.Is(I, "(") && FTokens.Token(I).Arg != 0)
        I = FTokens.Partner(I); // a call's list inside: its commas are its own; closed before
                                // Close, so it has a partner
      else if (FTokens.Is(I, ",") && Separator < List.Count) {
        List.Child(Separator)->Span = SpanOf(FTokens.Token(I));
        Separator += 2;
      }
    }
    return {FTokens.Token(Open).Pos, FTokens.Token(Close).Pos};
  }

  // S widened by the plain pair of parentheses right around it, if there is one; the "(" of an
  // argument list (Arg 1) belongs to the list.
  [[nodiscard]] TTextSpan OneEnclosing(TTextSpan S) const {
    if (S.Empty())
      return S;
    const int32_t Open = FTokens.IndexAt(S.First) - 1;
    const int32_t Close = FTokens.IndexAt(S.Last) + 1;
    if (Open < 0 || !FTokens.Is(Open, "(") || FTokens.Partner(Open) != Close ||
        FTokens.Token(Open).Arg != 0)
      return S;
    return {FTokens.Token(Open).Pos, FTokens.Token(Close).Pos};
  }

  [[nodiscard]] TTextSpan Enclose(TTextSpan S) const {
    for (TTextSpan Wider = OneEnclosing(S); Wider != S; Wider = OneEnclosing(S))
      S = Wider;
    return S;
  }
};

void Innermost(const TElement &E, int32_t Pos, const TElement *&Best) {
  for (int32_t I = 0; I < E.Count; ++I) {
    const TElement &Child = *E.Child(I);
    if (Child.Span.Holds(Pos) && (Best == nullptr || Child.Span.Length() <= Best->Span.Length()))
      Best = &Child;
    Innermost(Child, Pos, Best);
  }
}

// True when the parentheses of Pair are E's own: all its parts lie between them. A part that
// ends at one of them has the pair itself (a name in "(X)", an argument in "F((X))").
bool PartsInside(const TElement &E, TTextSpan Pair) {
  return std::all_of(E.begin(), E.end(), [Pair](const void *Item) {
    const TTextSpan S = static_cast<const TElement *>(Item)->Span;
    return !S.Empty() && Pair.First < S.First && S.Last < Pair.Last;
  });
}

} // namespace

void SpanGroups(TElement &Root, const TTokenMap &Tokens) {
  const TSpanPass Pass(Tokens);
  for (int32_t I = 0; I < Root.Count; ++I)
    Pass.Extent(*Root.Child(I));
}

const TElement *ElementAt(const TElement &Root, int32_t Pos) {
  const TElement *Best = nullptr;
  Innermost(Root, Pos, Best);
  return Best;
}

const TElement *EnclosedElement(const TElement &Root, const TTokenMap &Tokens, int32_t Open) {
  const int32_t Close = Tokens.Partner(Open);
  if (!Tokens.Is(Open, "(") || Close < 0)
    return nullptr;
  const TTextSpan Pair{Tokens.Token(Open).Pos, Tokens.Token(Close).Pos};
  const TElement *E = ElementAt(Root, Tokens.Token(Open + 1).Pos);
  if (E == nullptr || !Pair.Holds(E->Span.First))
    return nullptr;
  while (E->Parent != nullptr && E->Parent != &Root && PartsInside(*E->Parent, Pair))
    E = E->Parent;
  return E;
}

// The rows a click finds E in: its box's, but a fraction bar's line and the gap between the
// numerator and the denominator, where a click on the thin line lands.
static std::pair<int32_t, int32_t> RowsOf(const TElement &E) {
  const TOperands Operands =
      IsFractionBar(E) && E.Parent != nullptr ? OperandsOf(*E.Parent) : TOperands{};
  if (Operands.Left == nullptr || Operands.Right == nullptr)
    return {E.Y, E.Y + E.Height};
  return {std::min(E.Y, Operands.Left->Y + Operands.Left->Height),
          std::max(E.Y + 1, Operands.Right->Y)};
}

static void InnermostAtPoint(const TElement &E, int32_t X, int32_t Y, const TElement *&Best,
                             int64_t &BestArea) {
  for (int32_t I = 0; I < E.Count; ++I) {
    const TElement &C = *E.Child(I);
    const auto [Top, Bottom] = RowsOf(C);
    const int64_t Area = int64_t{C.Width} * (Bottom - Top);
    const bool Holds = C.X <= X && X < C.X + C.Width && Top <= Y && Y < Bottom;
    if (Holds && !C.Span.Empty() && (Best == nullptr || Area <= BestArea)) {
      Best = &C;
      BestArea = Area;
    }
    InnermostAtPoint(C, X, Y, Best, BestArea);
  }
}

const TElement *ElementAtPoint(const TElement &Root, int32_t X, int32_t Y) {
  const TElement *Best = nullptr;
  int64_t BestArea = 0;
  InnermostAtPoint(Root, X, Y, Best, BestArea);
  return Best;
}

const TElement &WholeOf(const TElement &E) {
  const TElement *Parent = E.Parent;
  if (Parent == nullptr)
    return E;
  const bool Sign = E.Kind == ekSign || E.Kind == ekTimesSign;
  if (Sign && (Parent->Kind == ekBinary || Parent->Kind == ekUnary))
    return *Parent;
  if (Parent->Kind == ekCall && E.Kind != ekName)
    return *Parent; // the function's name or sign, or the argument list
  // A separator stands between two arguments, at an odd place of its list.
  if (Parent->Kind == ekArgList && Parent->IndexOf(&E) % 2 == 1 && Parent->Parent != nullptr)
    return *Parent->Parent;
  return E;
}

} // namespace zelmora
