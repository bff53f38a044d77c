// The block kernel of EvaluateMany for one instruction set: the steps run over a block of
// points, one row of the block per stack entry. The operations that IEEE rounds exactly
// (+ - * /, the square root, the signs, ABS, SQR, INT, FRAC) work a vector of points at a
// time; the library functions and host calls are called once per point, as Evaluate calls
// them, so that every point gives Evaluate's bits.
//
// A file that includes this header instantiates TBlockKernel with its TLanes and is compiled
// for that instruction set alone. Everything here has internal linkage and calls no inline
// function of another header (Operations.h's code mappings are internal to each file too), so that
// no function built for a wider instruction set can stand in, at link time, for one that a narrower
// path calls.
#ifndef ZELMORA_EVAL_BLOCKKERNEL_H
#define ZELMORA_EVAL_BLOCKKERNEL_H

#include "ManyJob.h"
#include "Operations.h"

#include <cmath>
#include <cstring>

namespace zelmora {

namespace {

/// The doubles of a block's rows: the stack's and one for a variable operand, 16 KiB of the
/// caller's stack.
constexpr size_t ScratchValues = 2048;
/// Points per block at most. Longer blocks cost less dispatch, shorter ones let the processor
/// run a block's divisions and roots beside the library calls that follow them; 64 measured
/// best from 16 to 256 on the formulas of the benchmark.
constexpr size_t MaxBlock = 64;
/// The widest vector's points: a block, and the points computed of the last one, are a
/// multiple of it.
constexpr size_t LaneMultiple = 8;

/// TLanes gives TVec of Width points and Load, Store, Splat, Zero, Add, Sub, Mul, Div, Sqrt,
/// Neg, Abs and Trunc on it, rounded as the scalar operations are; Flag(Flags, V) gathers
/// whether some point of V is ±inf or NaN, and AllFinite(Flags) tells.
template <typename TLanes> class TBlockKernel {
  using TVec = typename TLanes::TVec;

public:
  explicit TBlockKernel(TManyJob &Job) : FJob(Job) {
    const size_t Fitting = ScratchValues / (static_cast<size_t>(Job.StackDepth) + 1);
    FBlock = Fitting - Fitting % LaneMultiple;
    if (FBlock > MaxBlock)
      FBlock = MaxBlock;
  }

  void Run() {
    for (size_t Base = 0; Base < FJob.Count; Base += FBlock) {
      FBase = Base;
      FInBlock = FJob.Count - Base < FBlock ? FJob.Count - Base : FBlock;
      FLanes = (FInBlock + LaneMultiple - 1) / LaneMultiple * LaneMultiple;
      RunBlock();
    }
  }

private:
  TManyJob &FJob;
  size_t FBlock = 0;         ///< Points per block.
  size_t FBase = 0;          ///< The block's first point.
  size_t FInBlock = 0;       ///< The block's points.
  size_t FLanes = 0;         ///< The points computed: FInBlock and the padding after it.
  bool FNoted = false;       ///< Whether some point of the block has an element in FFirst.
  uint64_t FFiniteSlots = 0; ///< Variable slots below 64 whose values in the block are finite.
  const double *FRows[MaxEvalStack]; ///< Each stack entry's values: its row or a column's.
  uint8_t FFirst[MaxBlock];          ///< Per point, the first element that gave ±inf or NaN.
  alignas(64) double FScratch[ScratchValues];

  /// The row that stack entry \p Entry writes; entry StackDepth is the variable operand's.
  double *Own(size_t Entry) { return FScratch + Entry * FBlock; }

  void RunBlock() {
    std::memset(FFirst, 0, FInBlock);
    FNoted = false;
    FFiniteSlots = 0;
    size_t Top = 0;
    for (const TInstruction *Step = FJob.Code; Step->Code != opReturn; ++Step)
      Top = RunStep(*Step, Top);
    std::memcpy(FJob.Results + FBase, FRows[0], FInBlock * sizeof(double));
    if (FNoted)
      Collect();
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

  /// Notes \p Element at every point where \p Row is not finite and nothing was noted yet.
  void Note(const double *Row, uint8_t Element) {
    for (size_t I = 0; I < FInBlock; ++I)
      if (!__builtin_isfinite(Row[I]) && FFirst[I] == 0)
        FFirst[I] = Element;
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
    for (size_t I = 0; I < FLanes; I += TLanes::Width)
      Flags = TLanes::Flag(Flags, TLanes::Load(Row + I));
    return TLanes::AllFinite(Flags);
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
    const uint64_t Bit = Slot < 64 ? uint64_t{1} << Slot : 0;
    if ((FFiniteSlots & Bit) != 0)
      return;
    if (AllFinite(Values))
      FFiniteSlots |= Bit;
    else
      Note(Values, Element);
  }

  /// Entry \p Entry = Operation(entry Entry, \p Right) at every point, a vector at a time;
  /// whether every result is finite. An operation that gives finite values of finite ones
  /// (not Checked) is not looked at: where it gives ±inf or NaN, its operand was, and that
  /// point has its element already.
  template <bool Checked = true, typename TOperation>
  bool Map(size_t Entry, const double *Right, TOperation Operation) {
    const double *Left = FRows[Entry];
    double *Out = Own(Entry);
    TVec Flags = TLanes::Zero();
    for (size_t I = 0; I < FLanes; I += TLanes::Width) {
      const TVec Value = Operation(TLanes::Load(Left + I), TLanes::Load(Right + I));
      TLanes::Store(Out + I, Value);
      if constexpr (Checked)
        Flags = TLanes::Flag(Flags, Value);
    }
    FRows[Entry] = Out;
    return TLanes::AllFinite(Flags);
  }

  /// Entry \p Entry = Operation(entry Entry) at every point, a vector at a time.
  template <bool Checked = true, typename TOperation> bool Map(size_t Entry, TOperation Operation) {
    return Map<Checked>(Entry, FRows[Entry], [&](TVec X, TVec) { return Operation(X); });
  }

  /// Entry \p Entry = Function(entry Entry) at every point, one point at a time; checked as
  /// Map is.
  template <bool Checked = true, typename TFunction>
  bool EachPoint(size_t Entry, TFunction Function) {
    const double *In = FRows[Entry];
    double *Out = Own(Entry);
    for (size_t I = 0; I < FLanes; ++I)
      Out[I] = Function(In[I]);
    FRows[Entry] = Out;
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
      return Map(Entry, Right, [](TVec A, TVec B) { return TLanes::Div(A, B); });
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
      return Map(Entry, [C](TVec X) { return TLanes::Div(C, X); });
    }
  }

  /// The one-operand steps on entry \p Entry.
  bool RunUnary(TOpCode Code, size_t Entry) {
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
      return EachPoint<false>(Entry, [](double X) { return std::atan(X); });
    case opCos:
      return EachPoint<false>(Entry, [](double X) { return std::cos(X); });
    case opExp:
      return EachPoint(Entry, [](double X) { return std::exp(X); });
    case opLn:
      return EachPoint(Entry, [](double X) { return std::log(X); });
    default:
      return EachPoint<false>(Entry, [](double X) { return std::sin(X); });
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
  size_t RunStep(const TInstruction &Step, size_t Top) {
    if (const TOpCode Operation = UnfusedCode(Step.Code); Operation != Step.Code) {
      FRows[Top] = Column(Step.Slot, Own(Top));
      CheckVariable(Step.Slot, FRows[Top], Step.Operand);
      TInstruction OnTop = Step;
      OnTop.Code = Operation;
      return RunStep(OnTop, Top + 1);
    }
    switch (Step.Code) {
    case opConst: {
      double *Out = Own(Top);
      const TVec C = TLanes::Splat(Step.Constant);
      for (size_t I = 0; I < FLanes; I += TLanes::Width)
        TLanes::Store(Out + I, C);
      FRows[Top] = Out;
      if (Step.Operand != 0) [[unlikely]] // folded from a step that gave ±inf or NaN
        for (size_t I = 0; I < FInBlock; ++I)
          FFirst[I] = FFirst[I] != 0 ? FFirst[I] : Step.Operand;
      FNoted = FNoted || Step.Operand != 0;
      return Top + 1;
    }
    case opVar:
      FRows[Top] = Column(Step.Slot, Own(Top));
      CheckVariable(Step.Slot, FRows[Top], Step.Element);
      return Top + 1;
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
      const bool Finite = RunUnary(Step.Code, Top - 1);
      Check(Finite, Top - 1, Step.Element);
      return Top;
    }
    }
  }
};

} // namespace

} // namespace zelmora

#endif
