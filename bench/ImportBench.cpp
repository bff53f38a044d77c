// The importers on the test formula's own LaTeX and MathML, as a paste of our Copy reads them.
#include "Formulas.h"
#include "HeapCounter.h"
#include "TestFormulaTree.h"

#include "export/Latex.h"
#include "export/MathMl.h"
#include "import/Import.h"
#include "language/NameTablesScope.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace zelmora;
using namespace zelmora::bench;

namespace {

/// The test formula's LaTeX and MathML, exported once.
struct TTestFormulaExports {
  std::string Latex;
  std::string MathMl;

  TTestFormulaExports() {
    // The tree ends with this constructor and only the strings stay, so layout and export are done
    // before any timing starts.
    const TTestFormulaTree Tree;
    Latex = LatexOf(Tree.Root());
    MathMl = MathMlOf(Tree.Root(), TestFormula);
  }
};

template <class TImport>
void Import(benchmark::State &State, std::string TTestFormulaExports::*Source, TImport Read) {
  // Declared before Exports because its constructor translates the test formula, which needs the
  // built-in names and X in force.
  const TNameTablesScope Tables({}, "X");
  const TTestFormulaExports Exports;
  const std::string &Text = Exports.*Source;
  // One untimed import first: a failing importer may stop early, and its short time would pass for
  // a fast one.
  if (!Read(Text).Ok()) {
    State.SkipWithError("the test formula's export does not import");
    return;
  }
  for (auto _ : State)
    benchmark::DoNotOptimize(Read(Text));
  // Counted on one extra import after the timed loop, so allocations made only by the first calls
  // stay out.
  State.counters["allocs"] =
      static_cast<double>(AllocationsOf([&] { benchmark::DoNotOptimize(Read(Text)); }));
  State.counters["bytes"] = static_cast<double>(Text.size());
}

} // namespace

static void ImportLatexOfTestFormula(benchmark::State &State) {
  Import(State, &TTestFormulaExports::Latex, [](std::string_view S) { return ImportLatex(S); });
}

static void ImportMathMlOfTestFormula(benchmark::State &State) {
  Import(State, &TTestFormulaExports::MathMl, [](std::string_view S) { return ImportMathMl(S); });
}

BENCHMARK(ImportLatexOfTestFormula)->Name("Import/latex_test_formula");
BENCHMARK(ImportMathMlOfTestFormula)->Name("Import/mathml_test_formula");
