// The evaluator's built-in names: the functions of one argument with their steps, and PI.
//
// Compile resolves these before any binding, so TBindings refuses them as a host's names.
#ifndef ZELMORA_EVAL_BUILTINS_H
#define ZELMORA_EVAL_BUILTINS_H

#include "eval/Program.h"

#include <string_view>

namespace zelmora {

/// A built-in function of one argument and the step that computes it.
struct TBuiltin {
  std::string_view Name;
  TOpCode Code;
};

inline constexpr TBuiltin Builtins[] = {
    {"ABS", opAbs}, {"ARCTAN", opArctan}, {"COS", opCos}, {"EXP", opExp}, {"FRAC", opFrac},
    {"INT", opInt}, {"LN", opLn},         {"SIN", opSin}, {"SQR", opSqr}, {"SQRT", opSqrt},
};

/// The built-in constant, which takes no arguments.
inline constexpr std::string_view PiName = "PI";

/// The built-in function named \p Name (upper case); nil when there is none. The length and
/// the first letter tell most names apart before any text is compared: a compile looks up
/// every name of its formula.
[[nodiscard]] inline const TBuiltin *FindBuiltin(std::string_view Name) {
  for (const TBuiltin &Builtin : Builtins)
    if (Builtin.Name.size() == Name.size() && Builtin.Name.front() == Name.front() &&
        Builtin.Name == Name)
      return &Builtin;
  return nullptr;
}

} // namespace zelmora

#endif
