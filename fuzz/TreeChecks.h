// Checks of a built element tree, and the guard that frees a root held by value.
#ifndef ZELMORA_FUZZ_TREECHECKS_H
#define ZELMORA_FUZZ_TREECHECKS_H

#include "language/ItpTypes.h"
#include "typeset/GrafRepr.h"

#include <span>

namespace zelmora {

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

/// Checks the tree the builder just left under \p Root from \p Items (the first item at index
/// 0), then moves it by (4, 4), takes its extent and draws it, as the dialog does.
///
/// Always: BuildRoot is nil, and every element's Parent is the element that holds it. When the
/// items pass the stack check besides: one element under Root (none when the first item is
/// the end), and every width and height at least 0.
void CheckBuiltTree(TElement &Root, std::span<const TPostfixItem> Items);

} // namespace zelmora

#endif
