// zelmora_edit_formula in a build without Qt: the dialog is not there.
#include "CApi.h"

extern "C" int zelmora_edit_formula(char *buffer, size_t capacity, const char * /*names*/,
                                    zelmora_translation ** /*translation*/) {
  if (buffer == nullptr || capacity == 0)
    return ZELMORA_ERROR_ARGUMENT;
  return ZELMORA_ERROR_NO_DIALOG;
}

extern "C" int zelmora_edit_formula_ex(char *buffer, size_t capacity, const char *names,
                                       const zelmora_edit_options * /*options*/,
                                       zelmora_translation **translation) {
  return zelmora_edit_formula(buffer, capacity, names, translation);
}
