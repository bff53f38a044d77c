// The ascii picture: each element kind on the cell grid, in the order the canvas element draws.
#include "render/AsciiPicture.h"

#include "language/ItpTypes.h"
#include "language/ItpUtils.h"
#include "render/CellGrid.h"
#include "typeset/FunctionNameElement.h"
#include "typeset/GDIRepr.h"
#include "typeset/SignElement.h"
#include "typeset/TextElements.h"

#include <cstdint>

namespace zelmora {

namespace {

constexpr int64_t HalfCell = TCellGrid::CellWidth / 2;

int64_t ColumnOf(int64_t X) { return TCellGrid::ColumnOf(X); }

class TPictureWalker {
public:
  explicit TPictureWalker(TCellGrid &Grid) : FGrid(Grid) {}

  // The opening parenthesis, the children or the element's own content, the closing one; an
  // element with neither children nor text shows nothing, its parentheses neither.
  void Walk(const TElement &E) {
    if (IsPlaceholder(E)) // a missing operand, as wide as a digit
      return FGrid.AddText(E.X, E.Y, std::string(1, PlaceholderChar));
    if (E.Count == 0 && E.Text.empty())
      return;
    if (E.Bracketed)
      OpeningParenthesis(E);
    if (E.Count == 0)
      Content(E);
    else
      for (int32_t I = 0; I < E.Count; ++I)
        Walk(*E.Child(I));
    if (E.Bracketed)
      ClosingParenthesis(E);
  }

private:
  // The root sign and the bars stand over the call that holds them, and need one.
  void Content(const TElement &E) {
    if (E.Kind == ekRoot) {
      if (E.Parent != nullptr)
        RootSign(RootSignPlace(E, *E.Parent));
    } else if (E.Kind == ekAbs) {
      if (E.Parent != nullptr)
        AbsBars(AbsBarsPlace(E, *E.Parent));
    } else if (IsFractionBar(E)) {
      FractionBar(E);
    } else {
      const int64_t Drop = E.Kind == ekTimesSign ? TimesSignDrop : 0;
      FGrid.AddText(E.X, int64_t{E.Y} + E.LineTop + Drop, LowerLatin(E.Text));
    }
  }

  // The bar over the sign's width: from the cell that holds the point half a cell inside its
  // left end to the one that holds the point half a cell inside its right end. A bar shorter
  // than half a cell does not show.
  void FractionBar(const TElement &Sign) {
    const int64_t End = int64_t{Sign.X} + Sign.Width;
    if (End - 1 - Sign.X >= HalfCell)
      FGrid.AddBar(Sign.Y, ColumnOf(Sign.X + HalfCell), ColumnOf(End - HalfCell), '-');
  }

  // One column of cells stands for the thick stroke and the long one: '|' down to a 'V' in the
  // lowest row, in the cell of the thick stroke's middle. The bar starts where the long stroke
  // meets it and ends in the cell that holds the point half a cell before its end.
  void RootSign(const TRootSignPlace &P) {
    FGrid.AddStroke(ColumnOf(int64_t{P.StrokeX} + 1), P.TopY, P.BottomY, 'V');
    const int64_t End = int64_t{P.BarEndX} + 1; // the end point included
    if (End - 1 - P.BarX >= HalfCell)
      FGrid.AddBar(P.TopY, ColumnOf(P.BarX), ColumnOf(End - HalfCell), '_');
  }

  // Each bar stands in the cell half a cell from its middle toward the argument, so that the
  // pair hugs what lies between them, also beside or inside another pair.
  void AbsBars(const TAbsBarsPlace &P) {
    FGrid.AddStroke(ColumnOf(int64_t{P.LeftX} + HalfCell), P.TopY, P.BottomY);
    FGrid.AddStroke(ColumnOf(int64_t{P.RightX} - HalfCell), P.TopY, P.BottomY);
  }

  // Each parenthesis stands in the cell of its room next to what it encloses.
  void OpeningParenthesis(const TElement &E) {
    const int64_t Room = E.LeftBracketWidth(E.LineTop, E.Height);
    FGrid.AddParenthesis(ColumnOf(E.X + Room - HalfCell), E.Y, int64_t{E.Y} + E.Height, true);
  }

  void ClosingParenthesis(const TElement &E) {
    const int64_t Room = E.RightBracketWidth(E.LineTop, E.Height);
    FGrid.AddParenthesis(ColumnOf(int64_t{E.X} + E.Width - Room + HalfCell), E.Y,
                         int64_t{E.Y} + E.Height, false);
  }

  TCellGrid &FGrid;
};

} // namespace

std::string AsciiPicture(const TElement &Root) {
  TCellGrid Grid;
  TPictureWalker(Grid).Walk(Root);
  return Grid.Print();
}

} // namespace zelmora
