// The exporters on the test formula's laid-out tree: LaTeX, MathML and speech, each walked from
// a tree built once, as the dialog's Copy walks the tree it drew.
#include "Formulas.h"
#include "HeapCounter.h"
#include "RunBenchmarks.h"
#include "TestFormulaTree.h"

#include "export/Latex.h"
#include "export/MathMl.h"
#include "export/Speech.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace zelmora;
using namespace zelmora::bench;

namespace {

template <class TWalk> void Export(benchmark::State &State, TWalk Walk) {
  const TTestFormulaTree Tree;
  if (Walk(Tree.Root()).empty()) {
    State.SkipWithError("nothing exported");
    return;
  }
  for (auto _ : State)
    benchmark::DoNotOptimize(Walk(Tree.Root()));
  State.counters["allocs"] =
      static_cast<double>(AllocationsOf([&] { benchmark::DoNotOptimize(Walk(Tree.Root())); }));
  State.counters["bytes"] = static_cast<double>(Walk(Tree.Root()).size());
}

} // namespace

static void ExportLatex(benchmark::State &State) {
  Export(State, [](const TElement &Root) { return LatexOf(Root); });
}

static void ExportMathMl(benchmark::State &State) {
  Export(State, [](const TElement &Root) { return MathMlOf(Root, TestFormula); });
}

static void ExportSpeech(benchmark::State &State) {
  Export(State, [](const TElement &Root) { return SpeechOf(Root); });
}

BENCHMARK(ExportLatex)->Name("Export/latex_test_formula");
BENCHMARK(ExportMathMl)->Name("Export/mathml_test_formula");
BENCHMARK(ExportSpeech)->Name("Export/speech_test_formula");

int main(int Argc, char **Argv) { return RunBenchmarks(Argc, Argv); }
