// The whole pipeline on one formula, with the translator's invariants and the tree's.
#ifndef ZELMORA_FUZZ_FORMULACHECK_H
#define ZELMORA_FUZZ_FORMULACHECK_H

#include <string_view>

namespace zelmora {

/// Translates \p Formula with the name tables as they are loaded and checks the translator's
/// invariants after each pass: Status within 0 to 14, ErrorPos 0 or within the normalised text
/// and the place after it, and 0 while Status is 0; after a non-fatal Translate, postfix that
/// passes the stack check. A second parser whose arrays hold junk, as a reused one does, must
/// give the same status, tokens and postfix. The faults of the translation lie in the text,
/// in order, with one fatal fault exactly while the status is fatal. Unless fatal, the trees
/// of that postfix are
/// checked on both roots (CheckTreesOfPostfix).
void CheckFormula(std::string_view Formula);

} // namespace zelmora

#endif
