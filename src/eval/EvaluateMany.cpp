// EvaluateMany: the steps run over blocks of points, one row of the block per stack entry, so
// that a step costs one dispatch per block and its arithmetic runs as a plain loop of a fixed
// length, which the compiler turns into vector instructions.
#include "eval/Evaluate.h"

#include "Operations.h"

#include <algorithm>
#include <cstring>

namespace zelmora {

namespace {

/// Points per block: the rows of the deepest stack stay within 16 KiB of the caller's stack.
constexpr size_t BlockSize = 32;

using TRow = double[BlockSize];

/// Applies \p Operation to every point of \p Row and tells whether every result is finite.
/// The points past the block's count are padding, computed and never read.
///
/// X * 0 is NaN exactly when X is ±inf or NaN, and a sum with a NaN is NaN: the check is lanes
/// of sums in the same pass, which the compiler keeps in vector registers, with no branch.
template <typename TOperation> bool Each(double *Row, TOperation Operation) {
  constexpr size_t Lanes = 4;
  double Sums[Lanes] = {};
  for (size_t I = 0; I < BlockSize; I += Lanes)
    for (size_t Lane = 0; Lane < Lanes; ++Lane) {
      const double Value = Operation(Row[I + Lane], I + Lane);
      Row[I + Lane] = Value;
      Sums[Lane] += Value * 0.0;
    }
  return Sums[0] + Sums[1] + Sums[2] + Sums[3] == 0;
}

/// Whether every point of \p Row is finite.
inline bool AllFinite(double *Row) {
  return Each(Row, [](double X, size_t) { return X; });
}

/// One block: the stack rows and, per point, the first element that gave a non-finite value.
class TBlock {
public:
  TBlock(const TProgram &Program, std::span<const double *const> Columns)
      : FProgram(Program), FColumns(Columns) {}

  /// Runs the block of \p Count points from \p Base; its results go to \p Out.
  void Run(size_t Base, size_t Count, double *Out) {
    std::fill_n(FFirst, BlockSize, uint8_t{0});
    FBase = Base;
    FCount = Count;
    size_t Top = 0; // the rows in use: the stack starts empty
    for (const TInstruction &Step : FProgram.Code)
      Top = RunStep(Step, Top);
    std::memcpy(Out, FRows[0], Count * sizeof(double)); // a program leaves one value
  }

  /// The first non-finite element at each point of the last block; 0 where none.
  [[nodiscard]] const uint8_t *First() const { return FFirst; }

private:
  const TProgram &FProgram;
  std::span<const double *const> FColumns;
  size_t FBase = 0;
  size_t FCount = 0;
  TRow FRows[MaxEvalStack];
  TRow FColumn; ///< A variable's values in the block, padded with zeros.
  uint8_t FFirst[BlockSize];

  /// Notes \p Element at every point where \p Row is not finite and nothing was noted yet.
  void Note(const double *Row, uint8_t Element) {
    for (size_t I = 0; I < FCount; ++I)
      if (!IsFiniteValue(Row[I]) && FFirst[I] == 0)
        FFirst[I] = Element;
  }

  /// Copies the block's values of variable \p Slot into \p Row, padded with zeros.
  void Load(int32_t Slot, double *Row) const {
    std::memcpy(Row, FColumns[Slot] + FBase, FCount * sizeof(double));
    std::fill(Row + FCount, Row + BlockSize, 0.0);
  }

  /// Runs one step over the block; \p Top and the result count the stack's rows in use.
  size_t RunStep(const TInstruction &Step, size_t Top) {
    const double C = Step.Constant;
    bool Finite = true;
    switch (Step.Code) {
    case opConst:
      std::fill_n(FRows[Top++], BlockSize, C);
      if (Step.Operand != 0) [[unlikely]]
        for (size_t I = 0; I < FCount; ++I)
          FFirst[I] = FFirst[I] != 0 ? FFirst[I] : Step.Operand;
      return Top;
    case opVar:
      Load(Step.Slot, FRows[Top++]);
      Finite = AllFinite(FRows[Top - 1]);
      break;
    case opNeg:
    case opAbs:
    case opArctan:
    case opCos:
    case opExp:
    case opFrac:
    case opInt:
    case opLn:
    case opSin:
    case opSqr:
    case opSqrt:
      Finite = RunUnary(Step.Code, FRows[Top - 1]);
      break;
    case opAdd:
    case opSub:
    case opMul:
    case opDiv: {
      const double *Right = FRows[--Top];
      Finite = RunBinary(Step.Code, FRows[Top - 1], [Right](size_t I) { return Right[I]; });
      break;
    }
    case opAddConst:
    case opSubConst:
    case opMulConst:
    case opDivConst:
      Finite = RunBinary(static_cast<TOpCode>(opAdd + (Step.Code - opAddConst)), FRows[Top - 1],
                         [C](size_t) { return C; });
      break;
    case opConstSub:
      Finite = Each(FRows[Top - 1], [C](double X, size_t) { return C - X; });
      break;
    case opConstDiv:
      Finite = Each(FRows[Top - 1], [C](double X, size_t) { return C / X; });
      break;
    case opAddVar:
    case opSubVar:
    case opMulVar:
    case opDivVar: {
      Load(Step.Slot, FColumn);
      if (!AllFinite(FColumn)) [[unlikely]]
        Note(FColumn, Step.Operand);
      const double *Values = FColumn;
      Finite = RunBinary(static_cast<TOpCode>(opAdd + (Step.Code - opAddVar)), FRows[Top - 1],
                         [Values](size_t I) { return Values[I]; });
      break;
    }
    case opCall:
      Top = RunCall(Step, Top);
      Finite = AllFinite(FRows[Top - 1]);
      break;
    case opReturn:
      return Top;
    }
    if (!Finite) [[unlikely]]
      Note(FRows[Top - 1], Step.Element);
    return Top;
  }

