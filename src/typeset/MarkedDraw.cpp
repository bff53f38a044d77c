// A tree drawn with one element marked: only the ancestors of the marked element are walked
// here, everything else draws itself.
#include "typeset/MarkedDraw.h"

namespace zelmora {

static bool IsAncestorOf(const TElement &E, const TElement &Other) {
  for (const TElement *P = Other.Parent; P != nullptr; P = P->Parent)
    if (P == &E)
      return true;
  return false;
}

void DrawMarked(const TElement &E, const TElement &Marked, const std::function<void(bool)> &Mark) {
  if (&E == &Marked) {
    Mark(true);
    E.Draw();
    Mark(false);
    return;
  }
  if (!IsAncestorOf(E, Marked)) {
    E.Draw();
    return;
  }
  // An ancestor has children: its parentheses around them, as its Draw would.
  E.DrawOpening();
  for (int32_t I = 0; I < E.Count; ++I)
    DrawMarked(*E.Child(I), Marked, Mark);
  E.DrawClosing();
}

} // namespace zelmora
