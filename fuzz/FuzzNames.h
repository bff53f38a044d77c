// The names the formula targets declare, so that every rule of the translator is within reach.
#ifndef ZELMORA_FUZZ_FUZZNAMES_H
#define ZELMORA_FUZZ_FUZZNAMES_H

#include "language/ConfigFile.h"
#include "language/FuncOper.h"

#include <string_view>

namespace zelmora {

/// Adds to the current name tables operator words of both priorities (MOD, SHL, DIV), a
/// two-argument function (MAX), one that takes any count (ANY) and the variables X, Y and Z.
inline void AddFuzzNames() {
  for (std::string_view Word : {"MOD", "SHL", "DIV"})
    AddOperatorLine(Word);
  for (std::string_view Function : {"MAX 2", "ANY 255"})
    AddFunctionLine(Function);
  RegisterVariables("X Y Z");
}

} // namespace zelmora

#endif
