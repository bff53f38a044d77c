// The evaluator fuzz target: any formula and any variable values, the compiled program
// against a plain walk of the same postfix.
#include "FuzzTargets.h"

#include "PostfixWalk.h"
#include "Require.h"

#include "eval/Compile.h"
#include "eval/Evaluate.h"
#include "language/ConfigFile.h"
#include "language/FuncOper.h"
#include "language/NameTablesScope.h"
#include "language/Translation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora {

namespace {

double Larger(const double *Args, int32_t, void *) { return std::fmax(Args[0], Args[1]); }
double Sum(const double *Args, int32_t Count, void *) {
  double Total = 0;
  for (int32_t I = 0; I < Count; ++I)
    Total += Args[I];
  return Total;
}
double Remainder(const double *Args, int32_t, void *) { return std::fmod(Args[0], Args[1]); }
double Quotient(const double *Args, int32_t, void *) { return std::trunc(Args[0] / Args[1]); }

/// The host: X, Y, Z; MAX and ANY bound; MIN known to the translator only; the operator words
/// MOD and DIV bound, SHL not.
TBindings FuzzBindings() {
  TBindings Bindings;
  Bindings.AddVariables("X Y Z");
  Bindings.AddFunction("MAX", 2, Larger);
  Bindings.AddFunction("ANY", AnyArgCount, Sum);
  Bindings.AddOperator("MOD", Remainder);
  Bindings.AddOperator("DIV", Quotient);
  return Bindings;
}

void CheckEvaluation(const TProgram &Program, const TTranslation &Translation,
                     const TBindings &Bindings, std::span<const double> Values) {
  const TWalkResult Walk = WalkPostfix(Translation.Postfix, Bindings, Values);
  Require(Walk.Ok, "the walk refuses what compiled");
  const TEvalResult Result = Evaluate(Program, Values);
  Require(SameValue(Result.Value, Walk.Value), "the program's value is not the walk's");
  Require(Result.NonFinite == (Walk.First != 0), "the non-finite flag is not the walk's");
  Require(Result.Element == Walk.First, "the first non-finite element is not the walk's");
  Require(Result.Pos == (Walk.First != 0 ? Translation.Postfix[Walk.First - 1].Pos : 0),
          "the first non-finite element's position");
  // The unchecked run, with its pairs and turned sums, gives the checked run's bits.
  TProgram CheckedOnly = Program;
  CheckedOnly.Unchecked.clear();
  Require(std::bit_cast<uint64_t>(Evaluate(CheckedOnly, Values).Value) ==
              std::bit_cast<uint64_t>(Result.Value),
          "the unchecked run's value is not the checked run's");
}

/// EvaluateMany over points that rotate the values (and so cross a block boundary) must give
/// each point's Evaluate bit for bit and count the flagged points, on every code path this
/// processor runs.
void CheckMany(const TProgram &Program, std::span<const double> Values) {
  constexpr size_t Points = 300; // five blocks of 64 points, three of them running at once
  std::array<std::vector<double>, 3> Columns;
  for (size_t V = 0; V < Columns.size(); ++V)
    for (size_t P = 0; P < Points; ++P)
      Columns[V].push_back(Values[(V + P) % Values.size()]);
  const std::array<const double *, 3> Pointers = {Columns[0].data(), Columns[1].data(),
                                                  Columns[2].data()};
  std::array<TEvalResult, Points> Each;
  for (size_t P = 0; P < Points; ++P) {
    const double Point[] = {Columns[0][P], Columns[1][P], Columns[2][P]};
    Each[P] = Evaluate(Program, Point);
  }
  std::vector<double> Results(Points);
  for (const TCodePath Path : CodePaths) {
    if (!CodePathRuns(Path))
      continue;
    const TManyResult Many = EvaluateMany(Program, Pointers, Points, Results, Path);
    Require(Many.Valid, "EvaluateMany refuses fitting arguments", CodePathName(Path));
    size_t Flagged = 0;
    for (size_t P = 0; P < Points; ++P) {
      const TEvalResult &One = Each[P];
      Require(SameValue(Results[P], One.Value), "EvaluateMany's value is not Evaluate's",
              CodePathName(Path));
      if (One.NonFinite && Flagged++ == 0)
        Require(Many.FirstPoint == P && Many.Element == One.Element && Many.Pos == One.Pos,
                "EvaluateMany's first flagged point", CodePathName(Path));
    }
    Require(Many.NonFinite == Flagged, "EvaluateMany's count of flagged points",
            CodePathName(Path));
  }
}

} // namespace

void FuzzEval(std::span<const uint8_t> Data) {
  const std::string_view Input(reinterpret_cast<const char *>(Data.data()), Data.size());
  const size_t Newline = std::min(Input.find('\n'), Input.size());
  // The bytes after the formula's line are the raw bits of X, Y and Z, so that NaNs, infinities
  // and subnormal numbers are as easy to reach as any value.
  double Values[3] = {1.5, 2, -0.5};
  const std::string_view Bits = Input.substr(std::min(Newline + 1, Input.size()));
  std::memcpy(Values, Bits.data(), std::min(Bits.size(), sizeof Values));

  const TNameTablesScope Tables;
  for (std::string_view Word : {"MOD", "SHL", "DIV"})
    AddOperatorLine(Word);
  for (std::string_view Function : {"MAX 2", "ANY 255", "MIN 2"})
    AddFunctionLine(Function);
  RegisterVariables("X Y Z");
  const TTranslation Translation = TranslationOf(Input.substr(0, Newline));
  if (Translation.Postfix.empty())
    return; // a fatal status: nothing to compile

  const TBindings Bindings = FuzzBindings();
  const TCompileResult Compiled = Compile(Translation.Postfix, Bindings);
  const bool Walks = WalkPostfix(Translation.Postfix, Bindings, Values).Ok;
  Require(Compiled.Ok() == Walks, "Compile and the walk disagree on the postfix",
          Compiled.Error.Message);
  Require(Translation.Status == 0 || !Compiled.Ok(), "a translation with a message compiled");
  if (!Compiled.Ok()) {
    Require(!Compiled.Error.Message.empty(), "a compile error without its message");
    return;
  }
  Require(Compiled.Program.StackDepth <= MaxEvalStack, "a program deeper than the stack");
  CheckEvaluation(Compiled.Program, Translation, Bindings, Values);
  CheckMany(Compiled.Program, Values);
}

} // namespace zelmora
