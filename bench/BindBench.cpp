// Binding many variables through the C interface, as a host with a large table of named
// columns does: 128,000 names in one zelmora_bind_variables.
#include "zelmora.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

constexpr int NameCount = 128000;

/// "N0 N1 ... N127999": names of at most 10 characters, as formulas write them.
std::string NameList() {
  std::string List;
  for (int I = 0; I < NameCount; ++I)
    List += "N" + std::to_string(I) + ' ';
  return List;
}

/// The variable count of a program that reads the last name with \p Bindings: every name's
/// slot, when all were bound.
size_t VariableCount(const zelmora_bindings *Bindings) {
  const std::string Last = "N" + std::to_string(NameCount - 1);
  zelmora_translation *Translation = nullptr;
  zelmora_program *Program = nullptr;
  size_t Count = 0;
  zelmora_translate(Last.c_str(), Last.c_str(), nullptr, &Translation);
  if (zelmora_compile(Translation, Bindings, &Program, nullptr, 0) == ZELMORA_OK)
    zelmora_program_variable_count(Program, &Count);
  zelmora_program_free(Program);
  zelmora_translation_free(Translation);
  return Count;
}

} // namespace

/// zelmora_bind_variables of 128,000 names into fresh bindings; the bindings are made and
/// freed outside the timed part.
static void BindVariables(benchmark::State &State) {
  static const std::string Names = NameList();
  for (auto _ : State) {
    zelmora_bindings *Bindings = nullptr;
    zelmora_bindings_new(&Bindings);
    const auto Start = std::chrono::steady_clock::now();
    const int Status = zelmora_bind_variables(Bindings, Names.c_str());
    const auto Stop = std::chrono::steady_clock::now();
    State.SetIterationTime(std::chrono::duration<double>(Stop - Start).count());
    const size_t Count = Status == ZELMORA_OK ? VariableCount(Bindings) : 0;
    zelmora_bindings_free(Bindings);
    if (Count != NameCount) {
      State.SkipWithError(("bound " + std::to_string(Count) + " names").c_str());
      break;
    }
  }
}

BENCHMARK(BindVariables)
    ->Name("BindVariables/128000_names")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
