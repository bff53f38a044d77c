// The Python module on a NumPy array of ten million points against EvaluateMany on the same
// points from C++, in alternating rounds of one process: what the module adds to the evaluator
// (the call, the argument checks, the result array) as a ratio.
//
// The module is imported from the folder named by the first argument, under the embedded
// interpreter it is built for; the figure is the median of the rounds' ratios.
#include "Formulas.h"
#include "Timing.h"

#include "eval/Compile.h"
#include "eval/Evaluate.h"
#include "language/Translation.h"

#include <pybind11/embed.h>
#include <pybind11/numpy.h>

#include <cstdio>
#include <vector>

namespace py = pybind11;
using namespace zelmora;
using namespace zelmora::bench;

int main(int Argc, char **Argv) {
  if (Argc != 2) {
    std::fprintf(stderr, "usage: zelmora-bench-python MODULE_DIR\n");
    return 64;
  }
  constexpr size_t Points = 10000000;
  constexpr int Rounds = 9;
  const py::scoped_interpreter Interpreter;
  py::module_::import("sys").attr("path").attr("insert")(0, Argv[1]);
  const py::module_ Zelmora = py::module_::import("zelmora");
  const py::object Program = Zelmora.attr("compile")(TestFormula, py::make_tuple("X"));

  py::array_t<double> Xs(Points);
  double *X = Xs.mutable_data();
  for (size_t I = 0; I < Points; ++I)
    X[I] = 0.5 + 2.0 * static_cast<double>(I) / Points;
  TBindings Bindings;
  Bindings.AddVariable("X");
  const TProgram Compiled = Compile(TranslationOf(TestFormula).Postfix, Bindings).Program;
  std::vector<double> Results(Points);
  const double *Columns[] = {X};
  const auto Cpp = [&] { EvaluateMany(Compiled, Columns, Points, Results); };
  const auto Python = [&] { return Program(Xs); };

  // Both sides once before the rounds: the first touch of the result's pages, and the check
  // that they agree.
  Cpp();
  const py::array_t<double> First = Python();
  for (size_t I = 0; I < Points; I += 9973)
    if (First.at(I) != Results[I]) {
      std::fprintf(stderr, "zelmora-bench-python: the module and EvaluateMany disagree\n");
      return 1;
    }
  std::vector<double> CppNs, PythonNs, Ratios;
  for (int Round = 0; Round < Rounds; ++Round) {
    CppNs.push_back(MicrosPerCall(1, Cpp) * 1000 / Points);
    PythonNs.push_back(MicrosPerCall(1, [&] { Python(); }) * 1000 / Points);
    Ratios.push_back(PythonNs.back() / CppNs.back());
  }
  std::printf("{\"points\": %zu, \"evaluate_many_ns\": %.3f, \"python_ns\": %.3f, "
              "\"ratio\": %.3f}\n",
              Points, Median(CppNs), Median(PythonNs), Median(Ratios));
  return 0;
}
