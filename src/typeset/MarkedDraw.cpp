// A tree drawn with marked elements: the marks and their ancestors are walked here, everything
// else draws itself.
#include "typeset/MarkedDraw.h"

#include "typeset/TextElements.h"

#include <algorithm>
#include <vector>

namespace zelmora {

// Draws an element tree while calling back around marked elements and around marked closing
// parentheses, so that colours can change for just those parts. TMarkedWalk descends only where a
// mark lies and leaves other subtrees to their own Draw. DrawPicture builds on it: it fills the
// highlight's box first, then draws the tree over it, switching ink for the fault, placeholders
// and added parentheses.
static bool IsAncestorOf(const TElement &E, const TElement *Other) {
  for (const TElement *P = Other != nullptr ? Other->Parent : nullptr; P != nullptr; P = P->Parent)
    if (P == &E)
      return true;
  return false;
}

namespace {

// The walk of one drawing: only marked elements and their ancestors are walked, every other
// subtree draws itself.
class TMarkedWalk {
public:
  TMarkedWalk(std::span<const TElement *const> Marks, const TMarkCall &Mark,
              std::span<const TElement *const> Closings, const TMarkCall &Closing)
      : FMarks(Marks), FMark(Mark), FClosings(Closings), FClosing(Closing) {}

  // The two calls of FMark enclose the element with its whole subtree, so marks nest: an inner
  // mark is switched off before the outer one.
  void Draw(const TElement &E) const {
    const bool Marked = Holds(FMarks, &E);
    if (Marked)
      FMark(E, true);
    const bool OwnClosing = Holds(FClosings, &E);
    if (!OwnClosing && !HoldsBelow(FMarks, E) && !HoldsBelow(FClosings, E)) {
      E.Draw();
    } else { // an ancestor has children: its parentheses around them, as its Draw would
      E.DrawOpening();
      for (int32_t I = 0; I < E.Count; ++I)
        Draw(*E.Child(I));
      // FClosing encloses only the closing parenthesis, within any FMark pair of the same element.
      if (OwnClosing)
        FClosing(E, true);
      E.DrawClosing();
      if (OwnClosing)
        FClosing(E, false);
    }
    if (Marked)
      FMark(E, false);
  }

private:
  std::span<const TElement *const> FMarks;
  // Both callbacks are held by reference and the lists as spans, so the caller's objects must
  // outlive the walk.
  const TMarkCall &FMark;
  std::span<const TElement *const> FClosings;
  const TMarkCall &FClosing;

  static bool Holds(std::span<const TElement *const> List, const TElement *E) {
    return std::find(List.begin(), List.end(), E) != List.end();
  }
  // An element does not count as below itself, so a marked leaf is drawn by its own Draw between
  // the two mark calls.
  static bool HoldsBelow(std::span<const TElement *const> List, const TElement &E) {
    return std::any_of(List.begin(), List.end(),
                       [&E](const TElement *M) { return IsAncestorOf(E, M); });
  }
};

void CollectPlaceholders(const TElement &E, std::vector<const TElement *> &Found) {
  if (IsPlaceholder(E))
    Found.push_back(&E);
  for (int32_t I = 0; I < E.Count; ++I)
    CollectPlaceholders(*E.Child(I), Found);
}

} // namespace

void DrawMarked(const TElement &E, std::span<const TElement *const> Marks, const TMarkCall &Mark) {
  // The list of closings is empty, so Mark in the last place is never called as a closing
  // callback.
  DrawMarked(E, Marks, Mark, {}, Mark);
}

void DrawMarked(const TElement &E, std::span<const TElement *const> Marks, const TMarkCall &Mark,
                std::span<const TElement *const> Closings, const TMarkCall &Closing) {
  TMarkedWalk(Marks, Mark, Closings, Closing).Draw(E);
}

static void SetInk(TCanvas &Canvas, TColor Color) {
  Canvas.SetPenColor(Color);
  Canvas.SetFontColor(Color);
}

void DrawPicture(const TElement &Root, TCanvas &Canvas, const TPictureMarks &Marks) {
  const TColor Brush = Canvas.BrushColor();
  if (const TElement *E = Marks.Highlight) {
    const TBrushStyle Style = Canvas.BrushStyle();
    Canvas.SetBrushStyle(bsSolid);
    Canvas.SetBrushColor(Marks.HighlightColor);
    // The pen outlines the rectangle, so it takes the highlight's colour too; SetInk below sets it
    // again for the drawing.
    Canvas.SetPenColor(Marks.HighlightColor);
    Canvas.Rectangle(E->X, E->Y, E->X + E->Width, E->Y + E->Height);
    Canvas.SetBrushStyle(Style);
    Canvas.SetBrushColor(Brush);
  }
  SetInk(Canvas, Marks.Ink);
  // Either pointer may be null: a null entry equals no element's address and has no ancestors. A
  // placeholder that is also the fault is listed twice, but Holds only asks whether it is present,
  // so its mark is called once.
  std::vector<const TElement *> Marked = {Marks.Highlight, Marks.Fault};
  CollectPlaceholders(Root, Marked);
  // The ink to go back to after an addition: the fault's colour inside the fault.
  TColor Ink = Marks.Ink;
  // Only the pen changes here; the font keeps its colour.
  const auto Added = [&](bool On) { Canvas.SetPenColor(On ? Marks.AddedColor : Ink); };
  DrawMarked(
      Root, Marked,
      [&](const TElement &E, bool On) {
        if (&E == Marks.Highlight)
          Canvas.SetBrushColor(On ? Marks.HighlightColor : Brush);
        // This must come before the placeholder test: for an element that is both, the added
        // colour then overrides the fault's pen on entry, and on leaving Added(false) reads the
        // Ink already set back.
        if (&E == Marks.Fault) {
          Ink = On ? Marks.FaultColor : Marks.Ink;
          SetInk(Canvas, Ink);
        }
        if (IsPlaceholder(E))
          Added(On);
      },
      Marks.AddedClosings, [&](const TElement &, bool On) { Added(On); });
}

} // namespace zelmora
