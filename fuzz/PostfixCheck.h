// The stack check of postfix output: whether every operator and call end finds its operands.
#ifndef ZELMORA_FUZZ_POSTFIXCHECK_H
#define ZELMORA_FUZZ_POSTFIXCHECK_H

#include "language/ItpTypes.h"

#include <span>
#include <string_view>

namespace zelmora {

/// Runs \p Items (the first item at index 0) on a stack of operands and open names, as the
/// tree builder consumes them, up to the first tkEnd item.
///
/// A number pushes an operand, a name opens a call, a sign takes one operand and a binary
/// operator two; a call end with count N takes N operands and then the name it closes, whose
/// count must be N as well. At the end exactly one operand must remain, or nothing at all when
/// the first item is the end. Returns an empty text when the postfix passes, otherwise what is
/// wrong with it (a bracket, an unknown kind, a missing operand or end item, ...).
[[nodiscard]] std::string_view CheckPostfix(std::span<const TPostfixItem> Items);

} // namespace zelmora

#endif
