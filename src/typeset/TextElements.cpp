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

// The size of the digit a number would start with.
TPlaceholderElement::TPlaceholderElement() : TNameElement("") {
  Width = TextWidth("0", ekNumber);
  Height = TextHeight("0", ekNumber);
}

void TPlaceholderElement::Done() { TNameElement::Done(); }

// Over the height of a digit's strokes rather than of the whole line, so that it reads as a box
// for a digit; a pixel in from the sides, so that neighbours never touch it.
void TPlaceholderElement::Draw() const {
  const int32_t Left = X + 1;
  const int32_t Right = X + Width - 2;
  const int32_t Top = Y + Height / 5;
  const int32_t Bottom = Y + Height - Height / 5 - 1;
  DrawLine(Left, Top, Right, Top);
  DrawLine(Right, Top, Right, Bottom);
  DrawLine(Right, Bottom, Left, Bottom);
  DrawLine(Left, Bottom, Left, Top);
}

bool IsPlaceholder(const TElement &E) {
  return E.Kind == ekName && E.Text.empty() && dynamic_cast<const TPlaceholderElement *>(&E);
}

TSeparatorElement::TSeparatorElement() {
  Text = ", ";
  MeasureOwnText(*this);
}

void TSeparatorElement::Done() { TElement::Done(); }

bool IsSeparator(const TElement &E) { return dynamic_cast<const TSeparatorElement *>(&E); }

} // namespace zelmora
