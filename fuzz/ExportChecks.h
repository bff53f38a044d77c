// Checks of the exporters on the trees a fuzz input gives.
#ifndef ZELMORA_FUZZ_EXPORTCHECKS_H
#define ZELMORA_FUZZ_EXPORTCHECKS_H

#include <string_view>

namespace zelmora {

class TElement;

/// The LaTeX, MathML (with \p Text as its annotation) and speech of the trees under \p Cells
/// and \p OnCanvas, which have the same shape, are the same, since the exporters read no
/// geometry; all three are empty when the roots hold no element. MathML is printable ASCII
/// with its tags nested and no "&" but that of a reference; LaTeX and speech are UTF-8
/// without a control character.
void CheckExports(const TElement &Cells, const TElement &OnCanvas, std::string_view Text);

} // namespace zelmora

#endif
