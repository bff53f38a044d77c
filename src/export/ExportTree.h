// What the exporters share: the traversal of the laid-out element tree, one call per element
// kind. Private to the export layer.
//
// The exporters (LaTeX, MathML, speech) read the tree the builder made, never the formula text,
// so that what leaves the program is what the paint box draws: the same parentheses, fractions
// and signs. They read the kinds and texts only, not the geometry, and the shape of each group
// from its element class (CallPartsOf, OperandsOf, ArgumentOf).
#ifndef ZELMORA_EXPORT_EXPORTTREE_H
#define ZELMORA_EXPORT_EXPORTTREE_H

#include "typeset/CallElement.h"
#include "typeset/GrafRepr.h"
#include "typeset/OperationElement.h"
#include "typeset/TextElements.h"

#include <string_view>

namespace zelmora {

/// The operator a sign element shows: its text without the blanks around it.
[[nodiscard]] std::string_view OperatorOfSign(const TElement &Sign);

/// Calls the member of \p Walker for the kind of \p E: Number, Separator, Name, Placeholder (a
/// missing operand of a text completed for drawing), FunctionName
/// (a function name, root sign, bars or raised 2 outside a call, which the builder never
/// leaves), Sign, Operation (binary and unary), Call, ArgList, or Other for a code that is no
/// element kind. Parentheses are the walker's own business, from E.Bracketed.
template <class TWalker> void VisitKind(const TElement &E, TWalker &Walker) {
  switch (E.Kind) {
  case ekNumber:
    return IsSeparator(E) ? Walker.Separator(E) : Walker.Number(E);
  case ekName:
    return IsPlaceholder(E) ? Walker.Placeholder(E) : Walker.Name(E);
  case ekFunctionName:
  case ekRoot:
  case ekSquare:
  case ekAbs:
    return Walker.FunctionName(E);
  case ekSign:
  case ekTimesSign:
    return Walker.Sign(E);
  case ekBinary:
  case ekUnary:
    return Walker.Operation(E, OperandsOf(E));
  case ekCall:
    return Walker.Call(E, CallPartsOf(E));
  case ekArgList:
    return Walker.ArgList(E);
  default: // ekSpace and the unused codes: no element of the builder carries them
    return Walker.Other(E);
  }
}

} // namespace zelmora

#endif
