// One block of EvaluateMany's points on one instruction set: the steps run over the block, one
// row per stack entry. The operations that IEEE rounds exactly (+ - * /, the square root, the
// signs, ABS, SQR, INT, FRAC) work a vector of points at a time; the library functions and
// host calls are called once per point, as Evaluate calls them, so that every point gives
// Evaluate's bits.
//
// Everything here has internal linkage and calls no inline function of another header
// (Operations.h's code mappings are internal to each file too), so that no function built for
// a wider instruction set can stand in, at link time, for one that a narrower path calls
// (BlockKernel.h).
#ifndef ZELMORA_EVAL_BLOCKRUN_H
#define ZELMORA_EVAL_BLOCKRUN_H

#include "ManyJob.h"
#include "Operations.h"

#include <cmath>
#include <cstring>

namespace zelmora {

namespace {

/// The doubles of one block's rows (RowsPerBlock), 8 KiB.
constexpr size_t ScratchValues = 1024;
/// Points per block at most. Longer blocks cost less dispatch, shorter ones let the processor
/// run a block's divisions and roots beside the library calls that follow them; 64 measured
/// best from 16 to 256 on the formulas of the benchmark.
constexpr size_t MaxBlock = 64;
/// The widest vector's points: a block, and the points computed of the last one, are a
/// multiple of it.
constexpr size_t LaneMultiple = 8;

/// The rows of a block of a program of stack depth \p Depth: one per entry, one for a
/// variable operand and, where \p Early, one for a library call's values made early.
constexpr size_t RowsPerBlock(size_t Depth, bool Early) { return Depth + (Early ? 2 : 1); }

/// A library function, as a step calls it.
using TLibraryFunction = double (*)(double);

double Arctan(double X) { return std::atan(X); }
double Cos(double X) { return std::cos(X); }
double Exp(double X) { return std::exp(X); }
double Ln(double X) { return std::log(X); }
double Sin(double X) { return std::sin(X); }

/// The function of library call step \p Code (CallsLibrary).
TLibraryFunction LibraryFunction(TOpCode Code) {
  switch (UnfusedCode(Code)) {
  case opArctan:
    return Arctan;
  case opCos:
    return Cos;
  case opExp:
    return Exp;
  case opLn:
    return Ln;
  default:
    return Sin;
  }
}

/// The calls of a library call step made early: Out[I] = Function(In[I]) for each point I.
struct TEarlyCalls {
  TLibraryFunction Function = nullptr;
  const double *In = nullptr;
  double *Out = nullptr;
};

/// What a library call step does beside its points when nothing runs with it. A TBetween
/// tells the point before which it runs its next work (NextDue, the points at most when it has
/// none), runs the work due once the points before \p Point are made (RunDue), and gives the
/// calls made early beside each point (Early).
struct TNothingBetween {
  size_t NextDue(size_t Points) const { return Points; }
  void RunDue(size_t) const {}
  TEarlyCalls Early() const { return {}; }
};

/// One block of points and the steps run over it, one at a time, in the program's order.
///
/// TLanes gives TVec of Width points and Load, Store, Splat, Zero, Add, Sub, Mul, Div, Sqrt,
/// Neg, Abs and Trunc on it, rounded as the scalar operations are; Flag(Flags, V) gathers
/// whether some point of V is ±inf or NaN, and AllFinite(Flags) tells. CallsEarly: whether a
/// screened block makes a later library call step's calls early (EarlyCalls).
///
/// A block runs checked, noting per point the first element that gave ±inf or NaN, or
/// screened: then it only tells whether any did, and a block that saw one runs again checked.
/// The values are the same either way: no step without a host call has side effects.
template <typename TLanes> class TBlockRun {
  using TVec = typename TLanes::TVec;

public:
  /// Blocks of \p Block points at most (a multiple of LaneMultiple) over \p Scratch, which
  /// holds ScratchValues doubles, aligned to 64 bytes, and a row of \p Block per stack entry
  /// and two more (RowsPerBlock).
  TBlockRun(TManyJob &Job, size_t Block, double *Scratch)
      : FJob(Job), FBlock(Block), FScratch(Scratch) {}

  /// Starts the block of the points from \p Base, at the program's first step.
  void Start(size_t Base, bool Screened) {
    FBase = Base;
    FInBlock = FJob.Count - Base < FBlock ? FJob.Count - Base : FBlock;
    FLanes = (FInBlock + LaneMultiple - 1) / LaneMultiple * LaneMultiple;
    FStep = FJob.Code;
    FTop = 0;
    FScreened = Screened;
    FClean = true;
    FNoted = false;
    FFiniteSlots = 0;
    FEarly = nullptr;
    if (!Screened)
      std::memset(FFirst, 0, FInBlock);
  }

  /// Whether every step has run.
  bool Done() const { return FStep->Code == opReturn; }

  /// Whether the next step calls a library function per point (and did not call it early).
  bool AtLibraryCall() const { return CallsAtStep(FStep); }

  /// Whether the block is done or at a library call.
  bool AtStop() const { return Done() || AtLibraryCall(); }

  /// The steps from the next one to the next stop (AtStop).
  size_t StepsToStop() const {
    size_t Steps = 0;
    for (const TInstruction *Step = FStep; Step->Code != opReturn && !CallsAtStep(Step); ++Step)
      ++Steps;
    return Steps;
  }

  /// The calls a library call step makes: one per point computed.
  size_t Lanes() const { return FLanes; }

  /// Runs the next step; a library call runs \p Between beside its points (TNothingBetween).
  template <typename TBetween> void RunNext(TBetween &Between) {
    if (TLanes::CallsEarly && FStep == FEarly) { // its values are in EarlyRow, taken as they are
      FRows[FTop] = EarlyRow();
      ++FTop;
      FEarly = nullptr;
    } else {
      FTop = RunStep(*FStep, FTop, Between);
    }
    ++FStep;
  }

  void RunNext() {
    TNothingBetween Nothing;
    RunNext(Nothing);
  }

  /// Screened, before a library call step: the next library call step on a variable after
  /// it needs nothing that the block computes, so its calls may run early, in the same loop
  /// (TEarlyCalls), so that the two functions overlap as in one loop over the points. Nil
  /// when there is none, or while EarlyRow holds values that are not taken yet or that a stack
  /// entry still reads.
  TEarlyCalls EarlyCalls() {
    if constexpr (!TLanes::CallsEarly)
      return {};
    const TInstruction *Later =
        FScreened && FEarly == nullptr && !EarlyRowInUse() ? LaterCallOnVariable() : nullptr;
    if (Later == nullptr)
      return {};
    double *Row = EarlyRow();
    const double *In = Column(Later->Slot, Row);
    const TOpCode Code = UnfusedCode(Later->Code);
    if ((Code == opExp || Code == opArctan) && !AllFinite(In)) // as EachPoint looks
      FClean = false;
    FEarly = Later;
    return {LibraryFunction(Code), In, Row};
  }

  /// Runs every step left.
  void RunAll() {
    while (!Done())
      RunNext();
  }

  /// Writes the done block's results and counts its flagged points into the job; false, and
  /// nothing written, when the block ran screened and some step gave ±inf or NaN: it must
  /// then run again checked.
  bool Finish() {
    if (FScreened && FClean)
      FClean = AllFinite(FRows[0]);
    if (!FClean)
      return false;
    std::memcpy(FJob.Results + FBase, FRows[0], FInBlock * sizeof(double));
    if (FNoted)
      Collect();
    return true;
  }

  /// The block's first point.
  size_t Base() const { return FBase; }

private:
  TManyJob &FJob;
  const size_t FBlock;                  ///< Points per block.
  double *const FScratch;               ///< The rows.
  size_t FBase = 0;                     ///< The block's first point.
  size_t FInBlock = 0;                  ///< The block's points.
  size_t FLanes = 0;                    ///< The points computed: FInBlock and the padding after it.
  const TInstruction *FStep = nullptr;  ///< The next step.
  const TInstruction *FEarly = nullptr; ///< A step whose values were computed early.
  size_t FTop = 0;                      ///< The stack's entries in use.
  bool FScreened = false;               ///< Whether only FClean is kept, not FFirst.
  bool FClean = true;                   ///< Screened: whether no step gave ±inf or NaN yet.
  bool FNoted = false;       ///< Whether some point of the block has an element in FFirst.
  uint64_t FFiniteSlots = 0; ///< Variable slots below 64 whose values in the block are finite.
  const double *FRows[MaxEvalStack]; ///< Each stack entry's values: its row or a column's.
  uint8_t FFirst[MaxBlock];          ///< Per point, the first element that gave ±inf or NaN.

  /// The row that stack entry \p Entry writes; entry StackDepth is the variable operand's.
  double *Own(size_t Entry) { return FScratch + Entry * FBlock; }

  /// The row of the values of FEarly.
  double *EarlyRow() { return Own(static_cast<size_t>(FJob.StackDepth) + 1); }

  /// Whether \p Step calls a library function when it runs.
  bool CallsAtStep(const TInstruction *Step) const {
    return CallsLibrary(Step->Code) && (!TLanes::CallsEarly || Step != FEarly);
  }

  /// Whether some stack entry reads EarlyRow.
  bool EarlyRowInUse() {
    for (size_t Entry = 0; Entry < FTop; ++Entry)
      if (FRows[Entry] == EarlyRow())
        return true;
    return false;
  }

  /// The first library call step on a variable after the next step; nil when there is none.
  const TInstruction *LaterCallOnVariable() const {
    for (const TInstruction *Step = FStep + 1; Step->Code != opReturn; ++Step)
      if (CallsLibrary(Step->Code) && PushesVariable(Step->Code))
        return Step;
    return nullptr;
  }

  /// Counts the block's flagged points into the job.
  void Collect() {
    for (size_t I = 0; I < FInBlock; ++I) {
      if (FFirst[I] == 0)
        continue;
      if (FJob.NonFinite++ == 0) {
        FJob.FirstPoint = FBase + I;
        FJob.Element = FFirst[I];
      }
    }
  }

  /// Notes \p Element at every point where \p Row is not finite and nothing was noted yet;
  /// screened, only that some point was not.
  void Note(const double *Row, uint8_t Element) {
    if (FScreened) {
      FClean = false;
      return;
    }
    for (size_t I = 0; I < FInBlock; ++I)
      if (!__builtin_isfinite(Row[I]) && FFirst[I] == 0)
        FFirst[I] = Element;
    FNoted = true;
  }

  /// Notes \p Element at every point where nothing was noted yet, as Note does.
  void NoteEverywhere(uint8_t Element) {
    if (FScreened) {
      FClean = false;
      return;
    }
    for (size_t I = 0; I < FInBlock; ++I)
      FFirst[I] = FFirst[I] != 0 ? FFirst[I] : Element;
    FNoted = true;
  }

  /// Notes \p Element where entry \p Entry is not finite, unless \p Finite says none is.
  void Check(bool Finite, size_t Entry, uint8_t Element) {
    if (!Finite) [[unlikely]]
      Note(FRows[Entry], Element);
  }

  /// Whether every point of \p Row, the padding too, is finite.
  bool AllFinite(const double *Row) const {
    TVec Flags = TLanes::Zero();
    ForEachVector([&](size_t I) { Flags = TLanes::Flag(Flags, TLanes::Load(Row + I)); });
    return TLanes::AllFinite(Flags);
  }

  /// \p Lane(I) at the first point I of each vector of the block. A whole block of the most
  /// points, the usual case, is an unrolled loop: its end then costs no branch that the
  /// processor may guess wrong, once a step.
  template <typename TLane> [[gnu::always_inline]] void ForEachVector(TLane Lane) const {
    if (FLanes == MaxBlock) {
#pragma GCC unroll 16
      for (size_t I = 0; I < MaxBlock; I += TLanes::Width)
        Lane(I);
    } else {
      for (size_t I = 0; I < FLanes; I += TLanes::Width)
        Lane(I);
    }
  }

  /// Copies the last point's value into the padding: the padding then computes what a real
  /// point does, so that it flags nothing and traps nothing that the points would not.
  void Pad(double *Row) const {
    for (size_t I = FInBlock; I < FLanes; ++I)
      Row[I] = Row[FInBlock - 1];
  }

  /// The block's values of variable \p Slot: the column itself in a whole block, else a copy
  /// in \p Row, padded.
  const double *Column(int32_t Slot, double *Row) const {
    const double *Values = FJob.Columns[Slot] + FBase;
    if (FInBlock == FBlock)
      return Values;
    std::memcpy(Row, Values, FInBlock * sizeof(double));
    Pad(Row);
    return Row;
  }

  /// Notes \p Element where \p Values, variable \p Slot's, are not finite; a slot's values
  /// are looked at once a block.
  void CheckVariable(int32_t Slot, const double *Values, uint8_t Element) {
    if (FScreened) // a value that is not finite stays so, or meets a step that looks at it
      return;
    const uint64_t Bit = Slot < 64 ? uint64_t{1} << Slot : 0;
    if ((FFiniteSlots & Bit) != 0)
      return;
    if (AllFinite(Values))
      FFiniteSlots |= Bit;
    else
      Note(Values, Element);
  }

  /// The values a vector step looks at.
  enum TLook { lkNothing, lkResult, lkLeft, lkRight };

  /// Entry \p Entry = Operation(entry Entry, \p Right) at every point, a vector at a time;
  /// whether every value looked at is finite. Checked, an operation that gives finite values
  /// of finite ones (not Checked) is not looked at: where it gives ±inf or NaN, its operand
  /// was, and that point has its element already. Screened, only the operand that the step
  /// may turn finite again is (\p Recovers: the divisor, lkRight, or the one operand, lkLeft);
  /// any other value that is not finite stays so up to the result, which Finish looks at.
  template <bool Checked = true, TLook Recovers = lkNothing, typename TOperation>
  bool Map(size_t Entry, const double *Right, TOperation Operation) {
    if (FScreened)
      return MapLooking<Recovers>(Entry, Right, Operation);
    return MapLooking < Checked ? lkResult : lkNothing > (Entry, Right, Operation);
  }

  template <TLook Look, typename TOperation>
  bool MapLooking(size_t Entry, const double *Right, TOperation Operation) {
    const double *Left = FRows[Entry];
    double *Out = Own(Entry);
    TVec Flags = TLanes::Zero();
    const auto Lane = [&](size_t I) {
      const TVec A = TLanes::Load(Left + I);
      const TVec B = TLanes::Load(Right + I);
      const TVec Value = Operation(A, B);
      TLanes::Store(Out + I, Value);
      if constexpr (Look != lkNothing)
        Flags = TLanes::Flag(Flags, Look == lkResult ? Value : Look == lkLeft ? A : B);
    };
    ForEachVector(Lane);
    FRows[Entry] = Out;
    return TLanes::AllFinite(Flags);
  }

  /// Entry \p Entry = Operation(entry Entry) at every point, a vector at a time.
  template <bool Checked = true, TLook Recovers = lkNothing, typename TOperation>
  bool Map(size_t Entry, TOperation Operation) {
    return Map<Checked, Recovers>(Entry, FRows[Entry], [&](TVec X, TVec) { return Operation(X); });
  }

  /// Entry \p Entry = Function(entry Entry) at every point, one point at a time, with
  /// \p Between's work between them (TNothingBetween); checked as Map is, screened looking at
  /// the operand where the function Recovers. The calls between two pieces of Between's work
  /// run as one tight loop.
  template <bool Checked = true, bool Recovers = false, typename TFunction, typename TBetween>
  bool EachPoint(size_t Entry, TFunction Function, TBetween &Between) {
    const double *In = FRows[Entry];
    double *Out = Own(Entry);
    const bool Finite = !FScreened || !Recovers || AllFinite(In);
    const TEarlyCalls Early = Between.Early();
    for (size_t I = 0; I < FLanes;) {
      const size_t Due = Between.NextDue(FLanes);
      if (TLanes::CallsEarly && Early.Function != nullptr) {
        for (; I < Due; ++I) {
          Out[I] = Function(In[I]);
          Early.Out[I] = Early.Function(Early.In[I]);
        }
      } else {
        for (; I < Due; ++I)
          Out[I] = Function(In[I]);
      }
      Between.RunDue(I);
    }
    FRows[Entry] = Out;
    if (FScreened)
      return Finite;
    return !Checked || AllFinite(Out);
  }

  /// opAdd to opDiv on entry \p Entry and \p Right, one loop per operation.
  bool RunArithmetic(TOpCode Code, size_t Entry, const double *Right) {
    switch (Code) {
    case opAdd:
      return Map(Entry, Right, [](TVec A, TVec B) { return TLanes::Add(A, B); });
    case opSub:
      return Map(Entry, Right, [](TVec A, TVec B) { return TLanes::Sub(A, B); });
    case opMul:
      return Map(Entry, Right, [](TVec A, TVec B) { return TLanes::Mul(A, B); });
    default:
      return Map<true, lkRight>(Entry, Right, [](TVec A, TVec B) { return TLanes::Div(A, B); });
    }
  }

  /// opAddConst to opDivConst, opConstSub and opConstDiv on entry \p Entry.
  bool RunWithConstant(TOpCode Code, size_t Entry, double Constant) {
    const TVec C = TLanes::Splat(Constant);
    switch (Code) {
    case opAddConst:
      return Map(Entry, [C](TVec X) { return TLanes::Add(X, C); });
    case opSubConst:
      return Map(Entry, [C](TVec X) { return TLanes::Sub(X, C); });
    case opMulConst:
      return Map(Entry, [C](TVec X) { return TLanes::Mul(X, C); });
    case opDivConst:
      return Map(Entry, [C](TVec X) { return TLanes::Div(X, C); });
    case opConstSub:
      return Map(Entry, [C](TVec X) { return TLanes::Sub(C, X); });
    default:
      return Map<true, lkLeft>(Entry, [C](TVec X) { return TLanes::Div(C, X); });
    }
  }

  /// The one-operand steps on entry \p Entry; a library call runs \p Between as EachPoint.
  template <typename TBetween> bool RunUnary(TOpCode Code, size_t Entry, TBetween &Between) {
    switch (Code) {
    case opNeg:
      return Map<false>(Entry, [](TVec X) { return TLanes::Neg(X); });
    case opAbs:
      return Map<false>(Entry, [](TVec X) { return TLanes::Abs(X); });
    case opFrac:
      return Map<false>(Entry, [](TVec X) { return TLanes::Sub(X, TLanes::Trunc(X)); });
    case opInt:
      return Map<false>(Entry, [](TVec X) { return TLanes::Trunc(X); });
    case opSqr:
      return Map(Entry, [](TVec X) { return TLanes::Mul(X, X); });
    case opSqrt:
      return Map(Entry, [](TVec X) { return TLanes::Sqrt(X); });
    case opArctan:
      return EachPoint<false, true>(
          Entry, [](double X) { return std::atan(X); }, Between);
    case opCos:
      return EachPoint<false>(
          Entry, [](double X) { return std::cos(X); }, Between);
    case opExp:
      return EachPoint<true, true>(
          Entry, [](double X) { return std::exp(X); }, Between);
    case opLn:
      return EachPoint(
          Entry, [](double X) { return std::log(X); }, Between);
    default:
      return EachPoint<false>(
          Entry, [](double X) { return std::sin(X); }, Between);
    }
  }

  /// A host function is called at the block's real points only.
  size_t RunCall(const TInstruction &Step, size_t Top) {
    const size_t First = Top - Step.Count;
    const TCallTarget &Target = FJob.Calls[Step.Slot];
    double *Out = Own(First);
    double Args[MaxEvalStack];
    for (size_t I = 0; I < FInBlock; ++I) {
      for (uint8_t A = 0; A < Step.Count; ++A)
        Args[A] = FRows[First + A][I];
      Out[I] = Target.Call(Args, Step.Count, Target.Context);
    }
    Pad(Out);
    FRows[First] = Out;
    return First + 1;
  }

  /// Runs one step over the block; \p Top and the result count the stack's entries in use.
  template <typename TBetween>
  size_t RunStep(const TInstruction &Step, size_t Top, TBetween &Between) {
    if (const TOpCode Operation = UnfusedCode(Step.Code); Operation != Step.Code) {
      FRows[Top] = Column(Step.Slot, Own(Top));
      CheckVariable(Step.Slot, FRows[Top], Step.Operand);
      TInstruction OnTop = Step;
      OnTop.Code = Operation;
      return RunStep(OnTop, Top + 1, Between);
    }
    switch (Step.Code) {
    case opConst: {
      double *Out = Own(Top);
      const TVec C = TLanes::Splat(Step.Constant);
      ForEachVector([&](size_t I) { TLanes::Store(Out + I, C); });
      FRows[Top] = Out;
      if (Step.Operand != 0) [[unlikely]] // folded from a step that gave ±inf or NaN
        NoteEverywhere(Step.Operand);
      return Top + 1;
    }
    case opVar:
      FRows[Top] = Column(Step.Slot, Own(Top));
      CheckVariable(Step.Slot, FRows[Top], Step.Element);
      return Top + 1;
    case opVarSqrAddConst: { // the square and the sum, each checked as its own item
      FRows[Top] = Column(Step.Slot, Own(Top));
      CheckVariable(Step.Slot, FRows[Top], Step.Operand);
      Check(Map(Top, [](TVec X) { return TLanes::Mul(X, X); }), Top, Step.Count);
      Check(RunWithConstant(opAddConst, Top, Step.Constant), Top, Step.Element);
      return Top + 1;
    }
    case opAdd:
    case opSub:
    case opMul:
    case opDiv: {
      const bool Finite = RunArithmetic(Step.Code, Top - 2, FRows[Top - 1]);
      Check(Finite, Top - 2, Step.Element);
      return Top - 1;
    }
    case opAddVar:
    case opSubVar:
    case opMulVar:
    case opDivVar: {
      const double *Values = Column(Step.Slot, Own(static_cast<size_t>(FJob.StackDepth)));
      CheckVariable(Step.Slot, Values, Step.Operand);
      const auto Code = static_cast<TOpCode>(opAdd + (Step.Code - opAddVar));
      const bool Finite = RunArithmetic(Code, Top - 1, Values);
      Check(Finite, Top - 1, Step.Element);
      return Top;
    }
    case opAddConst:
    case opSubConst:
    case opMulConst:
    case opDivConst:
    case opConstSub:
    case opConstDiv: {
      const bool Finite = RunWithConstant(Step.Code, Top - 1, Step.Constant);
      Check(Finite, Top - 1, Step.Element);
      return Top;
    }
    case opCall:
      Top = RunCall(Step, Top);
      Check(AllFinite(FRows[Top - 1]), Top - 1, Step.Element);
      return Top;
    case opReturn:
      return Top;
    default: { // opNeg to opSqrt
      const bool Finite = RunUnary(Step.Code, Top - 1, Between);
      Check(Finite, Top - 1, Step.Element);
      return Top;
    }
    }
  }
};

} // namespace

} // namespace zelmora

#endif