  // One loop per operation, so that the compiler sees a plain loop of one kind.
  static bool RunUnary(TOpCode Code, double *Row) {
    switch (Code) {
    case opNeg:
      return Each(Row, [](double X, size_t) { return ApplyUnary(opNeg, X); });
    case opAbs:
      return Each(Row, [](double X, size_t) { return ApplyUnary(opAbs, X); });
    case opArctan:
      return Each(Row, [](double X, size_t) { return ApplyUnary(opArctan, X); });
    case opCos:
      return Each(Row, [](double X, size_t) { return ApplyUnary(opCos, X); });
    case opExp:
      return Each(Row, [](double X, size_t) { return ApplyUnary(opExp, X); });
    case opFrac:
      return Each(Row, [](double X, size_t) { return ApplyUnary(opFrac, X); });
    case opInt:
      return Each(Row, [](double X, size_t) { return ApplyUnary(opInt, X); });
    case opLn:
      return Each(Row, [](double X, size_t) { return ApplyUnary(opLn, X); });
    case opSin:
      return Each(Row, [](double X, size_t) { return ApplyUnary(opSin, X); });
    case opSqr:
      return Each(Row, [](double X, size_t) { return ApplyUnary(opSqr, X); });
    default:
      return Each(Row, [](double X, size_t) { return ApplyUnary(opSqrt, X); });
    }
  }

  template <typename TRight> static bool RunBinary(TOpCode Code, double *Row, TRight Right) {
    switch (Code) {
    case opAdd:
      return Each(Row, [&](double X, size_t I) { return X + Right(I); });
    case opSub:
      return Each(Row, [&](double X, size_t I) { return X - Right(I); });
    case opMul:
      return Each(Row, [&](double X, size_t I) { return X * Right(I); });
    default:
      return Each(Row, [&](double X, size_t I) { return X / Right(I); });
    }
  }

  /// A host function is called at the block's real points only; the padding gets zeros.
  size_t RunCall(const TInstruction &Step, size_t Top) {
    const size_t FirstArg = Top - Step.Count;
    const TCallTarget &Target = FProgram.Calls[Step.Slot];
    double Args[MaxEvalStack];
    for (size_t I = 0; I < FCount; ++I) {
      for (uint8_t A = 0; A < Step.Count; ++A)
        Args[A] = FRows[FirstArg + A][I];
      FRows[FirstArg][I] = Target.Call(Args, Step.Count, Target.Context);
    }
    std::fill(FRows[FirstArg] + FCount, FRows[FirstArg] + BlockSize, 0.0);
    return FirstArg + 1;
  }
};

} // namespace

TManyResult EvaluateMany(const TProgram &Program, std::span<const double *const> Columns,
                         size_t Count, std::span<double> Results) {
  TManyResult Result;
  if (Program.Code.empty() || Program.Code.back().Code != opReturn ||
      Columns.size() < static_cast<size_t>(Program.VariableCount) || Results.size() < Count ||
      (Count > 0 && std::any_of(Columns.begin(), Columns.begin() + Program.VariableCount,
                                [](const double *Column) { return Column == nullptr; })))
    return Result;
  Result.Valid = true;
  TBlock Block(Program, Columns);
  for (size_t Base = 0; Base < Count; Base += BlockSize) {
    const size_t InBlock = std::min(BlockSize, Count - Base);
    Block.Run(Base, InBlock, Results.data() + Base);
    for (size_t I = 0; I < InBlock; ++I) {
      const uint8_t First = Block.First()[I];
      if (First == 0)
        continue;
      if (Result.NonFinite++ == 0) {
        Result.FirstPoint = Base + I;
        Result.Element = First;
        Result.Pos = Program.Elements[First].Pos;
      }
    }
  }
  return Result;
}

} // namespace zelmora
