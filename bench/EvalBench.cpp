// The evaluator against the peer parser and against the same formulas written by hand in C++,
// in alternating rounds: compile and first value, steady evaluation, and evaluation over a
// million points.
//
// Every round times all sides back to back and gives their ratios, as the translator's
// benchmark does; the figures are medians over the rounds. All sides must give the same
// values, and the hand-written ones the evaluator's bit for bit.
#include "Formulas.h"
#include "HandWritten.h"
#include "HeapCounter.h"
#include "RunBenchmarks.h"
#include "Timing.h"

#include "eval/Compile.h"
#include "eval/Evaluate.h"
#include "language/Translation.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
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

bool SameBits(double Ours, double Hand) {
  return std::bit_cast<uint64_t>(Ours) == std::bit_cast<uint64_t>(Hand);
}

/// A formula of the benchmark and its hand-written forms (HandWritten.h).
struct TFormula {
  const std::string &Text;
  double (*One)(double X);
  void (*Many)(const double *Xs, double *Results, size_t Count);
};

const TFormula Test{TestFormula, HandTestFormula, HandTestFormulaMany};
const TFormula Long{EvalLongFormula, HandLongFormula, HandLongFormulaMany};

/// Records the medians of a run of rounds.
void Report(benchmark::State &State, const std::vector<double> &Ours,
            const std::vector<double> &Theirs, const std::vector<double> &Ratios) {
  State.counters["zelmora_us"] = Median(Ours);
  State.counters["peer_us"] = Median(Theirs);
  State.counters["ratio"] = Median(Ratios);
}

