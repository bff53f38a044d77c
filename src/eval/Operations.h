// The arithmetic of the steps, shared by constant folding and evaluation, so that a folded
// constant is bit for bit what the step would have computed.
#ifndef ZELMORA_EVAL_OPERATIONS_H
#define ZELMORA_EVAL_OPERATIONS_H

#include "eval/Program.h"

#include <cassert>
#include <cmath>

namespace zelmora {

/// Whether \p Value is neither ±inf nor NaN.
[[nodiscard]] inline bool IsFiniteValue(double Value) { return std::isfinite(Value); }

// Internal to each file that includes them, so that the block kernels, each compiled for its
// own instruction set, share no copy of them (BlockKernel.h).
namespace {

/// The step that a step of \p Code does after pushing its variable (PushesVariable); \p Code
/// itself for any other.
[[nodiscard]] constexpr TOpCode UnfusedCode(TOpCode Code) {
  if (Code >= opVarNeg && Code <= opVarSqrt)
    return static_cast<TOpCode>(opNeg + (Code - opVarNeg));
  if (Code >= opVarAddConst && Code <= opVarConstDiv)
    return static_cast<TOpCode>(opAddConst + (Code - opVarAddConst));
  return Code;
}

/// Whether a step of \p Code calls a library function (SIN, COS, EXP, LN, ARCTAN, pushing a
/// variable first or not).
[[nodiscard]] constexpr bool CallsLibrary(TOpCode Code) {
  Code = UnfusedCode(Code);
  return Code == opArctan || Code == opCos || Code == opExp || Code == opLn || Code == opSin;
}

/// The step with the variable pushed first of \p Code, a one-operand step or one with a
/// constant operand.
[[nodiscard]] constexpr TOpCode FusedCode(TOpCode Code) {
  if (Code >= opNeg && Code <= opSqrt)
    return static_cast<TOpCode>(opVarNeg + (Code - opNeg));
  return static_cast<TOpCode>(opVarAddConst + (Code - opAddConst));
}

} // namespace

/// The one-operand step \p Code (opNeg to opSqrt) on \p X.
[[nodiscard, gnu::always_inline]] inline double ApplyUnary(TOpCode Code, double X) {
  switch (Code) {
  case opNeg:
    return -X;
  case opAbs:
    return std::fabs(X);
  case opArctan:
    return std::atan(X);
  case opCos:
    return std::cos(X);
  case opExp:
    return std::exp(X);
  case opFrac:
    return X - std::trunc(X);
  case opInt:
    return std::trunc(X);
  case opLn:
    return std::log(X);
  case opSin:
    return std::sin(X);
  case opSqr:
    return X * X;
  case opSqrt:
    return std::sqrt(X);
  default:
    assert(false && "not a one-operand step");
    return X;
  }
}

/// The two-operand step \p Code (opAdd to opDiv) on \p Left and \p Right.
[[nodiscard, gnu::always_inline]] inline double ApplyBinary(TOpCode Code, double Left,
                                                            double Right) {
  switch (Code) {
  case opAdd:
    return Left + Right;
  case opSub:
    return Left - Right;
  case opMul:
    return Left * Right;
  case opDiv:
    return Left / Right;
  default:
    assert(false && "not a two-operand step");
    return Left;
  }
}

} // namespace zelmora

#endif
