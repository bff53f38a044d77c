// A plain walk of postfix items on a stack of doubles: the reference the compiled programs
// are checked against, written without the compiler's tree, folding or fused steps.
#ifndef ZELMORA_FUZZ_POSTFIXWALK_H
#define ZELMORA_FUZZ_POSTFIXWALK_H

#include "eval/Bindings.h"
#include "language/ItpTypes.h"

#include <cstdint>
#include <span>

namespace zelmora {

struct TWalkResult {
  bool Ok = false; ///< False where Compile must refuse the postfix.
  double Value = 0;
  uint8_t First = 0; ///< The 1-based item that first gave ±inf or NaN; 0 when none did.
};

/// Walks \p Postfix (first item at index 0) to its tkEnd item with the names of \p Bindings
/// and \p Values by variable slot. Each number, variable, call and operation gives a value;
/// a "+" sign passes its operand on.
[[nodiscard]] TWalkResult WalkPostfix(std::span<const TPostfixItem> Postfix,
                                      const TBindings &Bindings, std::span<const double> Values);

/// Whether \p A and \p B are the same double bit for bit, or both NaN.
[[nodiscard]] bool SameValue(double A, double B);

} // namespace zelmora

#endif
