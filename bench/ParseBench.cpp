// Scan + Translate of the benchmark formulas against the peer parser's parse of the same
// formulas (SetExpr and the first Eval, which is where it tokenizes and builds its bytecode).
#include "Formulas.h"
#include "HeapCounter.h"
#include "RunBenchmarks.h"

#include "language/ITParser.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <string>

using namespace zelmora;
using namespace zelmora::bench;

static double Square(double Value) { return Value * Value; }

static void PeerParse(benchmark::State &State, const std::string &Formula) {
  double X = 0.5;
  mu::Parser Parser;
  Parser.DefineVar("x", &X);
  Parser.DefineFun("sqr", Square);
  auto Parse = [&] {
    Parser.SetExpr(Formula);
    benchmark::DoNotOptimize(Parser.Eval());
  };
  for (auto _ : State)
    Parse();
  State.counters["allocs"] = static_cast<double>(AllocationsOf(Parse));
}

/// A fresh translator per run, as the dialog makes one per keystroke. \p Expected is the status
/// the whole text ends with; any other status means the passes stopped early, and the figure
/// would flatter them.
static void ScanTranslate(benchmark::State &State, const std::string &Formula, int32_t Expected) {
  auto Translate = [&] {
    TExprParser Parser;
    Parser.Scan(Formula);
    if (!Parser.IsFatal())
      Parser.Translate();
    benchmark::DoNotOptimize(Parser.Postfix.data());
    return Parser.Status;
  };
  if (const int32_t Status = Translate(); Status != Expected) {
    State.SkipWithError(("status " + std::to_string(Status)).c_str());
    return;
  }
  for (auto _ : State)
    Translate();
  State.counters["allocs"] = static_cast<double>(AllocationsOf(Translate));
}

BENCHMARK_CAPTURE(PeerParse, test_formula, TestFormula);
BENCHMARK_CAPTURE(PeerParse, long_sum, LongSumFormula());
BENCHMARK_CAPTURE(ScanTranslate, test_formula, TestFormula, stOk);
// Every name adds an item that ends its (empty) argument list, so the sum's last "+" is the
// 59th output item: the translator reads and translates the whole text, then reports 11.
BENCHMARK_CAPTURE(ScanTranslate, long_sum, LongSumFormula(), stTooManyItems);

int main(int Argc, char **Argv) { return RunBenchmarks(Argc, Argv); }
