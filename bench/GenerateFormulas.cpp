// zelmora-bench-formulas COUNT: writes COUNT generated formulas, one per line, for the
// renderer's batch benchmark. The same COUNT always gives the same file.
#include "FormulaGenerator.h"

#include <cstdlib>
#include <iostream>

int main(int Argc, char **Argv) {
  if (Argc != 2) {
    std::cerr << "usage: zelmora-bench-formulas COUNT\n";
    return 64;
  }
  const long Count = std::strtol(Argv[1], nullptr, 10);
  zelmora::bench::TFormulaGenerator Generator(zelmora::bench::FormulaSeed);
  for (long I = 0; I < Count; ++I)
    std::cout << Generator.Next() << '\n';
  return 0;
}
