// Threads at once, each with its own formula, variables and configuration file: every thread
// translates, builds and draws the tree, compiles and evaluates, over and over, and must get
// exactly what one thread alone got. One compiled program is evaluated on all of them at once.
// Qt-free, so that the ThreadSanitizer build of CI sees every access.
#include "eval/Bindings.h"
#include "eval/Compile.h"
#include "eval/EvalFixture.h"
#include "eval/Evaluate.h"
#include "language/NameTablesScope.h"
#include "language/Translation.h"
#include "platform/RecordingCanvas.h"
#include "typeset/FormulaLayout.h"
#include "typeset/GrafRepr.h"

#include "TempConfig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cstdint>
#include <latch>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace zelmora;

namespace {

constexpr int ThreadCount = 16;
constexpr int Rounds = 300;

/// One thread's formula: a function and an operator word of its own configuration file (whose
/// SYNTAX line alternates, so that the drawings differ in their font styles), two variables of
/// its own, the values it evaluates at.
struct TCase {
  std::string Function;
  int32_t ArgCount = 1;
  std::string Word;
  std::string Config;
  std::string Variables;
  std::string Formula;
  std::vector<double> Values;
};

TCase CaseOf(int I) {
  TCase Case;
  const std::string N = std::to_string(I);
  Case.Function = "F" + N;
  Case.ArgCount = 1 + I % 3;
  Case.Word = "OP" + N;
  Case.Config = "[FUNCTIONS]\n" + Case.Function + "," + std::to_string(Case.ArgCount) +
                "\n[OPERATORS]\n" + Case.Word +
                "\n[SETTINGS]\nSYNTAX=" + (I % 2 == 0 ? "ON" : "OFF") + "\n";
  Case.Variables = "A" + N + " B" + N;
  std::string Call = Case.Function + "(A" + N;
  for (int32_t Arg = 1; Arg < Case.ArgCount; ++Arg)
    Call += Arg % 2 == 1 ? ",B" + N : ",2";
  Call += ")";
  Case.Formula =
      "sqrt(" + Call + "+" + N + ")/(B" + N + " " + Case.Word + " 3+1)+sin(A" + N + ")*" + N;
  Case.Values = {1.5 + I, 7.25 + 2 * I};
  return Case;
}

/// The case's variables, its function as a sum and its operator word as a remainder.
TBindings BindingsOf(const TCase &Case) {
  TBindings Bindings;
  Bindings.AddVariables(Case.Variables);
  Bindings.AddFunction(Case.Function, Case.ArgCount, CountedSum);
  Bindings.AddOperator(Case.Word, Remainder);
  return Bindings;
}

/// What one thread gets for its case; equal runs give equal outcomes.
struct TOutcome {
  int32_t Status = -1;
  std::string Postfix;
  std::string Drawing; ///< The recording canvas's calls: geometry, texts and font styles.
  int32_t CompileCode = -1;
  uint64_t Value = 0;           ///< The value's bits.
  int32_t NestedStatus = -1;    ///< The same text in a scope nested within, without the file.
  bool SameAfterNested = false; ///< The outer scope's translation unchanged by the nested one.
  bool BuildRootClear = false;

