// The shared main of the benchmark programs.
#include "RunBenchmarks.h"

#include "language/NameTablesScope.h"

#include <benchmark/benchmark.h>

// Runs the selected benchmarks with the name tables alive only around the run, after the argument
// check and before the library's shutdown.
int zelmora::bench::RunBenchmarks(int Argc, char **Argv) {
  benchmark::Initialize(&Argc, Argv);
  if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
    return 64;
  {
    const TNameTablesScope Tables("", "X");
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  return 0;
}
