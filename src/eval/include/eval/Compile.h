// Compile: a formula's postfix translation to a TProgram, with names resolved and constants
// folded, or a clear error naming the item at fault.
//
// Threads: any, at once; Compile reads only its arguments, and the program it makes is never
// changed afterwards.
#ifndef ZELMORA_EVAL_COMPILE_H
#define ZELMORA_EVAL_COMPILE_H

#include "eval/Bindings.h"
#include "eval/Program.h"
#include "language/ItpTypes.h"

#include <cstdint>
#include <span>
#include <string>

namespace zelmora {

/// Why a translation does not compile.
enum TCompileCode : int32_t {
  ceOk = 0,              ///< Compiled.
  ceEmpty = 1,           ///< '' or '   ': the translation holds only its end item.
  ceBadPostfix = 2,      ///< No translation gives it: no end item, a bracket, a missing operand.
  ceBadNumber = 3,       ///< '1.2.3': a number with more than one point.
  ceUnknownName = 4,     ///< 'FOO+1' with FOO neither built in nor bound.
  ceWrongArgCount = 5,   ///< 'SIN(X,X)', 'X(1)', 'PI(1)'.
  ceUnboundOperator = 6, ///< 'X MOD 2' with the operator word MOD not bound.
};

/// A compile error, or ceOk.
struct TCompileError {
  int32_t Code = ceOk;
  uint8_t Pos = 0;     ///< The item's position in the normalised text; 0 when it has none.
  std::string Name;    ///< The number, name or operator word at fault; empty when none.
  std::string Message; ///< 'Number with more than one point: 1.2.3 at position 5'.
};

/// A program, or why there is none.
struct TCompileResult {
  TProgram Program; ///< Empty unless Error.Code is ceOk.
  TCompileError Error;
  [[nodiscard]] bool Ok() const { return Error.Code == ceOk; }
};

/// Compiles \p Postfix (its first item at index 0, as TExprParser::Postfix from index 1 or
/// TTranslation::Postfix), read up to its first tkEnd item, with the names of \p Bindings.
///
/// Numbers are decimal with at most one point ('12.' is 12). Names resolve to the built-ins
/// (ABS, ARCTAN, COS, EXP, FRAC, INT, LN, SIN, SQR, SQRT with one argument, PI with none),
/// then the bound functions, then the bound variables. Steps on constants alone are folded;
/// host calls never are. Any postfix is safe to hand in: what no translation makes gives
/// ceBadPostfix. The program keeps \p Bindings' function pointers, not the bindings.
[[nodiscard]] TCompileResult Compile(std::span<const TPostfixItem> Postfix,
                                     const TBindings &Bindings);

} // namespace zelmora

#endif
