// Drawing a tree with some of its elements set apart, such as in another colour.
#ifndef ZELMORA_TYPESET_MARKEDDRAW_H
#define ZELMORA_TYPESET_MARKEDDRAW_H

#include "platform/Canvas.h"
#include "typeset/GrafRepr.h"

#include <functional>
#include <span>

namespace zelmora {

/// Called with true before a marked element's subtree (or closing parenthesis) is drawn and with
/// false after it.
using TMarkCall = std::function<void(const TElement &Marked, bool On)>;

/// Draws \p E as its Draw does, calling \p Mark around the subtree of each element of \p Marks
/// (marks may nest; one outside E's tree, or nil, is never called).
void DrawMarked(const TElement &E, std::span<const TElement *const> Marks, const TMarkCall &Mark);
/// DrawMarked, and \p Closing is called around the closing parenthesis of each element of
/// \p Closings.
void DrawMarked(const TElement &E, std::span<const TElement *const> Marks, const TMarkCall &Mark,
                std::span<const TElement *const> Closings, const TMarkCall &Closing);

/// What a drawing of a formula points at, and its colours.
struct TPictureMarks {
  TColor Ink = clBlack;                ///< Text and lines of everything not marked otherwise.
  const TElement *Highlight = nullptr; ///< Gets a box of HighlightColor behind it.
  TColor HighlightColor = clWhite;
  const TElement *Fault = nullptr; ///< Drawn in FaultColor.
  TColor FaultColor = clBlack;
  /// What a completion added, drawn in AddedColor: every placeholder of the tree, and the
  /// closing parenthesis of each of these elements (TFormulaLayout::AddedClosings).
  std::span<const TElement *const> AddedClosings;
  TColor AddedColor = clGray;
};

/// Draws \p Root's tree on \p Canvas, which its elements draw on, with \p Marks: the highlight
/// box first, then the tree in the ink with the fault's subtree in its colour and what a
/// completion added in its own. While the
/// highlighted subtree is drawn the brush has the highlight's colour, so that text drawn with
/// an opaque background keeps the box's colour; the brush is given back afterwards.
void DrawPicture(const TElement &Root, TCanvas &Canvas, const TPictureMarks &Marks);

} // namespace zelmora

#endif
