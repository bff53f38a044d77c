// A C++ host without a QApplication: opens the dialog with EditFormula and prints its result.
#include "dialog/FmlUnit.h"

#include <cstdio>
#include <string>

int main() {
  std::string Formula = "x";
  std::printf("%d\n", zelmora::EditFormula(Formula, 255, "X") ? 1 : 0);
  return 0;
}
