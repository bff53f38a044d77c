// Evaluate: each step is a small function that does its work and then calls the next step's
// function, with the top of the stack, the stack pointer and the state in registers. The
// calls are in tail position, so an optimising build jumps from step to step; an unoptimised
// one nests at most one frame per step, and a program has at most MaxItems steps.
#include "eval/Evaluate.h"

#include "Operations.h"

#include <array>
#include <limits>
#include <utility>

namespace zelmora {

namespace {

struct TRunState {
  const double *Values;
  const TCallTarget *Calls;
  uint8_t First = 0; ///< The first element that gave a non-finite value; 0 while none has.

  void Check(double Value, uint8_t Element) {
    if (!IsFiniteValue(Value)) [[unlikely]]
      First = First != 0 ? First : Element;
  }
};

using TStepFunction = double (*)(const TInstruction *Step, double Top, double *Below,
                                 TRunState &State);

template <TOpCode Code>
double RunStep(const TInstruction *Step, double Top, double *Below, TRunState &State);

template <size_t... Codes> constexpr auto StepTable(std::index_sequence<Codes...>) {
  return std::array<TStepFunction, sizeof...(Codes)>{&RunStep<static_cast<TOpCode>(Codes)>...};
}

/// The function of each operation, indexed by its code.
constexpr auto StepFunctions = StepTable(std::make_index_sequence<opReturn + 1>());

constexpr TOpCode Arithmetic(TOpCode Code, TOpCode First) {
  return static_cast<TOpCode>(opAdd + (Code - First));
}

template <TOpCode Code>
double RunStep(const TInstruction *Step, double Top, double *Below, TRunState &State) {
  if constexpr (Code == opReturn) {
    return Top;
  } else {
    if constexpr (Code == opConst) {
      *Below++ = Top;
      Top = Step->Constant;
      if (Step->Operand != 0) [[unlikely]]
        State.Check(std::numeric_limits<double>::quiet_NaN(), Step->Operand);
    } else if constexpr (Code == opVar) {
      *Below++ = Top;
      Top = State.Values[Step->Slot];
    } else if constexpr (Code >= opNeg && Code <= opSqrt) {
      Top = ApplyUnary(Code, Top);
    } else if constexpr (Code >= opAdd && Code <= opDiv) {
      --Below;
      Top = ApplyBinary(Code, *Below, Top);
    } else if constexpr (Code >= opAddConst && Code <= opDivConst) {
      Top = ApplyBinary(Arithmetic(Code, opAddConst), Top, Step->Constant);
    } else if constexpr (Code == opConstSub) {
      Top = Step->Constant - Top;
    } else if constexpr (Code == opConstDiv) {
      Top = Step->Constant / Top;
    } else if constexpr (Code >= opAddVar && Code <= opDivVar) {
      const double Operand = State.Values[Step->Slot];
      State.Check(Operand, Step->Operand);
      Top = ApplyBinary(Arithmetic(Code, opAddVar), Top, Operand);
    } else {
      static_assert(Code == opCall, "every operation has its step");
      *Below++ = Top;
      Below -= Step->Count;
      const TCallTarget &Target = State.Calls[Step->Slot];
      Top = Target.Call(Below, Step->Count, Target.Context);
    }
    if constexpr (Code != opConst)
      State.Check(Top, Step->Element);
    ++Step;
    return StepFunctions[Step->Code](Step, Top, Below, State);
  }
}

} // namespace

TEvalResult Evaluate(const TProgram &Program, std::span<const double> Values) {
  if (Program.Code.empty() || Program.Code.back().Code != opReturn ||
      Values.size() < static_cast<size_t>(Program.VariableCount))
    return {std::numeric_limits<double>::quiet_NaN(), true, 0, 0};
  double Stack[MaxEvalStack];
  TRunState State{Values.data(), Program.Calls.data()};
  const TInstruction *First = Program.Code.data();
  const double Value = StepFunctions[First->Code](First, 0, Stack, State);
  const uint8_t Pos = State.First != 0 ? Program.Elements[State.First].Pos : 0;
  return {Value, State.First != 0, State.First, Pos};
}

} // namespace zelmora