/// Records the hand-written side's median time (in the unit of the other sides) and the
/// evaluator's and the peer's times as multiples of it.
void ReportHand(benchmark::State &State, const std::vector<double> &Hand,
                const std::vector<double> &OursToHand, const std::vector<double> &PeerToHand) {
  State.counters["hand_us"] = Median(Hand);
  State.counters["hand_ratio"] = Median(OursToHand);
  State.counters["peer_hand_ratio"] = Median(PeerToHand);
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

/// Evaluate of a compiled program against Eval of a parsed expression and against the
/// hand-written function, at changing X.
static void SteadyEval(benchmark::State &State, const TFormula &Formula) {
  const TProgram Program = ProgramOf(Formula.Text);
  TPeer Peer(Formula.Text);
  double X[] = {TestX};
  if (Program.Code.empty() || !SameResults(Evaluate(Program, X).Value, Peer.Eval()) ||
      !SameBits(Evaluate(Program, X).Value, Formula.One(TestX))) {
    State.SkipWithError("no program, or the sides disagree");
    return;
  }
  std::vector<double> Mine, Theirs, Ratios, Hand, HandRatios, PeerHandRatios;
  for (auto _ : State) {
    X[0] = TestX;
    Mine.push_back(MicrosPerCall(20000, [&] {
      benchmark::DoNotOptimize(Evaluate(Program, X));
      X[0] += 1e-6;
    }));
    double HandX = TestX;
    Hand.push_back(MicrosPerCall(20000, [&] {
      benchmark::DoNotOptimize(Formula.One(HandX));
      HandX += 1e-6;
    }));
    Peer.X = TestX;
    Theirs.push_back(MicrosPerCall(20000, [&] {
      benchmark::DoNotOptimize(Peer.Eval());
      Peer.X += 1e-6;
    }));
    Ratios.push_back(Theirs.back() / Mine.back());
    HandRatios.push_back(Mine.back() / Hand.back());
    PeerHandRatios.push_back(Theirs.back() / Hand.back());
  }
  Report(State, Mine, Theirs, Ratios);
  ReportHand(State, Hand, HandRatios, PeerHandRatios);
  State.counters["allocs"] =
      static_cast<double>(AllocationsOf([&] { benchmark::DoNotOptimize(Evaluate(Program, X)); }));
}

/// EvaluateMany over a million points against the peer's bulk Eval and the hand-written loop,
/// on \p Path, or on the path EvaluateMany takes by itself when \p Path is nil; the figures
/// are per point, and the label names the path.
static void ManyPoints(benchmark::State &State, const TFormula &Formula, const TCodePath *Path) {
  constexpr int Points = 1000000;
  const TProgram Program = ProgramOf(Formula.Text);
  TPeer Peer(Formula.Text);
  std::vector<double> Xs(Points);
  for (int I = 0; I < Points; ++I)
    Xs[I] = 0.5 + 2.0 * I / Points;
  std::vector<double> Ours(Points), Theirs(Points), ByHand(Points);
  const double *Columns[] = {Xs.data()};
  const auto RunOurs = [&] {
    if (Path != nullptr)
      EvaluateMany(Program, Columns, Points, Ours, *Path);
    else
      EvaluateMany(Program, Columns, Points, Ours);
  };
  State.SetLabel(CodePathName(Path != nullptr ? *Path : WidestCodePath()));
  const auto RunHand = [&] { Formula.Many(Xs.data(), ByHand.data(), Points); };
  const auto RunTheirs = [&] { Peer.EvalMany(Xs.data(), Theirs.data(), Points); };
  RunOurs();
  RunHand();
  RunTheirs();
  for (int I = 0; I < Points; I += 997)
    if (!SameResults(Ours[I], Theirs[I]) || !SameBits(Ours[I], ByHand[I])) {
      State.SkipWithError("the sides disagree");
      return;
    }
  std::vector<double> Mine, Peers, Ratios, Hand, HandRatios, PeerHandRatios;
  for (auto _ : State) {
    Mine.push_back(MicrosPerCall(1, RunOurs) * 1000 / Points);
    Hand.push_back(MicrosPerCall(1, RunHand) * 1000 / Points);
    Peers.push_back(MicrosPerCall(1, RunTheirs) * 1000 / Points);
    Ratios.push_back(Peers.back() / Mine.back());
    HandRatios.push_back(Mine.back() / Hand.back());
    PeerHandRatios.push_back(Peers.back() / Hand.back());
  }
  State.counters["zelmora_ns_per_point"] = Median(Mine);
  State.counters["peer_ns_per_point"] = Median(Peers);
  State.counters["ratio"] = Median(Ratios);
  State.counters["hand_ns_per_point"] = Median(Hand);
  State.counters["hand_ratio"] = Median(HandRatios);
  State.counters["peer_hand_ratio"] = Median(PeerHandRatios);
}

/// What one operation costs: \p Formula, an operation on X, by Evaluate (per call, X moving by
/// 10^-6) and by EvaluateMany (per point over 100,000 points, on the widest path), in the same
/// rounds; the label names the path. Less the figures of "x" alone, the rest is the operation's.
static void OperationCost(benchmark::State &State, const std::string &Formula) {
  constexpr int Points = 100000;
  const TProgram Program = ProgramOf(Formula);
  if (Program.Code.empty()) {
    State.SkipWithError("no program");
    return;
  }
  std::vector<double> Xs(Points), Results(Points);
  for (int I = 0; I < Points; ++I)
    Xs[I] = 0.5 + 2.0 * I / Points;
  const double *Columns[] = {Xs.data()};
  std::vector<double> One, Many;
  for (auto _ : State) {
    double X[] = {TestX};
    One.push_back(MicrosPerCall(20000,
                                [&] {
                                  benchmark::DoNotOptimize(Evaluate(Program, X));
                                  X[0] += 1e-6;
                                }) *
                  1000);
    Many.push_back(MicrosPerCall(1, [&] { EvaluateMany(Program, Columns, Points, Results); }) *
                   1000 / Points);
  }
  State.counters["evaluate_ns"] = Median(One);
  State.counters["many_ns_per_point"] = Median(Many);
  State.SetLabel(CodePathName(WidestCodePath()));
}

BENCHMARK_CAPTURE(CompileFirstEval, test_formula, TestFormula);
BENCHMARK_CAPTURE(SteadyEval, test_formula, Test);
BENCHMARK_CAPTURE(SteadyEval, tokens_58, Long);
BENCHMARK_CAPTURE(ManyPoints, test_formula, Test, nullptr)->Iterations(5);
BENCHMARK_CAPTURE(ManyPoints, tokens_58, Long, nullptr)->Iterations(5);

/// The operations OperationCost measures, one benchmark each: OperationCost/<formula>.
constexpr const char *Operations[] = {"x",      "x+1",    "x*x",      "1/x",    "sqrt(x)",
                                      "abs(x)", "int(x)", "frac(x)",  "sin(x)", "cos(x)",
                                      "exp(x)", "ln(x)",  "arctan(x)"};

int main(int Argc, char **Argv) {
  for (const char *Operation : Operations)
    benchmark::RegisterBenchmark(
        (std::string("OperationCost/") + Operation).c_str(),
        [Operation](benchmark::State &State) { OperationCost(State, Operation); })
        ->Iterations(20);
  // And each code path this processor runs, forced: ManyPoints/<formula>/<path>.
  for (const TCodePath &Path : CodePaths) {
    if (!CodePathRuns(Path))
      continue;
    for (const auto &[Name, Formula] : {std::pair{"test_formula", &Test}, {"tokens_58", &Long}})
      benchmark::RegisterBenchmark(
          (std::string("ManyPoints/") + Name + "/" + CodePathName(Path)).c_str(),
          [&Path, Formula](benchmark::State &State) { ManyPoints(State, *Formula, &Path); })
          ->Iterations(5);
  }
  return RunBenchmarks(Argc, Argv);
}