  bool operator==(const TOutcome &) const = default;
};

std::string PostfixText(const TTranslation &Translation) {
  std::string Text;
  for (const TPostfixItem &Item : Translation.Postfix)
    Text += std::string(Item.Text.View()) + "/" + std::to_string(Item.Kind) + "/" +
            std::to_string(Item.Arg) + " ";
  return Text;
}

TOutcome RunCase(const TCase &Case, const std::string &ConfigPath) {
  TOutcome Outcome;
  const TNameTablesScope Tables(ConfigPath, Case.Variables);
  const TTranslation Translation = TranslationOf(Case.Formula);
  Outcome.Status = Translation.Status;
  Outcome.Postfix = PostfixText(Translation);

  TRecordingCanvas Canvas;
  {
    TFormulaLayout Layout(&Canvas);
    Layout.Build(Translation.Postfix);
    Layout.PlaceAtMargin();
    Layout.Draw();
  }
  Outcome.Drawing = Canvas.LogText();
  Outcome.BuildRootClear = BuildRoot == nullptr;

  const TCompileResult Compiled = Compile(Translation.Postfix, BindingsOf(Case));
  Outcome.CompileCode = Compiled.Error.Code;
  if (Compiled.Ok())
    Outcome.Value = std::bit_cast<uint64_t>(Evaluate(Compiled.Program, Case.Values).Value);

  {
    const TNameTablesScope Nested({}, "Q");
    Outcome.NestedStatus = TranslationOf(Case.Formula).Status;
  }
  Outcome.SameAfterNested = PostfixText(TranslationOf(Case.Formula)) == Outcome.Postfix;
  return Outcome;
}

/// The configuration files, one per case.
std::vector<test::TTempConfig> ConfigFilesOf(const std::vector<TCase> &Cases) {
  std::vector<test::TTempConfig> Files;
  Files.reserve(Cases.size());
  for (const TCase &Case : Cases)
    Files.emplace_back(Case.Config);
  return Files;
}

} // namespace

TEST(ThreadStressTest, EachThreadGetsWhatOneThreadAloneGets) {
  std::vector<TCase> Cases;
  for (int I = 0; I < ThreadCount; ++I)
    Cases.push_back(CaseOf(I));
  const std::vector<test::TTempConfig> Files = ConfigFilesOf(Cases);

  // One thread alone first: the outcomes every thread must get again.
  std::vector<TOutcome> Expected;
  for (int I = 0; I < ThreadCount; ++I) {
    Expected.push_back(RunCase(Cases[I], Files[I].Path()));
    SCOPED_TRACE(Cases[I].Formula);
    ASSERT_EQ(Expected[I].Status, 0);
    ASSERT_EQ(Expected[I].CompileCode, ceOk);
    ASSERT_NE(Expected[I].NestedStatus, 0) << "the nested scope knows neither F nor OP";
    ASSERT_TRUE(Expected[I].SameAfterNested);
    ASSERT_TRUE(Expected[I].BuildRootClear);
  }
  ASSERT_NE(Expected[0].Drawing, Expected[1].Drawing);

  // One program, evaluated by every thread at once at values of its own.
  TProgram Shared;
  {
    const TNameTablesScope Tables(Files[0].Path(), Cases[0].Variables);
    TCompileResult Compiled =
        Compile(TranslationOf(Cases[0].Formula).Postfix, BindingsOf(Cases[0]));
    ASSERT_TRUE(Compiled.Ok());
    Shared = std::move(Compiled.Program);
  }
  std::vector<uint64_t> SharedExpected;
  for (const TCase &Case : Cases)
    SharedExpected.push_back(std::bit_cast<uint64_t>(Evaluate(Shared, Case.Values).Value));

  std::atomic<int> Mismatches = 0;
  std::mutex FirstLock;
  std::string First;
  std::latch Start(ThreadCount);
  std::vector<std::thread> Threads;
  for (int I = 0; I < ThreadCount; ++I)
    Threads.emplace_back([&, I] {
      Start.arrive_and_wait(); // all at once
      for (int Round = 0; Round < Rounds; ++Round) {
        const bool Same =
            RunCase(Cases[I], Files[I].Path()) == Expected[I] &&
            std::bit_cast<uint64_t>(Evaluate(Shared, Cases[I].Values).Value) == SharedExpected[I];
        if (!Same && Mismatches++ == 0) {
          const std::lock_guard Lock(FirstLock);
          First = "thread " + std::to_string(I) + ", round " + std::to_string(Round);
        }
      }
    });
  for (std::thread &Thread : Threads)
    Thread.join();
  EXPECT_EQ(Mismatches.load(), 0) << "first in " << First << " of " << ThreadCount << " x "
                                  << Rounds;
}
