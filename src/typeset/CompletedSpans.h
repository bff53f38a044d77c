// The spans of a tree built from a text completed for drawing: the elements whose closing
// parenthesis was added, and the spans moved from the completed text to the typed one.
// Private to the typesetting layer.
#ifndef ZELMORA_TYPESET_COMPLETEDSPANS_H
#define ZELMORA_TYPESET_COMPLETEDSPANS_H

#include "language/TextCompletion.h"
#include "typeset/GrafRepr.h"

#include <vector>

namespace zelmora {

/// The bracketed elements under \p Root whose span, in positions of \p Completion's text, ends
/// on an added ")": their closing parenthesis stands for one not typed yet.
[[nodiscard]] std::vector<const TElement *> AddedClosingsOf(const TElement &Root,
                                                            const TTextCompletion &Completion);

/// Every span under \p Root, in positions of \p Completion's text, made one of the typed
/// normalised text: from its first typed character to its last; a placeholder's (and a group's
/// that holds nothing typed) empty at its place, {P, P - 1} before the position P.
void SpansToTyped(TElement &Root, const TTextCompletion &Completion);

} // namespace zelmora

#endif
