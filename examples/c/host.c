/* A C host: the demo program's test formula at X = 1.5, through libzelmora's C interface. */
#include <zelmora.h>

#include <stdio.h>

/* Translates, binds, compiles and evaluates one formula, each step running only while status is
   still ZELMORA_OK, so the first failure skips the rest and goes straight to the single report and
   cleanup at the end. */
int main(void) {
  const char *formula = "sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)";
  zelmora_translation *translation = NULL;
  zelmora_bindings *bindings = NULL;
  zelmora_program *program = NULL;
  char error[128] = "";
  double x = 1.5, value = 0;
  int status = zelmora_translate(formula, "X", NULL, &translation);
  if (status == ZELMORA_OK)
    status = zelmora_bindings_new(&bindings);
  if (status == ZELMORA_OK)
    status = zelmora_bind_variables(bindings, "X");
  if (status == ZELMORA_OK)
    status = zelmora_compile(translation, bindings, &program, error, sizeof error);
  if (status == ZELMORA_OK)
    status = zelmora_evaluate(program, &x, 1, &value, NULL);
  if (status == ZELMORA_OK)
    printf("%.15g\n", value);
  else
    fprintf(stderr, "zelmora: %s %s\n", zelmora_status_text(status), error);
  /* Reached after success and failure alike; a handle whose step was skipped is still the NULL it
     began with. */
  zelmora_program_free(program);
  zelmora_bindings_free(bindings);
  zelmora_translation_free(translation);
  return status == ZELMORA_OK ? 0 : 1;
}
