// TFormulaLayout: the element tree of one formula on a canvas, placed at a margin, measured and
// drawn.
//
// The dialog's paint box, the renderer, the benchmarks, the fuzzers and the tests all lay a
// formula out through this one class, so that each of them shows the tree the others show.
//
// Threads: any, layouts on several threads at once; one layout is used by one thread at a time.
// A canvas root styles texts by the SyntaxHighlight in force on the drawing thread.
#ifndef ZELMORA_TYPESET_FORMULALAYOUT_H
#define ZELMORA_TYPESET_FORMULALAYOUT_H

#include "language/ItpTypes.h"
#include "typeset/GrafRepr.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zelmora {

class TCanvas;
class TExprParser;
class TTokenMap;
struct TTextCompletion;

/// The room the paint box leaves left of and above a formula: the tree is moved by it.
inline constexpr int32_t FormulaMargin = 4;

/// The largest right edge and the largest bottom edge over a tree.
struct TExtent {
  int32_t Right = 0;
  int32_t Bottom = 0;
};

/// A root and the tree built under it. It owns the tree, which it keeps from one build to the
/// next: a build that is not made leaves the tree before it.
class TFormulaLayout {
public:
  /// A root that measures and draws on \p Canvas (a TGDIRepr; the canvas is not owned); with
  /// nil, a plain TElement root with the character-cell defaults.
  explicit TFormulaLayout(TCanvas *Canvas);
  TFormulaLayout(const TFormulaLayout &) = delete;
  TFormulaLayout &operator=(const TFormulaLayout &) = delete;
  ~TFormulaLayout();

  /// Clears the root (Reset, which leaves a canvas element its canvas), then, unless \p Parser's
  /// status is fatal, builds the tree of its postfix under it (BuildTree).
  void Build(const TExprParser &Parser);
  /// Build with \p Tokens, \p Parser's TTokenMap, made already by a caller that needs it too.
  void Build(const TExprParser &Parser, const TTokenMap &Tokens);
  /// Clears the root as Build does, then builds the tree of \p Items (the first item at index
  /// 0) under it.
  void Build(std::span<const TPostfixItem> Items);
  /// Clears the root as Build does, then builds the tree of \p Completion, a text completed for
  /// drawing (language/TextCompletion.h), from the translation it keeps: each placeholder a
  /// TPlaceholderElement, the spans in positions of the typed normalised text (a placeholder's
  /// empty at its place, {P, P - 1}), and AddedClosings the elements whose closing parenthesis was
  /// added.
  void Build(const TTextCompletion &Completion);
  /// The elements of the tree whose closing parenthesis stands for one the completion added;
  /// empty after every other build. Valid until the next build.
  [[nodiscard]] std::span<const TElement *const> AddedClosings() const { return FAddedClosings; }
  /// Clears the root as Build does, leaving no tree.
  void Clear();
  /// Moves the whole tree by \p Margin to the right and down.
  void PlaceAtMargin(int32_t Margin = FormulaMargin);
  /// The tree's extent (GetExtent), with no minimum.
  [[nodiscard]] TExtent Extent() const;
  /// The extent of the picture of a tree placed at \p Margin: the tree's extent and the margin
  /// beyond it, so that the picture has the margin on every side.
  [[nodiscard]] TExtent PictureExtent(int32_t Margin = FormulaMargin) const;
  /// Draws the tree on the canvas as it stands.
  void Draw() const;

  /// The root: the formula's element is its child, when the build made one.
  [[nodiscard]] const TElement &Root() const { return *FRoot; }

private:
  TOwned<TElement> FRoot;
  std::vector<const TElement *> FAddedClosings;
};

} // namespace zelmora

#endif
