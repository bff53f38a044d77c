/* A C host binding names no formula could reach: each is refused with its own status and a
 * message, and the built-in names keep their meaning. Exits with 0 when all holds. */
#include "zelmora.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

static double Hundred(const double *args, int32_t count, void *context) {
  (void)args;
  (void)count;
  (void)context;
  return 100;
}

static int Failures = 0;

static void Expect(int Holds, const char *What) {
  if (!Holds) {
    fprintf(stderr, "failed: %s\n", What);
    ++Failures;
  }
}

/* The status of one bind call, with the message it left. */
static void ExpectRefused(zelmora_bindings *bindings, int status, int expected,
                          const char *message) {
  char text[160];
  Expect(status == expected, message);
  Expect(zelmora_bindings_message(bindings, text, sizeof text) == ZELMORA_OK, "message fits");
  Expect(strcmp(text, message) == 0, message);
}

int main(void) {
  zelmora_bindings *bindings = NULL;
  zelmora_translation *translation = NULL;
  zelmora_program *program = NULL;
  char message[160];
  double value = 0;

  if (zelmora_bindings_new(&bindings) != ZELMORA_OK)
    return 1;
  ExpectRefused(bindings, zelmora_bind_function(bindings, "sin", 1, Hundred, NULL),
                ZELMORA_ERROR_BUILT_IN_NAME,
                "SIN is a built-in name: a formula's SIN is always the built-in");
  ExpectRefused(bindings, zelmora_bind_variables(bindings, "X PI"), ZELMORA_ERROR_BUILT_IN_NAME,
                "PI is a built-in name: a formula's PI is always the built-in");
  ExpectRefused(bindings, zelmora_bind_function(bindings, "A B", 1, Hundred, NULL),
                ZELMORA_ERROR_NOT_A_NAME,
                "'A B' is not a name a formula can use: a letter or _, then letters, digits "
                "or _, at most 10 in all");
  ExpectRefused(bindings, zelmora_bind_operator(bindings, "A B", Hundred, NULL),
                ZELMORA_ERROR_NOT_A_NAME,
                "'A B' is not a name a formula can use: a letter or _, then letters, digits "
                "or _, at most 10 in all");
  ExpectRefused(bindings, zelmora_bind_variables(bindings, "X"), ZELMORA_OK, "");
  Expect(strcmp(zelmora_status_text(ZELMORA_ERROR_NOT_A_NAME), "unknown status") != 0,
         "a text for the new status");

  /* SIN(1)+PI is still sin 1 + pi, and X is slot 0: the refused list bound nothing. */
  zelmora_translate("SIN(X)+PI", "X", NULL, &translation);
  Expect(zelmora_compile(translation, bindings, &program, message, sizeof message) == ZELMORA_OK,
         "compiles");
  if (program != NULL) {
    const double x = 1;
    Expect(zelmora_evaluate(program, &x, 1, &value, NULL) == ZELMORA_OK, "evaluates");
    Expect(fabs(value - (sin(1.0) + 3.14159265358979323846)) < 1e-15, "sin 1 + pi");
  }
  zelmora_program_free(program);
  zelmora_translation_free(translation);
  zelmora_bindings_free(bindings);
  return Failures == 0 ? 0 : 1;
}
