// Checks of the element trees that one postfix array gives on both kinds of root.
#include "TreeChecks.h"

#include "ExportChecks.h"
#include "PostfixCheck.h"
#include "Require.h"

#include "platform/RecordingCanvas.h"
#include "typeset/FormulaLayout.h"

#include <cstdint>
#include <string>

namespace zelmora {

namespace {

// Runs before the other walks over a tree, which follow Child(I) without testing it for nil.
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

// Count is compared before the loop, so each index valid in A is valid in B too.
void CheckSameShape(const TElement &A, const TElement &B) {
  Require(A.Kind == B.Kind && A.Text == B.Text && A.Bracketed == B.Bracketed &&
              A.Priority == B.Priority && A.Count == B.Count,
          "the trees on the two roots differ in shape", A.Text);
  for (int32_t I = 0; I < A.Count; ++I)
    CheckSameShape(*A.Child(I), *B.Child(I));
}

// Links, placing, measuring and drawing are checked for any items, even malformed ones. The root's
// count and the sizes are held to only when the postfix passed CheckPostfix.
void CheckTree(TFormulaLayout &Layout, bool WellFormed, bool Empty) {
  const TElement &Root = Layout.Root();
  Require(BuildRoot == nullptr, "BuildRoot is left set after a build");
  Require(Root.Parent == nullptr, "the root has a parent");
  CheckLinks(Root);
  if (WellFormed) {
    Require(Root.Count == (Empty ? 0 : 1),
            Empty ? "an empty formula left elements" : "a formula left other than one element");
    CheckSizes(Root);
  }
  Layout.PlaceAtMargin();
  static_cast<void>(Layout.Extent()); // measured for the sanitizers, as the dialog measures
  Layout.Draw();
}

} // namespace

// With Completed, a text of length 4 may hold the empty span {5, 4}: 5 <= 4 + 1 and 4 <= 4. {6, 5}
// fails, as its Last lies past the text. Root's own span is not tested against the text, only used
// as the bound for its children.
void CheckSpans(const TElement &Root, int32_t TextLength, bool Completed) {
  for (int32_t I = 0; I < Root.Count; ++I) {
    const TElement &E = *Root.Child(I);
    Require(!E.Span.Empty() && E.Span.First <= E.Span.Last + (Completed ? 1 : 0) &&
                E.Span.Last <= TextLength,
            "an element's span is empty or outside the text", E.Text);
    Require(Root.Span.Empty() || // the root's own, which is no element of the formula
                (Root.Span.First <= E.Span.First && E.Span.Last <= Root.Span.Last),
            "an element's span reaches outside its parent's", E.Text);
    CheckSpans(E, TextLength, Completed);
  }
}

void CheckTreesOfPostfix(std::span<const TPostfixItem> Items,
                         const std::function<void(TFormulaLayout &Layout)> &Build) {
  const bool WellFormed = CheckPostfix(Items).empty();
  // WellFormed comes first because front() needs an item; an empty span has no end item, so
  // CheckPostfix fails it and front() is not reached.
  const bool Empty = WellFormed && Items.front().Kind == tkEnd;

  TFormulaLayout Cells(nullptr);
  Build(Cells);
  CheckTree(Cells, WellFormed, Empty);

  // Declared before the layout that points to it, so that it is destroyed after that layout.
  TRecordingCanvas Canvas;
  TFormulaLayout OnCanvas(&Canvas);
  Build(OnCanvas);
  CheckTree(OnCanvas, WellFormed, Empty);

  // Both trees have passed CheckLinks by now, so the two can be walked in step.
  CheckSameShape(Cells.Root(), OnCanvas.Root());
  // The items' texts, odd bytes and all, as the annotation.
  std::string Text;
  // Takes every item, those behind the first tkEnd included.
  for (const TPostfixItem &Item : Items)
    Text += Item.Text.View();
  CheckExports(Cells.Root(), OnCanvas.Root(), Text);
}

} // namespace zelmora
