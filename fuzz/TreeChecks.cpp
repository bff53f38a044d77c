// Checks of a built element tree.
#include "TreeChecks.h"

#include "PostfixCheck.h"
#include "Require.h"

#include <cstdint>

namespace zelmora {

namespace {

void CheckLinks(const TElement &Element) {
  for (int32_t I = 0; I < Element.Count; ++I) {
    const TElement *Child = Element.Child(I);
    Require(Child != nullptr, "a nil child");
    Require(Child->Parent == &Element, "a child's Parent is not the element that holds it");
    CheckLinks(*Child);
  }
}

void CheckSizes(const TElement &Element) {
  Require(Element.Width >= 0, "an element's width is negative");
  Require(Element.Height >= 0, "an element's height is negative");
  for (int32_t I = 0; I < Element.Count; ++I)
    CheckSizes(*Element.Child(I));
}

} // namespace

void CheckBuiltTree(TElement &Root, std::span<const TPostfixItem> Items) {
  Require(BuildRoot == nullptr, "BuildRoot is left set after a build");
  Require(Root.Parent == nullptr, "the root has a parent");
  CheckLinks(Root);
  if (CheckPostfix(Items).empty()) {
    const bool Empty = Items.front().Kind == tkEnd;
    Require(Root.Count == (Empty ? 0 : 1),
            Empty ? "an empty formula left elements" : "a formula left other than one element");
    CheckSizes(Root);
  }
  Root.MoveBy(4, 4);
  int32_t Right = 0;
  int32_t Bottom = 0;
  Root.GetExtent(Right, Bottom);
  Root.Draw();
}

} // namespace zelmora
