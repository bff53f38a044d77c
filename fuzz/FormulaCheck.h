// The whole pipeline on one formula, with the translator's invariants and the tree's.
#ifndef ZELMORA_FUZZ_FORMULACHECK_H
#define ZELMORA_FUZZ_FORMULACHECK_H

#include <string_view>

namespace zelmora {

/// Translates \p Formula with the name tables as they are loaded and checks the translator's
/// invariants: Status within 0 to 14, ErrorPos 0 or within the normalised text and the place
/// after it, postfix that passes the stack check after a non-fatal Translate. Unless fatal, it
/// builds the tree on a character-cell root and on a canvas root and checks each.
void CheckFormula(std::string_view Formula);

} // namespace zelmora

#endif
