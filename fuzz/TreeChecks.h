// Checks of the element trees that one postfix array gives on both kinds of root.
#ifndef ZELMORA_FUZZ_TREECHECKS_H
#define ZELMORA_FUZZ_TREECHECKS_H

#include "language/ItpTypes.h"

#include <cstdint>
#include <functional>
#include <span>

namespace zelmora {

class TElement;
class TFormulaLayout;

/// Builds with \p Build the tree of \p Items (the first item at index 0) in a layout on
/// character cells and in one on a recording canvas; places each at the margin, takes its
/// extent and draws it, as the dialog does; frees both.
///
/// Always: BuildRoot is nil after each build, every element's Parent is the element that holds
/// it, and both trees have the same shape (kinds, texts, parentheses, priorities and children),
/// since metrics decide positions only; so are their exports (see CheckExports). When the items
/// pass the stack check besides: one element under each root (none when the first item is the end),
/// no width or height below 0.
void CheckTreesOfPostfix(std::span<const TPostfixItem> Items,
                         const std::function<void(TFormulaLayout &Layout)> &Build);

/// Every element under \p Root has a span within 1 .. \p TextLength, inside its parent's. With
/// \p Completed (the tree of a text completed for drawing) a span may also be empty at its
/// place, {P, P - 1}, as a placeholder's is, up to one past the text.
void CheckSpans(const TElement &Root, int32_t TextLength, bool Completed = false);

} // namespace zelmora

#endif
