// Evaluate and EvaluateMany: a compiled program run on the host's variable values.
//
// Neither looks anything up, allocates or fails: division by zero and values outside a
// function's domain give their IEEE results (±inf, NaN), and the result says whether any step
// gave one, and which step first did. Safe to call from several threads on one program when
// the host's functions are.
#ifndef ZELMORA_EVAL_EVALUATE_H
#define ZELMORA_EVAL_EVALUATE_H

#include "eval/CodePath.h"
#include "eval/Program.h"

#include <cstddef>
#include <span>

namespace zelmora {

/// Runs \p Program with \p Values[Slot] as the value of each variable slot. Fewer values than
/// the program's VariableCount, or a program that did not compile, give NaN, flagged, with
/// element 0.
[[nodiscard]] TEvalResult Evaluate(const TProgram &Program, std::span<const double> Values);

/// Runs \p Program at \p Count points: point I takes Columns[Slot][I] as the value of each
/// variable slot, and its result goes to Results[I]. Not Valid, and nothing written, when
/// there are fewer columns than VariableCount, a column is nil while Count is not 0, or
/// Results holds fewer than Count values. Each result is bit for bit what Evaluate gives at that
/// point. The arithmetic runs on the widest code path this processor has (WidestCodePath).
TManyResult EvaluateMany(const TProgram &Program, std::span<const double *const> Columns,
                         size_t Count, std::span<double> Results);

/// EvaluateMany on the code path \p Path, with the same results; not Valid, and nothing
/// written, where that path does not run (CodePathRuns).
TManyResult EvaluateMany(const TProgram &Program, std::span<const double *const> Columns,
                         size_t Count, std::span<double> Results, TCodePath Path);

} // namespace zelmora

#endif
