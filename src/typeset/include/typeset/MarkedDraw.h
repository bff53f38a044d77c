// Drawing a tree with some of its elements set apart, such as in another colour.
#ifndef ZELMORA_TYPESET_MARKEDDRAW_H
#define ZELMORA_TYPESET_MARKEDDRAW_H

#include "typeset/GrafRepr.h"

#include <functional>
#include <span>

namespace zelmora {

/// Called with true before a marked element's subtree is drawn and with false after it.
using TMarkCall = std::function<void(const TElement &Marked, bool On)>;

/// Draws \p E as its Draw does, calling \p Mark around the subtree of each element of \p Marks
/// (marks may nest; one outside E's tree, or nil, is never called).
void DrawMarked(const TElement &E, std::span<const TElement *const> Marks, const TMarkCall &Mark);

} // namespace zelmora

#endif
