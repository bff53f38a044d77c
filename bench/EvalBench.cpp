// The evaluator against the peer parser on the same formulas, in alternating rounds: compile
// and first value, steady evaluation, and evaluation over a million points.
//
// Every round times both sides back to back and gives a ratio, as the translator's benchmark
// does; the figures are medians over the rounds. Both sides must give the same values.
#include "Formulas.h"
#include "HeapCounter.h"
#include "RunBenchmarks.h"
#include "Timing.h"

#include "eval/Compile.h"
#include "eval/Evaluate.h"
#include "language/Translation.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <string>
#include <vector>

using namespace zelmora;
using namespace zelmora::bench;

namespace {

double Square(double Value) { return Value * Value; }

constexpr double TestX = 1.5;

/// The peer with the variable x and sqr as a one-argument function.
class TPeer {
public:
  explicit TPeer(const std::string &Formula) : FFormula(Formula) {
    FParser.DefineVar("x", &X);
    FParser.DefineFun("sqr", Square);
    FParser.SetExpr(FFormula);
  }

  double X = TestX;
  double SetAndEval() {
    FParser.SetExpr(FFormula);
    return FParser.Eval();
  }
  double Eval() { return FParser.Eval(); }
  /// Bulk mode: x is read as an array of \p Count values from \p Xs.
  void EvalMany(double *Xs, double *Results, int Count) {
    FParser.DefineVar("x", Xs);
    FParser.Eval(Results, Count);
    FParser.DefineVar("x", &X);
  }

private:
  std::string FFormula;
  mu::Parser FParser;
};

/// The program of \p Formula with the one variable X; empty when it does not compile.
TProgram ProgramOf(const std::string &Formula) {
  TBindings Bindings;
  Bindings.AddVariable("X");
  return Compile(TranslationOf(Formula).Postfix, Bindings).Program;
}

bool SameResults(double Ours, double Theirs) {
  return std::fabs(Ours - Theirs) <= 1e-12 * std::fmax(1, std::fabs(Theirs));
}

/// Records the medians of a run of rounds.
void Report(benchmark::State &State, const std::vector<double> &Ours,
            const std::vector<double> &Theirs, const std::vector<double> &Ratios) {
  State.counters["zelmora_us"] = Median(Ours);
  State.counters["peer_us"] = Median(Theirs);
  State.counters["ratio"] = Median(Ratios);
}

} // namespace

/// Compile of the translation and the first Evaluate, against SetExpr and the first Eval; and,
/// for the whole way from the text, Scan + Translate + Compile + Evaluate (the "from_text"
/// counters).
static void CompileFirstEval(benchmark::State &State, const std::string &Formula) {
  TBindings Bindings;
  Bindings.AddVariable("X");
  const TTranslation Translation = TranslationOf(Formula);
  const double X[] = {TestX};
  TPeer Peer(Formula);
  const auto Ours = [&] {
    return Evaluate(Compile(Translation.Postfix, Bindings).Program, X).Value;
  };
  const auto FromText = [&] {
    return Evaluate(Compile(TranslationOf(Formula).Postfix, Bindings).Program, X).Value;
  };
  if (!SameResults(Ours(), Peer.SetAndEval())) {
    State.SkipWithError("the two disagree");
    return;
  }
  std::vector<double> Mine, Theirs, Ratios, Whole, WholeRatios;
  for (auto _ : State) {
    Mine.push_back(MicrosPerCall(200, [&] { benchmark::DoNotOptimize(Ours()); }));
    Whole.push_back(MicrosPerCall(100, [&] { benchmark::DoNotOptimize(FromText()); }));
    Theirs.push_back(MicrosPerCall(10, [&] { benchmark::DoNotOptimize(Peer.SetAndEval()); }));
    Ratios.push_back(Theirs.back() / Mine.back());
    WholeRatios.push_back(Theirs.back() / Whole.back());
  }
  Report(State, Mine, Theirs, Ratios);
  State.counters["from_text_us"] = Median(Whole);
  State.counters["from_text_ratio"] = Median(WholeRatios);
  State.counters["allocs"] = static_cast<double>(AllocationsOf([&] { Ours(); }));
}

/// Evaluate of a compiled program against Eval of a parsed expression, at changing X.
static void SteadyEval(benchmark::State &State, const std::string &Formula) {
  const TProgram Program = ProgramOf(Formula);
  TPeer Peer(Formula);
  double X[] = {TestX};
  if (Program.Code.empty() || !SameResults(Evaluate(Program, X).Value, Peer.Eval())) {
    State.SkipWithError("no program, or the two disagree");
    return;
  }
  std::vector<double> Mine, Theirs, Ratios;
  for (auto _ : State) {
    X[0] = TestX;
    Mine.push_back(MicrosPerCall(20000, [&] {
      benchmark::DoNotOptimize(Evaluate(Program, X));
      X[0] += 1e-6;
    }));
    Peer.X = TestX;
    Theirs.push_back(MicrosPerCall(20000, [&] {
      benchmark::DoNotOptimize(Peer.Eval());
      Peer.X += 1e-6;
    }));
    Ratios.push_back(Theirs.back() / Mine.back());
  }
  Report(State, Mine, Theirs, Ratios);
  State.counters["allocs"] =
      static_cast<double>(AllocationsOf([&] { benchmark::DoNotOptimize(Evaluate(Program, X)); }));
}

/// EvaluateMany over a million points against the peer's bulk Eval; the figures are per point.
static void ManyPoints(benchmark::State &State, const std::string &Formula) {
  constexpr int Points = 1000000;
  const TProgram Program = ProgramOf(Formula);
  TPeer Peer(Formula);
  std::vector<double> Xs(Points);
  for (int I = 0; I < Points; ++I)
    Xs[I] = 0.5 + 2.0 * I / Points;
  std::vector<double> Ours(Points), Theirs(Points);
  const double *Columns[] = {Xs.data()};
  const auto RunOurs = [&] { EvaluateMany(Program, Columns, Points, Ours); };
  const auto RunTheirs = [&] { Peer.EvalMany(Xs.data(), Theirs.data(), Points); };
  RunOurs();
  RunTheirs();
  for (int I = 0; I < Points; I += 997)
    if (!SameResults(Ours[I], Theirs[I])) {
      State.SkipWithError("the two disagree");
      return;
    }
  std::vector<double> Mine, Peers, Ratios;
  for (auto _ : State) {
    Mine.push_back(MicrosPerCall(1, RunOurs) * 1000 / Points);
    Peers.push_back(MicrosPerCall(1, RunTheirs) * 1000 / Points);
    Ratios.push_back(Peers.back() / Mine.back());
  }
  State.counters["zelmora_ns_per_point"] = Median(Mine);
  State.counters["peer_ns_per_point"] = Median(Peers);
  State.counters["ratio"] = Median(Ratios);
}

BENCHMARK_CAPTURE(CompileFirstEval, test_formula, TestFormula);
BENCHMARK_CAPTURE(SteadyEval, test_formula, TestFormula);
BENCHMARK_CAPTURE(SteadyEval, tokens_58, EvalLongFormula);
BENCHMARK_CAPTURE(ManyPoints, test_formula, TestFormula)->Iterations(5);

int main(int Argc, char **Argv) { return RunBenchmarks(Argc, Argv); }
