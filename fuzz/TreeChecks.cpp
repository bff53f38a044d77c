// Checks of the element trees that one postfix array gives on both kinds of root.
#include "TreeChecks.h"

#include "PostfixCheck.h"
#include "Require.h"

#include "platform/RecordingCanvas.h"
#include "typeset/GDIRepr.h"
#include "typeset/GrafRepr.h"

#include <cstdint>

namespace zelmora {

namespace {

/// Calls Done on a root held by value on every way out, so its subtree is freed.
class TRootGuard {
public:
  explicit TRootGuard(TElement &Root) : FRoot(Root) {}
  TRootGuard(const TRootGuard &) = delete;
  TRootGuard &operator=(const TRootGuard &) = delete;
  ~TRootGuard() { FRoot.Done(); }

private:
  TElement &FRoot;
};

void CheckLinks(const TElement &Element) {
  for (int32_t I = 0; I < Element.Count; ++I) {
    const TElement *Child = Element.Child(I);
    Require(Child != nullptr, "a nil child");
    Require(Child->Parent == &Element, "a child's Parent is not the element that holds it");
    CheckLinks(*Child);
  }
}

void CheckSizes(const TElement &Element) {
  Require(Element.Width >= 0, "an element's width is negative", Element.Text);
  Require(Element.Height >= 0, "an element's height is negative", Element.Text);
  for (int32_t I = 0; I < Element.Count; ++I)
    CheckSizes(*Element.Child(I));
}

void CheckSameShape(const TElement &A, const TElement &B) {
  Require(A.Kind == B.Kind && A.Text == B.Text && A.Bracketed == B.Bracketed &&
              A.Priority == B.Priority && A.Count == B.Count,
          "the trees on the two roots differ in shape", A.Text);
  for (int32_t I = 0; I < A.Count; ++I)
    CheckSameShape(*A.Child(I), *B.Child(I));
}

void CheckTree(TElement &Root, bool WellFormed, bool Empty) {
  Require(BuildRoot == nullptr, "BuildRoot is left set after a build");
  Require(Root.Parent == nullptr, "the root has a parent");
  CheckLinks(Root);
  if (WellFormed) {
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

} // namespace

void CheckSpans(const TElement &Root, int32_t TextLength) {
  for (int32_t I = 0; I < Root.Count; ++I) {
    const TElement &E = *Root.Child(I);
    Require(!E.Span.Empty() && E.Span.First <= E.Span.Last && E.Span.Last <= TextLength,
            "an element's span is empty or outside the text", E.Text);
    Require(Root.Span.Empty() || // the root's own, which is no element of the formula
                (Root.Span.First <= E.Span.First && E.Span.Last <= Root.Span.Last),
            "an element's span reaches outside its parent's", E.Text);
    CheckSpans(E, TextLength);
  }
}

void CheckTreesOfPostfix(std::span<const TPostfixItem> Items,
                         const std::function<void(TElement &Root)> &Build) {
  const bool WellFormed = CheckPostfix(Items).empty();
  const bool Empty = WellFormed && Items.front().Kind == tkEnd;

  TElement CellRoot;
  const TRootGuard CellGuard(CellRoot);
  Build(CellRoot);
  CheckTree(CellRoot, WellFormed, Empty);

  TRecordingCanvas Canvas;
  TGDIRepr CanvasRoot(&Canvas);
  const TRootGuard CanvasGuard(CanvasRoot);
  Build(CanvasRoot);
  CheckTree(CanvasRoot, WellFormed, Empty);

  CheckSameShape(CellRoot, CanvasRoot);
}

} // namespace zelmora
