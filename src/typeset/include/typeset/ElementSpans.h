// Element spans: where in the normalised formula text each element of a tree comes from, and
// the lookups from a text position, a pair of parentheses or a point to an element.
#ifndef ZELMORA_TYPESET_ELEMENTSPANS_H
#define ZELMORA_TYPESET_ELEMENTSPANS_H

#include "language/TokenMap.h"
#include "typeset/GrafRepr.h"

namespace zelmora {

/// Gives every group under \p Root its span, from its children's and \p Tokens, the tokens of
/// the translation whose postfix built the tree: the parentheses typed around a group are part
/// of it, an argument list also spans its call's parentheses, a separator its comma. Leaves
/// keep the spans the builder gave them; Root's own span stays empty.
void SpanGroups(TElement &Root, const TTokenMap &Tokens);

/// The smallest element under \p Root whose span holds \p Pos (the innermost of equal ones);
/// nil when none does.
[[nodiscard]] const TElement *ElementAt(const TElement &Root, int32_t Pos);

/// The element that the pair of parentheses opened by the token at \p Open encloses: from the
/// smallest element at the first token after it, the outermost ancestor whose parts all lie
/// between the two parentheses (a group the pair was typed around, or a call's argument list);
/// nil when \p Open is no "(" with a partner or the tree holds nothing there.
[[nodiscard]] const TElement *EnclosedElement(const TElement &Root, const TTokenMap &Tokens,
                                              int32_t Open);

/// The smallest element under \p Root (by area, the innermost of equal ones) whose box holds
/// the point (\p X, \p Y) and which has a span; nil when none does. A fraction bar is found
/// on its line and in the gap above and below it, not in the rest of its text box, which
/// overlaps the denominator. Any thread, on a tree no other thread changes.
[[nodiscard]] const TElement *ElementAtPoint(const TElement &Root, int32_t X, int32_t Y);

/// What a pick of \p E as a whole means, as a double click: the call, for the call itself and
/// its own parts (its name, the root sign, the bars of ABS, the raised 2 of SQR, its argument
/// list with the parentheses and separators); the operation, for its sign; otherwise E. Any
/// thread, on a tree no other thread changes.
[[nodiscard]] const TElement &WholeOf(const TElement &E);

} // namespace zelmora

#endif
