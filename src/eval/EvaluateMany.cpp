// EvaluateMany: the arguments checked, then the block kernel of the chosen code path
// (BlockKernel.h) over every point.
#include "eval/Evaluate.h"

#include "ManyJob.h"

#include <algorithm>

namespace zelmora {

namespace {

using TKernel = void (*)(TManyJob &Job);

// Without ZELMORA_EVAL_X86 the switch has just its default, so every path gets the portable
// kernel; the vector kernels are declared only under that macro.
TKernel KernelOf(TCodePath Path) {
  switch (Path) {
#if ZELMORA_EVAL_X86
  case cpSse2:
    return RunManySse2;
  case cpAvx2:
    return RunManyAvx2;
  case cpAvx512:
    return RunManyAvx512;
#endif
  default:
    return RunManyPortable;
  }
}

} // namespace

TManyResult EvaluateMany(const TProgram &Program, std::span<const double *const> Columns,
                         size_t Count, std::span<double> Results, TCodePath Path) {
  TManyResult Result;
  // The order matters: the column count is compared before any_of walks VariableCount columns, so
  // 3 variables with 2 columns stop there, not past the span's end. Null columns are let through
  // when Count is 0. A refusal returns before a kernel runs, leaving Results unwritten.
  if (!CodePathRuns(Path) || Program.Code.empty() || Program.Code.back().Code != opReturn ||
      Program.StackDepth < 1 || Program.StackDepth > MaxEvalStack ||
      Columns.size() < static_cast<size_t>(Program.VariableCount) || Results.size() < Count ||
      (Count > 0 && std::any_of(Columns.begin(), Columns.begin() + Program.VariableCount,
                                [](const double *Column) { return Column == nullptr; })))
    return Result;
  Result.Valid = true;
  TManyJob Job{Program.Code.data(), Program.Calls.data(), Columns.data(), Count,
               Results.data(),      Program.StackDepth};
  // The kernel reports through Job, which is read back below.
  KernelOf(Path)(Job);
  Result.NonFinite = Job.NonFinite;
  if (Job.NonFinite != 0) {
    Result.FirstPoint = Job.FirstPoint;
    Result.Element = Job.Element;
    // Elements is indexed only after a non-finite value, when the kernel has reported an element.
    Result.Pos = Program.Elements[Job.Element].Pos;
  }
  return Result;
}

TManyResult EvaluateMany(const TProgram &Program, std::span<const double *const> Columns,
                         size_t Count, std::span<double> Results) {
  return EvaluateMany(Program, Columns, Count, Results, WidestCodePath());
}

} // namespace zelmora
