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

/// The one-operand step \p Code (opNeg to opSqrt) on \p X.
[[nodiscard]] inline double ApplyUnary(TOpCode Code, double X) {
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
[[nodiscard]] inline double ApplyBinary(TOpCode Code, double Left, double Right) {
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
