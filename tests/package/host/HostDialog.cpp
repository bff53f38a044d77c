// A host of the dialog: links EditFormula; it opens the dialog only when given a formula.
#include "dialog/FmlUnit.h"

#include <cstdio>
#include <string>

int main(int Argc, char **Argv) {
  if (Argc < 2)
    return 0;
  std::string Formula = Argv[1];
  if (zelmora::EditFormula(Formula, 255, "X"))
    std::printf("%s\n", Formula.c_str());
  return 0;
}
