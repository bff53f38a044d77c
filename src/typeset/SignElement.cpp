// TSignElement: the text of a sign, or the fraction bar.
#include "typeset/SignElement.h"

namespace zelmora {

void TSignElement::Done() { TElement::Done(); }

void TSignElement::DrawContent() const {
  if (Text.find('/') != std::string::npos)
    DrawHLine(X, Y, Width);
  else
    TElement::DrawContent();
}

} // namespace zelmora
