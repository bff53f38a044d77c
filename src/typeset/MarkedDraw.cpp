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
    Canvas.SetPenColor(Marks.HighlightColor);
    Canvas.Rectangle(E->X, E->Y, E->X + E->Width, E->Y + E->Height);
    Canvas.SetBrushStyle(Style);
    Canvas.SetBrushColor(Brush);
  }
  SetInk(Canvas, Marks.Ink);
  const TElement *const Marked[] = {Marks.Highlight, Marks.Fault};
  DrawMarked(Root, Marked, [&](const TElement &E, bool On) {
    if (&E == Marks.Highlight)
      Canvas.SetBrushColor(On ? Marks.HighlightColor : Brush);
    if (&E == Marks.Fault)
      SetInk(Canvas, On ? Marks.FaultColor : Marks.Ink);
  });
}

} // namespace zelmora
