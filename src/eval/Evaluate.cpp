// Evaluate: each step is a small function that does its work and then calls the next step's
// function, with the top of the stack, the stack pointer and the state in registers. The
// calls are in tail position, so an optimising build jumps from step to step; an unoptimised
// one nests at most one frame per step, and a program has at most MaxItems steps. The
// unchecked run below does most steps in pairs (StepPairs.h): its cost is mostly the jumps.
//
// A program without host calls first runs unchecked. A value that is not finite stays so
// through every later step but a few: a division by it (x / inf is 0), EXP of it (EXP(-inf)
// is 0) and ARCTAN of it. So the unchecked run looks only at the operands of those and at the
// result: it adds Value - Value, 0 for a finite value and NaN for ±inf and NaN, to one
// register, without a branch. Only when that ends as NaN does the program run again, checked,
// to find the first step at fault: the values are the same, as no step has side effects. A
// program with host calls runs checked once, so that no host function is called twice.
#include "eval/Evaluate.h"

#include "Operations.h"
#include "StepPairs.h"

#include <array>
#include <limits>
#include <tuple>
#include <type_traits>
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

/// A run's value and, unchecked, its flags: NaN when some step's value was not finite.
struct TRun {
  double Value;
  double Flags;
};

/// The instructions a run steps through: the program's own when checked, its unchecked steps
/// (TProgram::Unchecked) otherwise.
template <bool Checked> using TStepOf = std::conditional_t<Checked, TInstruction, TUncheckedStep>;

template <bool Checked> struct TStepTable;

/// One step; \p Flags gathers the unchecked run's values. The variables' values and the table
/// of steps travel in registers, so that a step reads a variable and finds the next step's
/// function with one load each.
template <bool Checked>
using TStepFunction = TRun (*)(const TStepOf<Checked> *Step, double Top, double Flags,
                               double *Below, const double *Values,
                               const TStepTable<Checked> *Table, TRunState *State);

/// The function of each step, indexed by its code when checked and by its Function when not.
template <bool Checked> struct TStepTable {
  std::array<TStepFunction<Checked>, Checked ? OpCodeCount : UncheckedFunctionCount> Functions;
};

template <bool Checked, TOpCode... Codes>
TRun RunSteps(const TStepOf<Checked> *Step, double Top, double Flags, double *Below,
              const double *Values, const TStepTable<Checked> *Table, TRunState *State);

/// The function at \p Index of the unchecked table: a step alone, or a pair (StepPairs.h).
template <size_t Index> constexpr TStepFunction<false> UncheckedAt() {
  constexpr auto First = static_cast<TOpCode>(Index % OpCodeCount);
  constexpr size_t Second = Index / OpCodeCount;
  if constexpr (Second == 0 || !LeadsPair(First))
    return &RunSteps<false, First>;
  else
    return &RunSteps<false, First, SecondSteps[Second - 1]>;
}

template <bool Checked, size_t... Indexes>
constexpr TStepTable<Checked> StepTable(std::index_sequence<Indexes...>) {
  if constexpr (Checked)
    return {{&RunSteps<true, static_cast<TOpCode>(Indexes)>...}};
  else
    return {{UncheckedAt<Indexes>()...}};
}

/// The steps checked and unchecked.
template <bool Checked>
constexpr TStepTable<Checked> StepFunctions = StepTable<Checked>(
    std::make_index_sequence<std::tuple_size_v<decltype(TStepTable<Checked>::Functions)>>());

constexpr TOpCode Arithmetic(TOpCode Code, TOpCode First) {
  return static_cast<TOpCode>(opAdd + (Code - First));
}

/// A one-operand step, or one with a constant operand, on \p Top.
template <TOpCode Code, typename TStep> double OnTop(const TStep &Step, double Top) {
  if constexpr (Code >= opNeg && Code <= opSqrt)
    return ApplyUnary(Code, Top);
  else if constexpr (Code == opConstSub)
    return Step.Constant - Top;
  else if constexpr (Code == opConstDiv)
    return Step.Constant / Top;
  else
    return ApplyBinary(Arithmetic(Code, opAddConst), Top, Step.Constant);
}

/// \p Flags plus 0 for a finite \p Value, plus NaN for ±inf and NaN: NaN from then on.
double FlagOf(double Flags, double Value) { return Flags + (Value - Value); }

/// Whether a step of \p Code may give ±inf or NaN from finite operands. The others need no
/// look at their value: where it is not finite, an operand was, and that was seen before.
constexpr bool MayLeaveFinite(TOpCode Code) {
  Code = UnfusedCode(Code);
  return Code != opNeg && Code != opAbs && Code != opArctan && Code != opCos && Code != opFrac &&
         Code != opInt && Code != opSin;
}

/// Whether a step of \p Code calls a library or host function.
constexpr bool CallsOut(TOpCode Code) { return CallsLibrary(Code) || Code == opCall; }

/// Whether a step of \p Code may give a finite value of an operand that is not: the unchecked
/// run looks at that operand, on top before the step (the divisor, EXP's and ARCTAN's).
constexpr bool MayRecover(TOpCode Code) {
  Code = UnfusedCode(Code);
  return Code == opDiv || Code == opConstDiv || Code == opExp || Code == opArctan;
}

