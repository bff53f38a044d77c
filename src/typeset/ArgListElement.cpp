// TArgListElement: lining the arguments up on one text line.
#include "typeset/ArgListElement.h"

#include "language/ItpUtils.h"
#include "typeset/TextElements.h"

#include <algorithm>

namespace zelmora {

TArgListElement::TArgListElement(int32_t N, TElement &Source) {
  Kind = ekArgList;
  N = std::min(N, Source.Count);
  const int32_t First = Source.Count - N;
  int32_t Bottom = 0;
  for (int32_t I = 0; I < N; ++I) {
    TElement *Argument = Source.Child(First);
    Source.Detach(First);
    Append(Argument, Bottom);
    if (I < N - 1) {
      auto *Separator = new TSeparatorElement;
      Separator->X = Width;
      Separator->Y = LineTop;
      Insert(Separator);
      Width += Separator->Width;
    }
  }
}

void TArgListElement::Done() { TElement::Done(); }

// The constructor's shape: the arguments at the even places, a separator between each two.
int32_t ArgumentCount(const TElement &List) {
  return List.Kind == ekArgList ? (List.Count + 1) / 2 : 0;
}

const TElement *ArgumentOf(const TElement &List, int32_t Index) {
  return Index >= 0 && Index < ArgumentCount(List) ? List.ChildOrNil(2 * Index) : nullptr;
}

// Places the argument after the others with its text line on the common one. An argument
// whose text line lies lower than the common one moves all earlier ones down; the list is
// as high as the lowest bottom edge, [in, out] Bottom, so that no argument sticks out.
void TArgListElement::Append(TElement *Argument, int32_t &Bottom) {
  if (Argument->LineTop > LineTop) {
    const int32_t Shift = Argument->LineTop - LineTop;
    MoveBy(0, Shift);
    Y = 0;
    Bottom += Shift;
    LineTop = Argument->LineTop;
  }
  Argument->MoveBy(Width, LineTop - Argument->LineTop);
  Bottom = Max(Bottom, LineTop - Argument->LineTop + Argument->Height);
  Height = Bottom;
  Insert(Argument);
  Width += Argument->Width;
}

} // namespace zelmora
