/* A C host without Qt: opens the dialog through the C interface and prints the status. */
#include <zelmora.h>

#include <stdio.h>

int main(void) {
  char formula[32] = "x";
  printf("%d\n", zelmora_edit_formula(formula, sizeof formula, "X", NULL));
  return 0;
}
