// Drawing a tree with one of its elements set apart, such as in another colour.
#ifndef ZELMORA_TYPESET_MARKEDDRAW_H
#define ZELMORA_TYPESET_MARKEDDRAW_H

#include "typeset/GrafRepr.h"

#include <functional>

namespace zelmora {

/// Draws \p E as its Draw does, calling \p Mark(true) before the subtree of \p Marked is drawn
/// and \p Mark(false) after it; a \p Marked outside E's tree is never marked.
void DrawMarked(const TElement &E, const TElement &Marked, const std::function<void(bool)> &Mark);

} // namespace zelmora

#endif
