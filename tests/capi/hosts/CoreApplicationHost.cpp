// A console host with a QCoreApplication of its own: the C interface's dialog cannot show there.
#include "zelmora.h"

#include <QCoreApplication>

#include <cstdio>

int main(int Argc, char **Argv) {
  const QCoreApplication Application(Argc, Argv);
  char Formula[32] = "x";
  std::printf("%d\n", zelmora_edit_formula(Formula, sizeof Formula, "X", nullptr));
  return 0;
}
