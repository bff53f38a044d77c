// The block kernel of EvaluateMany for one instruction set: the points in blocks (BlockRun.h),
// and the order in which the blocks' steps run.
//
// A library function runs per point on the scalar units, while the vector steps of a block
// (roots and divisions, mostly) keep the divider busy. Run one after the other, each waits
// for the other; so a program that calls library functions and no host function runs three
// blocks at once: while one block calls a function point by point, the others run their
// vector steps up to their own next call, one step between every few points, so that the
// processor overlaps the two. Where the lanes say CallsEarly, the same loop also makes the
// calls of a later library call step on a variable (EarlyCalls), as a loop written by hand
// overlaps two functions. Each block still runs its own steps in the program's order, on its
// own rows, so every value is the one the block would give alone. Those blocks run
// screened: a block where some step gave ±inf or NaN runs again checked, alone, before its
// results count, so that the flags and the first element are exactly what Evaluate reports.
// A program with host calls runs its blocks checked, one after the other: no host function is
// called twice.
//
// A file that includes this header instantiates TBlockKernel with its TLanes and is compiled
// for that instruction set alone. Everything here has internal linkage and calls no inline
// function of another header, so that no function built for a wider instruction set can
// stand in, at link time, for one that a narrower path calls.
#ifndef ZELMORA_EVAL_BLOCKKERNEL_H
#define ZELMORA_EVAL_BLOCKKERNEL_H

#include "BlockRun.h"

namespace zelmora {

namespace {

/// Blocks at once: one calling a library function and two running their vector steps, the one
/// before it (after its call) and the one after it (before its call).
constexpr size_t BlocksAtOnce = 3;

template <typename TLanes> class TBlockKernel {
  using TRun = TBlockRun<TLanes>;

public:
  /// 24 KiB of the caller's stack: the rows of BlocksAtOnce blocks.
  explicit TBlockKernel(TManyJob &Job)
      : FJob(Job),
        FBlock(BlockFor(Job)), FRuns{TRun(Job, FBlock, FScratch[0]), TRun(Job, FBlock, FScratch[1]),
                                     TRun(Job, FBlock, FScratch[2])} {}

  void Run() {
    if (Overlaps(FJob))
      RunOverlapped();
    else
      for (size_t Base = 0; Base < FJob.Count; Base += FBlock)
        RunChecked(FRuns[0], Base);
  }

private:
  TManyJob &FJob;
  const size_t FBlock; ///< Points per block.
  alignas(64) double FScratch[BlocksAtOnce][ScratchValues];
  TRun FRuns[BlocksAtOnce]; ///< Block K runs on FRuns[K % BlocksAtOnce].

  /// The most points per block whose rows fit: a multiple of LaneMultiple, and at least that
  /// for a stack of MaxEvalStack.
  static size_t BlockFor(const TManyJob &Job) {
    static_assert(ScratchValues / RowsPerBlock(MaxEvalStack, true) >= LaneMultiple);
    const size_t Fitting =
        ScratchValues / RowsPerBlock(static_cast<size_t>(Job.StackDepth), TLanes::CallsEarly);
    const size_t Block = Fitting - Fitting % LaneMultiple;
    return Block < MaxBlock ? Block : MaxBlock;
  }

  /// Whether the program calls a library function and no host function.
  static bool Overlaps(const TManyJob &Job) {
    bool Library = false;
    for (const TInstruction *Step = Job.Code; Step->Code != opReturn; ++Step) {
      if (Step->Code == opCall)
        return false;
      Library = Library || CallsLibrary(Step->Code);
    }
    return Library;
  }

  /// Runs the block from \p Base on \p Block checked, one step after the other.
  static void RunChecked(TRun &Block, size_t Base) {
    Block.Start(Base, false);
    Block.RunAll();
    Block.Finish();
  }

  /// Runs the blocks BlocksAtOnce at a time, screened: in each round, the oldest block at a
  /// library call makes it, and every other block that is not at one runs its steps up to its
  /// next call between the points. An older block is never behind a younger one, so the
  /// blocks end, and count, in order.
  void RunOverlapped() {
    const size_t Blocks = (FJob.Count + FBlock - 1) / FBlock;
    size_t Oldest = 0; // the blocks [Oldest, Newest) are running
    size_t Newest = 0;
    while (Oldest < Blocks) {
      for (; Newest < Blocks && Newest - Oldest < BlocksAtOnce; ++Newest)
        FRuns[Newest % BlocksAtOnce].Start(Newest * FBlock, true);
      TRun *Caller = nullptr;
      for (size_t K = Oldest; K < Newest && Caller == nullptr; ++K)
        if (FRuns[K % BlocksAtOnce].AtLibraryCall())
          Caller = &FRuns[K % BlocksAtOnce];
      if (Caller != nullptr)
        RunRound(*Caller, Oldest, Newest);
      else // the first block, before its first call: nothing to overlap
        for (TRun &Block = FRuns[Oldest % BlocksAtOnce]; !Block.AtStop();)
          Block.RunNext();
      for (; Oldest < Newest && FRuns[Oldest % BlocksAtOnce].Done(); ++Oldest) {
        TRun &Block = FRuns[Oldest % BlocksAtOnce];
        if (!Block.Finish())
          RunChecked(Block, Block.Base());
      }
    }
  }

  /// The steps of the other running blocks, up to their next stops, spread evenly over a
  /// library call's points, and the calls made early beside them (TNothingBetween's protocol).
  class TOthersBetween {
  public:
    TOthersBetween(TRun *const *Others, size_t Steps, size_t Points, TEarlyCalls Early)
        : FOthers(Others), FSteps(Steps), FPoints(Points), FEarly(Early) {}

    /// Step K runs once the points before K * Points / Steps + 1 are made.
    size_t NextDue(size_t Points) const {
      return FRan < FSteps ? FRan * FPoints / FSteps + 1 : Points;
    }

    void RunDue(size_t Point) {
      for (; FRan < FSteps && FRan * FPoints / FSteps < Point; ++FRan) {
        while (FOthers[FOther]->AtStop())
          ++FOther;
        FOthers[FOther]->RunNext();
      }
    }

    TEarlyCalls Early() const { return FEarly; }

  private:
    TRun *const *FOthers;
    const size_t FSteps;
    const size_t FPoints;
    const TEarlyCalls FEarly;
    size_t FRan = 0;   ///< The steps run.
    size_t FOther = 0; ///< The block they are taken from: each runs up to its stop in turn.
  };

  /// \p Caller's library call, with the steps of the other running blocks of [Oldest, Newest)
  /// between its points.
  void RunRound(TRun &Caller, size_t Oldest, size_t Newest) {
    TRun *Others[BlocksAtOnce];
    size_t OtherCount = 0;
    size_t Steps = 0;
    for (size_t K = Oldest; K < Newest; ++K)
      if (TRun &Block = FRuns[K % BlocksAtOnce]; !Block.AtStop()) {
        Others[OtherCount++] = &Block;
        Steps += Block.StepsToStop();
      }
    TOthersBetween Between(Others, Steps, Caller.Lanes(), Caller.EarlyCalls());
    Caller.RunNext(Between);
  }
};

} // namespace

} // namespace zelmora

#endif
