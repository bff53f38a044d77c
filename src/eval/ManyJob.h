// TManyJob: one EvaluateMany call, checked, as plain pointers for the block kernels. Each
// kernel is compiled for its own instruction set in a file of its own (BlockKernel.h), and
// only this plain data crosses between them.
#ifndef ZELMORA_EVAL_MANYJOB_H
#define ZELMORA_EVAL_MANYJOB_H

#include "eval/Program.h"

#include <cstddef>
#include <cstdint>

namespace zelmora {

struct TManyJob {
  const TInstruction *Code;     ///< Ends with opReturn.
  const TCallTarget *Calls;     ///< Indexed by the Slot of opCall steps.
  const double *const *Columns; ///< One per variable slot, each with Count values.
  size_t Count;                 ///< The points.
  double *Results;              ///< Count values.
  int32_t StackDepth;           ///< The program's deepest stack.
  // What the kernel reports, as TManyResult says.
  size_t NonFinite = 0;
  size_t FirstPoint = 0;
  uint8_t Element = 0;
};

void RunManyPortable(TManyJob &Job);
#if ZELMORA_EVAL_X86
void RunManySse2(TManyJob &Job);
void RunManyAvx2(TManyJob &Job);
void RunManyAvx512(TManyJob &Job);
#endif

} // namespace zelmora

#endif
