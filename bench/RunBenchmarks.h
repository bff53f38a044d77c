// The main of a benchmark program: the name tables the dialog would load, then the benchmarks.
#ifndef ZELMORA_BENCH_RUNBENCHMARKS_H
#define ZELMORA_BENCH_RUNBENCHMARKS_H

namespace zelmora::bench {

/// Loads the built-in names and the variable X (no configuration file), runs the benchmarks
/// the arguments select and frees the tables. 64 for an argument the library does not know.
int RunBenchmarks(int Argc, char **Argv);

} // namespace zelmora::bench

#endif