/// The work of one step of \p Code, all but going on to the next.
template <TOpCode Code, bool Checked>
[[gnu::always_inline]] inline void Apply(const TStepOf<Checked> &Step, double &Top, double &Flags,
                                         double *&Below, const double *Values, TRunState *State) {
  if constexpr (Code == opReturn) {
    return; // the run ends with the value on top
  } else if constexpr (Code == opConst) {
    *Below++ = Top;
    Top = Step.Constant;
    if (Step.Operand != 0) [[unlikely]] { // folded from a step that gave ±inf or NaN
      if constexpr (Checked)
        State->Check(std::numeric_limits<double>::quiet_NaN(), Step.Operand);
      else
        Flags = std::numeric_limits<double>::quiet_NaN();
    }
  } else if constexpr (Code == opVar) {
    *Below++ = Top;
    Top = Values[Step.Slot];
  } else if constexpr (Code == opVarSqrAddConst) {
    *Below++ = Top;
    const double Variable = Values[Step.Slot];
    const double Square = Variable * Variable;
    if constexpr (Checked) {
      State->Check(Variable, Step.Operand);
      State->Check(Square, Step.Count);
    }
    Top = Square + Step.Constant;
  } else if constexpr (PushesVariable(Code)) {
    *Below++ = Top;
    Top = Values[Step.Slot];
    if constexpr (Checked)
      State->Check(Top, Step.Operand);
    else if constexpr (MayRecover(Code))
      Flags = FlagOf(Flags, Top);
    Top = OnTop<UnfusedCode(Code)>(Step, Top);
  } else if constexpr ((Code >= opNeg && Code <= opSqrt) ||
                       (Code >= opAddConst && Code <= opConstDiv)) {
    if constexpr (!Checked && MayRecover(Code))
      Flags = FlagOf(Flags, Top);
    Top = OnTop<Code>(Step, Top);
  } else if constexpr (Code >= opAdd && Code <= opDiv) {
    if constexpr (!Checked && MayRecover(Code))
      Flags = FlagOf(Flags, Top);
    --Below;
    Top = ApplyBinary(Code, *Below, Top);
  } else if constexpr (Code >= opAddVar && Code <= opDivVar) {
    const double Operand = Values[Step.Slot];
    if constexpr (Checked)
      State->Check(Operand, Step.Operand);
    else if constexpr (Code == opDivVar)
      Flags = FlagOf(Flags, Operand);
    Top = ApplyBinary(Arithmetic(Code, opAddVar), Top, Operand);
  } else {
    static_assert(Code == opCall, "every operation has its step");
    static_assert(Checked, "a program with host calls runs checked");
    *Below++ = Top;
    Below -= Step.Count;
    const TCallTarget &Target = State->Calls[Step.Slot];
    Top = Target.Call(Below, Step.Count, Target.Context);
  }
  if constexpr (Checked && Code != opConst && Code != opReturn && MayLeaveFinite(Code))
    State->Check(Top, Step.Element);
}

/// The steps \p Codes, one after the other from \p Step, then the step after them.
template <bool Checked, TOpCode... Codes>
TRun RunSteps(const TStepOf<Checked> *Step, double Top, double Flags, double *Below,
              const double *Values, const TStepTable<Checked> *Table, TRunState *State) {
  ((Apply<Codes, Checked>(*Step, Top, Flags, Below, Values, State), ++Step), ...);
  if constexpr (((Codes == opReturn) || ...)) {
    return {Top, Checked ? Flags : FlagOf(Flags, Top)};
  } else {
    if constexpr ((CallsOut(Codes) || ...)) {
      // Known again without keeping them across the call: the table is this mode's, and an
      // unchecked step never reads the state.
      Table = &StepFunctions<Checked>;
      if constexpr (!Checked)
        State = nullptr;
    }
    if constexpr (Checked)
      return Table->Functions[Step->Code](Step, Top, Flags, Below, Values, Table, State);
    else
      return Table->Functions[Step->Function](Step, Top, Flags, Below, Values, Table, State);
  }
}

/// An unchecked program never reaches a call: it has none.
template <>
TRun RunSteps<false, opCall>(const TUncheckedStep *, double, double, double *, const double *,
                             const TStepTable<false> *, TRunState *) {
  return {0, std::numeric_limits<double>::quiet_NaN()};
}

/// The checked run of a program that may evaluate: the value and the first step at fault.
[[gnu::noinline]] TEvalResult EvaluateChecked(const TProgram &Program, const double *Values) {
  double Stack[MaxEvalStack];
  TRunState State{Values, Program.Calls.data()};
  const TInstruction *First = Program.Code.data();
  const TStepTable<true> &Steps = StepFunctions<true>;
  const double Value =
      Steps.Functions[First->Code](First, 0, 0, Stack, Values, &Steps, &State).Value;
  const uint8_t Pos = State.First != 0 ? Program.Elements[State.First].Pos : 0;
  return {Value, State.First != 0, State.First, Pos};
}

} // namespace

TEvalResult Evaluate(const TProgram &Program, std::span<const double> Values) {
  const bool HasValues = Values.size() >= static_cast<size_t>(Program.VariableCount);
  if (HasValues && !Program.Unchecked.empty()) [[likely]] {
    double Stack[MaxEvalStack];
    const TUncheckedStep *First = Program.Unchecked.data();
    const TStepTable<false> &Steps = StepFunctions<false>;
    const TRun Run =
        Steps.Functions[First->Function](First, 0, 0, Stack, Values.data(), &Steps, nullptr);
    if (Run.Flags == 0) [[likely]]
      return {Run.Value, false, 0, 0};
  }
  if (!HasValues || Program.Code.empty() || Program.Code.back().Code != opReturn)
    return {std::numeric_limits<double>::quiet_NaN(), true, 0, 0};
  return EvaluateChecked(Program, Values.data());
}

} // namespace zelmora
