// Scan + Translate of the benchmark formulas against the peer parser's parse of the same
// formulas (SetExpr and the first Eval, which is where it tokenizes and builds its bytecode).
//
// The two run in alternation, a fraction of a millisecond each, and every round gives a ratio:
// a busy moment of the machine then falls on both sides of a ratio alike, where separate
// benchmarks seconds apart would each see a different machine.
#include "Formulas.h"
#include "HeapCounter.h"
#include "RunBenchmarks.h"
#include "Timing.h"

#include "language/ITParser.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <string>
#include <vector>

using namespace zelmora;
using namespace zelmora::bench;

namespace {

double Square(double Value) { return Value * Value; }

/// The peer, set up once with the variable x and sqr as a one-argument function.
class TPeer {
public:
  explicit TPeer(const std::string &Formula) : FFormula(Formula) {
    FParser.DefineVar("x", &FX);
    FParser.DefineFun("sqr", Square);
  }

  void Parse() {
    FParser.SetExpr(FFormula);
    benchmark::DoNotOptimize(FParser.Eval());
  }

private:
  std::string FFormula;
  double FX = 0.5;
  mu::Parser FParser;
};

/// A fresh translator per run, as the dialog makes one per keystroke; the status it ends with.
int32_t ScanTranslate(const std::string &Formula) {
  TExprParser Parser;
  TranslateFormula(Parser, Formula);
  benchmark::DoNotOptimize(Parser.Postfix.data());
  return Parser.Status;
}

} // namespace

/// One iteration is one round: the translator 200 times, then the peer 10 times, about equal
/// stretches of time. Counters: the medians over the rounds of each one's microseconds per
/// parse and of the ratio of the two, and the heap allocations of one warm parse of each.
/// \p Expected is the status the whole text ends with; any other status means the passes
/// stopped early, and the figure would flatter them.
static void SideBySide(benchmark::State &State, const std::string &Formula, int32_t Expected) {
  if (const int32_t Status = ScanTranslate(Formula); Status != Expected) {
    State.SkipWithError(("status " + std::to_string(Status)).c_str());
    return;
  }
  TPeer Peer(Formula);
  std::vector<double> Ours;
  std::vector<double> Theirs;
  std::vector<double> Ratios;
  for (auto _ : State) {
    Ours.push_back(MicrosPerCall(200, [&] { ScanTranslate(Formula); }));
    Theirs.push_back(MicrosPerCall(10, [&] { Peer.Parse(); }));
    Ratios.push_back(Theirs.back() / Ours.back());
  }
  State.counters["zelmora_us"] = Median(Ours);
  State.counters["peer_us"] = Median(Theirs);
  State.counters["ratio"] = Median(Ratios);
  State.counters["allocs"] = static_cast<double>(AllocationsOf([&] { ScanTranslate(Formula); }));
  State.counters["peer_allocs"] = static_cast<double>(AllocationsOf([&] { Peer.Parse(); }));
}

BENCHMARK_CAPTURE(SideBySide, test_formula, TestFormula, stOk);
// Every name adds an item that ends its (empty) argument list, so the sum's last "+" is the
// 59th output item: the translator reads and translates the whole text, then reports 11.
BENCHMARK_CAPTURE(SideBySide, long_sum, LongSumFormula(), stTooManyItems);

int main(int Argc, char **Argv) { return RunBenchmarks(Argc, Argv); }
