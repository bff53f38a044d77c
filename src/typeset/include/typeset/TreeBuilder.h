// The tree builder: the translator's postfix output to a laid-out element tree.
//
// Threads: any, trees on several threads at once (BuildRoot is the calling thread's); one tree
// is built by one thread at a time.
#ifndef ZELMORA_TYPESET_TREEBUILDER_H
#define ZELMORA_TYPESET_TREEBUILDER_H

#include "language/ItpTypes.h"

#include <span>

namespace zelmora {

class TElement;

/// Appends the elements of the formula in \p Items (postfix item 1 first) to \p Root's
/// children and returns Root; Root's own children are the operand stack. The walk stops at the
/// first tkEnd item or at the end of the span. Items it cannot build (an operator or a call end
/// short of operands, a call end with no name before its arguments, a kind byte it does not
/// know) are skipped; every element made stays in the tree. BuildRoot is Root during the walk
/// and nil afterwards. A nil Root gives nil.
/// TExprParser::BuildTree (declared with the translator, defined beside this) calls it on the
/// parser's Postfix.
TElement *BuildElementTree(TElement *Root, std::span<const TPostfixItem> Items);

} // namespace zelmora

#endif
