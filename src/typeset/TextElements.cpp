// The plain text leaves.
#include "typeset/TextElements.h"

#include "LeafMeasure.h"

namespace zelmora {

TNumberElement::TNumberElement(std::string_view S) {
  Kind = ekNumber;
  Text = S;
  MeasureOwnText(*this);
}

void TNumberElement::Done() { TElement::Done(); }

TNameElement::TNameElement(std::string_view S) {
  Kind = ekName;
  Text = S;
  MeasureOwnText(*this);
}

void TNameElement::Done() { TElement::Done(); }

TSeparatorElement::TSeparatorElement() {
  Text = ", ";
  MeasureOwnText(*this);
}

void TSeparatorElement::Done() { TElement::Done(); }

bool IsSeparator(const TElement &E) { return dynamic_cast<const TSeparatorElement *>(&E); }

} // namespace zelmora
