// Which two steps Evaluate's unchecked run does as one: a step, and after it a step that works
// on its value alone or on it and the value below. Such pairs are most of a formula's steps
// (an operand then its operator, a root of a root, the last step and the return), and each
// pair is one dispatch less.
#ifndef ZELMORA_EVAL_STEPPAIRS_H
#define ZELMORA_EVAL_STEPPAIRS_H

#include "eval/Program.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace zelmora {

/// The steps that may follow in a pair.
inline constexpr std::array<TOpCode, 15> SecondSteps = {
    opNeg,      opAbs,      opSqr,      opSqrt,     opAdd,      opSub,      opMul,   opDiv,
    opAddConst, opSubConst, opMulConst, opDivConst, opConstSub, opConstDiv, opReturn};

inline constexpr size_t OpCodeCount = opReturn + 1;

/// The functions of the unchecked run: for each step alone, then for each second step.
inline constexpr size_t UncheckedFunctionCount = OpCodeCount * (SecondSteps.size() + 1);

/// Whether a step of \p Code may come first in a pair. A pushed constant or variable never has
/// a second step: Compile has made that one step already.
[[nodiscard]] constexpr bool LeadsPair(TOpCode Code) {
  return Code != opConst && Code != opVar && Code != opCall && Code != opReturn;
}

/// For each code, 1 + its index in SecondSteps; 0 when it is not there.
inline constexpr std::array<uint8_t, OpCodeCount> SecondIndexes = [] {
  std::array<uint8_t, OpCodeCount> Indexes{};
  for (size_t I = 0; I < SecondSteps.size(); ++I)
    Indexes[SecondSteps[I]] = static_cast<uint8_t>(I + 1);
  return Indexes;
}();

/// The unchecked function of \p First followed by the second step whose SecondIndexes entry
/// is \p Second (0: none).
[[nodiscard]] constexpr uint16_t UncheckedFunction(TOpCode First, size_t Second) {
  return static_cast<uint16_t>(First + OpCodeCount * Second);
}

/// \p Code as the unchecked run does it: each pair found from the left as one step.
[[nodiscard]] inline std::vector<TUncheckedStep> PairedSteps(std::span<const TInstruction> Code) {
  std::vector<TUncheckedStep> Steps;
  Steps.reserve(Code.size());
  for (const TInstruction &Step : Code)
    Steps.push_back({UncheckedFunction(Step.Code, 0), Step.Operand, Step.Slot, Step.Constant});
  for (size_t I = 0; I + 1 < Code.size(); ++I) {
    const size_t Second = SecondIndexes[Code[I + 1].Code];
    if (LeadsPair(Code[I].Code) && Second != 0) {
      Steps[I].Function = UncheckedFunction(Code[I].Code, Second);
      ++I; // done with the step before it
    }
  }
  return Steps;
}

} // namespace zelmora

#endif
