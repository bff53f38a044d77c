// Measuring a leaf's own text, shared by the leaf kinds and the builder's signs.
#ifndef ZELMORA_TYPESET_LEAFMEASURE_H
#define ZELMORA_TYPESET_LEAFMEASURE_H

#include "typeset/GrafRepr.h"

namespace zelmora {

/// Width and Height := the measures of the element's Text in its Kind.
inline void MeasureOwnText(TElement &E) {
  E.Width = E.TextWidth(E.Text, E.Kind);
  E.Height = E.TextHeight(E.Text, E.Kind);
}

} // namespace zelmora

#endif
