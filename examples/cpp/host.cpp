// A C++ host: the demo program's test formula at X = 1.5, through the evaluator's C++ API.
#include "eval/Compile.h"
#include "eval/Evaluate.h"
#include "language/NameTablesScope.h"
#include "language/Translation.h"

#include <cstdio>

int main() {
  using namespace zelmora;
  TTranslation Translation;
  {
    const TNameTablesScope Tables({}, "X"); // the built-in names and the variable X
    Translation = TranslationOf("sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)");
  }
  TBindings Bindings;
  Bindings.AddVariable("X");
  const TCompileResult Compiled = Compile(Translation.Postfix, Bindings);
  if (!Compiled.Ok()) {
    std::fprintf(stderr, "%s\n", Compiled.Error.Message.c_str());
    return 1;
  }
  const double X[] = {1.5};
  std::printf("%.15g\n", Evaluate(Compiled.Program, X).Value);
  return 0;
}
