// The ascii picture: a laid-out element tree shown on a grid of character cells.
//
// The tree is laid out on a TCellCanvas as the canvas element lays it out on any canvas. Each
// element then shows on the grid by what it stands for: a text in its cells, a fraction's bar,
// the root sign's stroke and bar, the bars of ABS, the parentheses of a bracketed box.
#ifndef ZELMORA_RENDER_ASCIIPICTURE_H
#define ZELMORA_RENDER_ASCIIPICTURE_H

#include <string>

namespace zelmora {

class TElement;

/// The picture of the tree under \p Root, which measures on a TCellCanvas (a TGDIRepr root over
/// one), as TCellGrid::Print prints it: empty when the tree shows nothing.
[[nodiscard]] std::string AsciiPicture(const TElement &Root);

} // namespace zelmora

#endif
