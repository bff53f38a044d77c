// Loading a large formula.cfg, as the dialog does before it opens: 400,000 [FUNCTIONS] lines
// in random order, one in fifty a name given before, and a few operator words.
#include "language/ConfigFile.h"
#include "language/FuncOper.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace zelmora;

namespace {

constexpr int LineCount = 400000;

// The file, written once per run into the temporary folder and removed at the end; the same
// lines every time.
class TLargeConfig {
public:
  TLargeConfig()
      : Path((std::filesystem::temp_directory_path() /
              ("zelmora-bench-" + std::to_string(getpid()) + ".cfg"))
                 .string()) {
    std::vector<int> Order(LineCount);
    for (int I = 0; I < LineCount; ++I)
      Order[I] = I;
    std::mt19937 Random(11);
    std::shuffle(Order.begin(), Order.end(), Random);
    std::ofstream File(Path, std::ios::binary);
    File << "[OPERATORS]\nmod\nshl\n[FUNCTIONS]\n";
    for (int I = 0; I < LineCount; ++I) {
      const int Name = I % 50 == 49 ? Order[I - 7] : Order[I];
      File << "fn" << Name << ' ' << I % 4 << " ; line " << I << '\n';
    }
    Unique = LineCount - LineCount / 50;
  }
  TLargeConfig(const TLargeConfig &) = delete;
  TLargeConfig &operator=(const TLargeConfig &) = delete;
  ~TLargeConfig() { std::remove(Path.c_str()); }

  const std::string Path;
  int Unique = 0; ///< Different names in the file.
};

} // namespace

/// LoadNameTables of the file; the tables are freed outside the timed part.
static void ConfigLoad(benchmark::State &State) {
  static const TLargeConfig Config;
  const int32_t Expected = Config.Unique + 11; // and the built-in names
  for (auto _ : State) {
    const auto Start = std::chrono::steady_clock::now();
    LoadNameTables(Config.Path);
    const auto Stop = std::chrono::steady_clock::now();
    State.SetIterationTime(std::chrono::duration<double>(Stop - Start).count());
    const int32_t Entries = NamesInForce().NameTable->Count;
    FreeNameTables();
    if (Entries != Expected) {
      State.SkipWithError(("loaded " + std::to_string(Entries) + " names").c_str());
      break;
    }
  }
  // What the other benchmarks of the program run with.
  LoadNameTables("");
  RegisterVariables("X");
}

BENCHMARK(ConfigLoad)
    ->Name("ConfigLoad/400000_lines")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
