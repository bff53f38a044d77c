// TProgram: a compiled formula, a flat list of steps over a stack of doubles, and what one
// evaluation of it reports.
//
// Compile (Compile.h) makes it once; Evaluate and EvaluateMany (Evaluate.h) run it as often as
// the host likes. The steps hold no names: variables are value slots, host functions are
// indexes into the program's call table.
#ifndef ZELMORA_EVAL_PROGRAM_H
#define ZELMORA_EVAL_PROGRAM_H

#include "eval/Bindings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zelmora {

/// Operations of a step. "Top" is the value on top of the stack, "below" the one under it.
enum TOpCode : uint8_t {
  opConst,    ///< Pushes Constant.
  opVar,      ///< Pushes the value of variable slot Slot.
  opNeg,      ///< Top = -top.
  opAbs,      ///< Top = |top|.
  opArctan,   ///< Top = arctan(top).
  opCos,      ///< Top = cos(top).
  opExp,      ///< Top = e to the power top.
  opFrac,     ///< Top = top - INT(top).
  opInt,      ///< Top = top truncated toward zero.
  opLn,       ///< Top = ln(top).
  opSin,      ///< Top = sin(top).
  opSqr,      ///< Top = top * top.
  opSqrt,     ///< Top = square root of top.
  opAdd,      ///< Pops top; top = below + top.
  opSub,      ///< Pops top; top = below - top.
  opMul,      ///< Pops top; top = below * top.
  opDiv,      ///< Pops top; top = below / top.
  opAddConst, ///< Top = top + Constant.
  opSubConst, ///< Top = top - Constant.
  opMulConst, ///< Top = top * Constant.
  opDivConst, ///< Top = top / Constant.
  opConstSub, ///< Top = Constant - top.
  opConstDiv, ///< Top = Constant / top.
  opAddVar,   ///< Top = top + variable Slot.
  opSubVar,   ///< Top = top - variable Slot.
  opMulVar,   ///< Top = top * variable Slot.
  opDivVar,   ///< Top = top / variable Slot.
  // A variable pushed and the one-operand step or the step with a constant on it, as one step:
  // each is opVar then the step of the same name without "Var".
  opVarNeg,
  opVarAbs,
  opVarArctan,
  opVarCos,
  opVarExp,
  opVarFrac,
  opVarInt,
  opVarLn,
  opVarSin,
  opVarSqr,
  opVarSqrt,
  opVarAddConst,
  opVarSubConst,
  opVarMulConst,
  opVarDivConst,
  opVarConstSub,
  opVarConstDiv,
  opVarSqrAddConst, ///< Pushes variable Slot squared plus Constant; Count: the square's item.
  opCall,           ///< Pops Count arguments (the top is the last) and pushes Calls[Slot] of them.
  opReturn,         ///< The last step: the top is the program's value.
};

/// Whether a step of \p Code pushes variable Slot before its operation (opVarNeg to
/// opVarSqrAddConst).
[[nodiscard]] constexpr bool PushesVariable(TOpCode Code) {
  return Code >= opVarNeg && Code <= opVarSqrAddConst;
}

/// Whether a step of \p Code reads variable Slot.
[[nodiscard]] constexpr bool ReadsVariable(TOpCode Code) {
  return Code == opVar || (Code >= opAddVar && Code <= opDivVar) || PushesVariable(Code);
}

/// One step. Elements are 1-based indexes of postfix items: the item whose value the step
/// gives (a name's own item for a call), so that a non-finite value can be traced to it.
struct TInstruction {
  TOpCode Code = opConst;
  uint8_t Element = 0; ///< The item this step computes.
  /// opXxxVar, opVarXxx: the variable's own item, checked before the operation. opConst: the first
  /// item that gave a non-finite value while the constant was folded, 0 when none did.
  uint8_t Operand = 0;
  uint8_t Count = 0;   ///< opCall: the arguments taken. opVarSqrAddConst: the square's item.
  int32_t Slot = 0;    ///< The variable slot, or the index into Calls.
  double Constant = 0; ///< opConst and the steps with a constant operand.
};

/// A step of Evaluate's first run, which only notes whether a value was not finite (a second
/// run then finds the step at fault). Function tells the run what to do: one operation, with
/// the data below, or two, the second with the next step's data, which the run then passes.
struct TUncheckedStep {
  uint16_t Function = 0;
  uint8_t Operand = 0; ///< As TInstruction's.
  int32_t Slot = 0;    ///< As TInstruction's.
  double Constant = 0; ///< As TInstruction's.
};

/// A host call that a program makes.
struct TCallTarget {
  THostFunction Call = nullptr;
  void *Context = nullptr;
};

/// What a postfix item of the compiled formula was, for a step's report.
struct TElementInfo {
  uint8_t Pos = 0;  ///< Its 1-based position in the normalised text; 0 for a call end.
  std::string Text; ///< Its text: the number, name or operator.
};

/// The deepest stack a program may use; Compile refuses deeper ones (no translation is).
inline constexpr int32_t MaxEvalStack = 64;

/// A compiled formula. It holds the host's function pointers and contexts, not the bindings
/// themselves: the bindings may go, the functions must stay callable.
struct TProgram {
  std::vector<TInstruction> Code; ///< Ends with opReturn once compiled; empty before.
  /// Code as Evaluate first runs it, made by Compile for a program without host calls: the
  /// same operations, a sum's or a product's operands maybe the other way round, which gives
  /// the same value while every value is finite. A program without them runs checked only.
  std::vector<TUncheckedStep> Unchecked;
  std::vector<TCallTarget> Calls;     ///< Indexed by the Slot of opCall steps.
  std::vector<TElementInfo> Elements; ///< Indexed by element, [0] unused.
  int32_t VariableCount = 0;          ///< Values an evaluation needs: the bound variables.
  int32_t StackDepth = 0;             ///< The most values on the stack at once.
};

/// The result of one evaluation.
struct TEvalResult {
  double Value = 0;
  /// Whether some step gave ±inf or NaN (a division by zero, a value outside a function's
  /// domain, a host value or call): the value may then be finite again, as in 1/(1/0).
  bool NonFinite = false;
  uint8_t Element = 0; ///< The first such step's postfix item (1-based); 0 when none.
  uint8_t Pos = 0;     ///< That item's position in the normalised text; 0 when none.
};

/// The result of an evaluation over many points.
struct TManyResult {
  bool Valid = false;    ///< False when the arguments did not fit: nothing was written.
  size_t NonFinite = 0;  ///< Points at which some step gave ±inf or NaN.
  size_t FirstPoint = 0; ///< The first such point; meaningful when NonFinite is not 0.
  uint8_t Element = 0;   ///< The first non-finite step at FirstPoint, as in TEvalResult.
  uint8_t Pos = 0;       ///< That item's position.
};

} // namespace zelmora

#endif
