// The evaluator tests' fixture: name tables as a host's formula.cfg would give them, and the
// bindings of that host.
#ifndef ZELMORA_TESTS_EVAL_EVALFIXTURE_H
#define ZELMORA_TESTS_EVAL_EVALFIXTURE_H

#include "eval/Bindings.h"
#include "eval/Compile.h"
#include "language/ConfigFile.h"
#include "language/FuncOper.h"
#include "language/NameTablesScope.h"
#include "language/Translation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace zelmora {

inline double Larger(const double *Args, int32_t, void *) { return std::fmax(Args[0], Args[1]); }

/// The arguments' sum, counting its calls in the int that \p Context points to, if any.
inline double CountedSum(const double *Args, int32_t Count, void *Context) {
  if (Context != nullptr)
    ++*static_cast<int *>(Context);
  double Total = 0;
  for (int32_t I = 0; I < Count; ++I)
    Total += Args[I];
  return Total;
}

inline double Remainder(const double *Args, int32_t, void *) { return std::fmod(Args[0], Args[1]); }

/// The translator knows X and Y, the functions MAX (2), ANY (any count) and MIN (2), and the
/// operator words MOD and SHL; the host binds all of them but MIN and SHL.
class EvalTest : public testing::Test {
protected:
  TBindings Bindings;
  int Calls = 0; ///< Calls of ANY.

  const TNameTablesScope Tables{"", "X Y"};

  void SetUp() override {
    AddOperatorLine("MOD");
    AddOperatorLine("SHL");
    AddFunctionLine("MAX 2");
    AddFunctionLine("ANY 255");
    AddFunctionLine("MIN 2");
    Bindings.AddVariables("X Y");
    Bindings.AddFunction("MAX", 2, Larger);
    Bindings.AddFunction("ANY", AnyArgCount, CountedSum, &Calls);
    Bindings.AddOperator("MOD", Remainder);
  }

  /// The translation of \p Text; it must not be fatal.
  static TTranslation Translated(std::string_view Text) {
    TTranslation Translation = TranslationOf(Text);
    EXPECT_FALSE(Translation.Postfix.empty()) << "status " << Translation.Status;
    return Translation;
  }

  [[nodiscard]] TCompileResult Compiled(std::string_view Text) const {
    return Compile(Translated(Text).Postfix, Bindings);
  }
};

} // namespace zelmora

#endif
