// TSignElement: the text of a sign, or the fraction bar.
#include "typeset/SignElement.h"

namespace zelmora {

void TSignElement::Done() { TElement::Done(); }

void TSignElement::DrawContent() const {
  if (IsFractionBar(*this))
    DrawHLine(X, Y, Width);
  else
    TElement::DrawContent();
}

bool IsFractionBar(const TElement &E) {
  return (E.Kind == ekSign || E.Kind == ekTimesSign) && E.Text.find('/') != std::string::npos;
}

} // namespace zelmora
