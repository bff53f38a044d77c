// The shared main of the benchmark programs.
#include "RunBenchmarks.h"

#include "language/ConfigFile.h"
#include "language/FuncOper.h"

#include <benchmark/benchmark.h>

int zelmora::bench::RunBenchmarks(int Argc, char **Argv) {
  benchmark::Initialize(&Argc, Argv);
  if (benchmark::ReportUnrecognizedArguments(Argc, Argv))
    return 64;
  LoadNameTables("");
  RegisterVariables("X");
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  FreeNameTables();
  return 0;
}
