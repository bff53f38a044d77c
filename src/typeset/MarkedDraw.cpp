// A tree drawn with marked elements: the marks and their ancestors are walked here, everything
// else draws itself.
#include "typeset/MarkedDraw.h"

#include <algorithm>

namespace zelmora {

static bool IsAncestorOf(const TElement &E, const TElement *Other) {
  for (const TElement *P = Other != nullptr ? Other->Parent : nullptr; P != nullptr; P = P->Parent)
    if (P == &E)
      return true;
  return false;
}

void DrawMarked(const TElement &E, std::span<const TElement *const> Marks, const TMarkCall &Mark) {
  const bool Marked = std::find(Marks.begin(), Marks.end(), &E) != Marks.end();
  if (Marked)
    Mark(E, true);
  if (std::none_of(Marks.begin(), Marks.end(),
                   [&E](const TElement *M) { return IsAncestorOf(E, M); })) {
    E.Draw();
  } else { // an ancestor has children: its parentheses around them, as its Draw would
    E.DrawOpening();
    for (int32_t I = 0; I < E.Count; ++I)
      DrawMarked(*E.Child(I), Marks, Mark);
    E.DrawClosing();
  }
  if (Marked)
    Mark(E, false);
}

} // namespace zelmora
