// The element tree of a drawn formula: TElement, the element kind codes and BuildRoot.
//
// Every element is a box with an absolute position, a size and a text line. Measuring and
// drawing are virtual primitives that an element forwards up the tree; the root answers them
// (TGDIRepr on a canvas, or a plain TElement with character-cell defaults).
#ifndef ZELMORA_TYPESET_GRAFREPR_H
#define ZELMORA_TYPESET_GRAFREPR_H

#include "containers/Objects.h"
#include "language/TextSpan.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zelmora {

/// Element kind codes: the Kind field; the canvas element chooses font style from it.
enum : int32_t {
  ekNumber = 0,       ///< Number literal; also the argument separator ", ".
  ekSign = 1,         ///< Operator sign; also the fraction bar " / ".
  ekFunctionName = 2, ///< Name of a function written with an argument list.
  ekBinary = 3,       ///< Binary operation (group).
  ekUnary = 4,        ///< Unary operation (group).
  ekCall = 5,         ///< Function call or use of a name (group).
  ekArgList = 6,      ///< Argument list (group).
  ekName = 7,         ///< Name used without an argument list: a variable or a constant.
  ekSpace = 10,       ///< Not an element: the style in which SpaceWidth is measured.
  ekTimesSign = 11,   ///< The multiplication sign " * ".
  ekRoot = 12,        ///< The square-root sign of SQRT(X).
  ekSquare = 14,      ///< The raised "2" of SQR(X).
  ekAbs = 15,         ///< The bars of ABS(X).
};

/// A node of the formula tree: a TPtrList whose items are its child elements.
///
/// Ownership: an element owns its children; disposing of it (Dispose, or Done of an element
/// held by value) disposes of its whole subtree. Detach and PopLast hand a child back to the
/// caller. Coordinates are absolute: moving an element moves its whole subtree.
class TElement : public TPtrList {
public:
  TElement *Parent = nullptr; ///< The element whose child list holds this one; nil for a root.
  int32_t X = 0;              ///< Left edge, absolute, in device units.
  int32_t Y = 0;              ///< Top edge, absolute.
  int32_t Height = 0;
  int32_t Width = 0;
  int32_t LineTop = 0;       ///< From the top edge to the top of the main text line.
  bool Bracketed = false;    ///< Enclosed in parentheses.
  int32_t Priority = 0;      ///< Operator priority of an operation; 0 otherwise and bracketed.
  int32_t SavedPriority = 0; ///< The priority before the parentheses were added.
  int32_t Kind = ekNumber;   ///< Element kind code.
  std::string Text;          ///< The element's own text; empty for most groups.
  /// Where the element comes from: a leaf its token, a group its children with the
  /// parentheses typed around it (and a call its argument list's).
  TTextSpan Span;

  /// Init: 4 places, growing by 4, then Reset.
  TElement();

  // Virtual operations in their fixed order (Done, IndexOf, Insert, DisposeItem, SetCapacity
  // and ListError come from TPtrList).
  void Done() override;
  /// Makes \p Item (a TElement) the last child and sets its Parent.
  void Insert(void *Item) override;
  /// Draws the element's own text at (X, Y + LineTop).
  virtual void DrawContent() const;
  /// Draws the parentheses, then the content or the children in list order.
  virtual void Draw() const;
  /// Width of \p S in the style of the kind \p StyleKind.
  [[nodiscard]] virtual int32_t TextWidth(std::string_view S, int32_t StyleKind) const;
  /// Height of \p S in the style of the kind \p StyleKind.
  [[nodiscard]] virtual int32_t TextHeight(std::string_view S, int32_t StyleKind) const;
  /// Width of one blank.
  [[nodiscard]] virtual int32_t SpaceWidth() const;
  /// Room an opening parenthesis takes beside a box of \p BoxHeight.
  [[nodiscard]] virtual int32_t LeftBracketWidth(int32_t BoxLineTop, int32_t BoxHeight) const;
  /// Room a closing parenthesis takes beside a box of \p BoxHeight.
  [[nodiscard]] virtual int32_t RightBracketWidth(int32_t BoxLineTop, int32_t BoxHeight) const;
  /// Draws \p S with the top-left of its text cell at (AtX, AtY).
  virtual void DrawText(int32_t AtX, int32_t AtY, std::string_view S, int32_t StyleKind) const;
  /// Draws an opening (\p Left) or closing parenthesis whose room starts at AtX, over AtY ..
  /// AtY + BoxHeight.
  virtual void DrawBracket(int32_t AtX, int32_t AtY, int32_t BoxHeight, int32_t BoxLineTop,
                           bool Left) const;
  /// Draws a horizontal line from (AtX, AtY), \p Length units long.
  virtual void DrawHLine(int32_t AtX, int32_t AtY, int32_t Length) const;
  /// Draws a straight line between two points.
  virtual void DrawLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) const;
  /// The name of the element's class as it is declared ("TCallElement"): json's type.
  [[nodiscard]] virtual std::string_view ClassName() const { return "TElement"; }

  /// Disposes of all children and clears every field (Kind ekNumber, Text empty).
  void Reset();
  /// Removes the child at \p Index without disposing of it and clears its Parent; the caller
  /// owns it. An index out of range is the list's range error.
  void Detach(int32_t Index);
  /// Detaches and returns the last child; nil when there is none.
  [[nodiscard]] TElement *PopLast();
  /// Moves this element and its whole subtree by (DX, DY).
  void MoveBy(int32_t DX, int32_t DY);
  /// [out] the largest X + Width and Y + Height over this element and its subtree.
  void GetExtent(int32_t &Right, int32_t &Bottom) const;
  /// Adds or removes the parentheses: the box grows (shrinks) to the right by both of them
  /// and the children move by the opening one.
  void SetBracketed(bool On);
  /// Adds the parentheses once, saving Priority and setting it to 0.
  void Bracket();
  /// Removes the parentheses and restores Priority from SavedPriority.
  void Unbracket();
  /// The opening and the closing parenthesis that Draw draws around a bracketed element.
  void DrawOpening() const;
  void DrawClosing() const;

  /// The child at \p Index (the list's range error outside 0 .. Count - 1).
  [[nodiscard]] TElement *Child(int32_t Index) const { return static_cast<TElement *>(At(Index)); }
  /// The child at \p Index, or nil outside 0 .. Count - 1.
  [[nodiscard]] TElement *ChildOrNil(int32_t Index) const {
    return Index >= 0 && Index < Count ? Child(Index) : nullptr;
  }
};

/// The root of the tree being built on the calling thread, through which loose elements
/// measure; nil at all other times. Each thread has its own, so trees may be built on any
/// number of threads at once.
extern thread_local constinit TElement *BuildRoot;

/// Makes \p Root the calling thread's BuildRoot for one scope and the one before again (nil
/// outside any build) when the scope is left, an exception included: builds nest.
/// Thread: any; the object stays on the thread that made it.
class TBuildRootScope {
public:
  explicit TBuildRootScope(TElement *Root) : FOuter(BuildRoot) { BuildRoot = Root; }
  TBuildRootScope(const TBuildRootScope &) = delete;
  TBuildRootScope &operator=(const TBuildRootScope &) = delete;
  ~TBuildRootScope() { BuildRoot = FOuter; }

private:
  TElement *FOuter;
};

} // namespace zelmora

#endif
