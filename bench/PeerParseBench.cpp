// The peer parser's parse of the benchmark formulas: SetExpr and the first Eval, which is
// where it tokenizes and builds its bytecode.
#include "Formulas.h"
#include "HeapCounter.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <string>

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

BENCHMARK_CAPTURE(PeerParse, test_formula, TestFormula);
BENCHMARK_CAPTURE(PeerParse, long_sum, LongSumFormula());
