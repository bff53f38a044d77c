// TElement: the tree operations, moving, the extent, parentheses, drawing, and the forwarding
// of the measuring and drawing primitives up the tree.
#include "typeset/GrafRepr.h"

#include "language/ItpUtils.h"

#include <algorithm>
#include <climits>

namespace zelmora {

thread_local constinit TElement *BuildRoot = nullptr;

TElement::TElement() : TPtrList(4, 4) { Reset(); }

void TElement::Done() {
  TPtrList::Done();
  Text.clear();
}

// A nil item would leave a hole that every walk of the tree would have to test for, so it is
// not taken.
void TElement::Insert(void *Item) {
  if (Item == nullptr)
    return;
  static_cast<TElement *>(Item)->Parent = this;
  TPtrList::Insert(Item);
}

void TElement::DrawContent() const { DrawText(X, Y + LineTop, Text, Kind); }

void TElement::Draw() const {
  if (Count == 0 && Text.empty())
    return;
  DrawOpening();
  if (Count == 0)
    DrawContent();
  else
    for (int32_t I = 0; I < Count; ++I)
      Child(I)->Draw();
  DrawClosing();
}

void TElement::DrawOpening() const {
  if (Bracketed)
    DrawBracket(X, Y, Height, LineTop, true);
}

void TElement::DrawClosing() const {
  if (Bracketed) {
    const int32_t W = RightBracketWidth(LineTop, Height);
    DrawBracket(X + Width - W, Y, Height, LineTop, false);
  }
}

// The measuring primitives ask the parent; a loose element asks the root being built; the root
// being built itself, or any loose element while no tree is built, answers with the
// character-cell defaults.
template <class TAsk> static int32_t Measure(const TElement &E, TAsk Ask, int32_t Default) {
  if (E.Parent != nullptr)
    return Ask(*E.Parent);
  if (BuildRoot != nullptr && BuildRoot != &E)
    return Ask(*BuildRoot);
  return Default;
}

int32_t TElement::TextWidth(std::string_view S, int32_t StyleKind) const {
  return Measure(
      *this, [&](const TElement &To) { return To.TextWidth(S, StyleKind); },
      static_cast<int32_t>(std::min<size_t>(S.size(), INT32_MAX)));
}

int32_t TElement::TextHeight(std::string_view S, int32_t StyleKind) const {
  return Measure(
      *this, [&](const TElement &To) { return To.TextHeight(S, StyleKind); }, 1);
}

int32_t TElement::SpaceWidth() const {
  return Measure(
      *this, [](const TElement &To) { return To.SpaceWidth(); }, 1);
}

int32_t TElement::LeftBracketWidth(int32_t BoxLineTop, int32_t BoxHeight) const {
  return Measure(
      *this, [&](const TElement &To) { return To.LeftBracketWidth(BoxLineTop, BoxHeight); }, 1);
}

int32_t TElement::RightBracketWidth(int32_t BoxLineTop, int32_t BoxHeight) const {
  return Measure(
      *this, [&](const TElement &To) { return To.RightBracketWidth(BoxLineTop, BoxHeight); }, 1);
}

void TElement::DrawText(int32_t AtX, int32_t AtY, std::string_view S, int32_t StyleKind) const {
  if (Parent != nullptr)
    Parent->DrawText(AtX, AtY, S, StyleKind);
}

void TElement::DrawBracket(int32_t AtX, int32_t AtY, int32_t BoxHeight, int32_t BoxLineTop,
                           bool Left) const {
  if (Parent != nullptr)
    Parent->DrawBracket(AtX, AtY, BoxHeight, BoxLineTop, Left);
}

void TElement::DrawHLine(int32_t AtX, int32_t AtY, int32_t Length) const {
  if (Parent != nullptr)
    Parent->DrawHLine(AtX, AtY, Length);
}

void TElement::DrawLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) const {
  if (Parent != nullptr)
    Parent->DrawLine(X1, Y1, X2, Y2);
}

void TElement::Reset() {
  FreeAllItems();
  Parent = nullptr;
  X = Y = Height = Width = LineTop = 0;
  Bracketed = false;
  Priority = SavedPriority = 0;
  Kind = ekNumber;
  Text.clear();
  Span = {};
}

void TElement::Detach(int32_t Index) {
  if (TElement *E = Child(Index)) // out of range: the list's range error
    E->Parent = nullptr;
  DeleteAt(Index);
}

TElement *TElement::PopLast() {
  if (Count == 0)
    return nullptr;
  TElement *E = Child(Count - 1);
  Detach(Count - 1);
  return E;
}

void TElement::MoveBy(int32_t DX, int32_t DY) {
  X += DX;
  Y += DY;
  for (int32_t I = 0; I < Count; ++I)
    Child(I)->MoveBy(DX, DY);
}

void TElement::GetExtent(int32_t &Right, int32_t &Bottom) const {
  Right = X + Width;
  Bottom = Y + Height;
  for (int32_t I = 0; I < Count; ++I) {
    int32_t ChildRight = 0;
    int32_t ChildBottom = 0;
    Child(I)->GetExtent(ChildRight, ChildBottom);
    Right = Max(Right, ChildRight);
    Bottom = Max(Bottom, ChildBottom);
  }
}

// The opening parenthesis is measured also for an element without children, so that adding
// and removing the parentheses of a leaf changes its width by the same amount.
void TElement::SetBracketed(bool On) {
  if (On == Bracketed)
    return;
  Bracketed = On;
  const int32_t S = On ? 1 : -1;
  const int32_t L = LeftBracketWidth(LineTop, Height);
  for (int32_t I = 0; I < Count; ++I)
    Child(I)->MoveBy(S * L, 0);
  if (Count > 0 || !Text.empty())
    Width += S * (L + RightBracketWidth(LineTop, Height));
}

void TElement::Bracket() {
  if (Bracketed)
    return;
  SetBracketed(true);
  SavedPriority = Priority;
  Priority = 0;
}

void TElement::Unbracket() {
  SetBracketed(false);
  Priority = SavedPriority;
}

} // namespace zelmora
