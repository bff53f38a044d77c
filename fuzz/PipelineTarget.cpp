// The pipeline fuzz target: any bytes as the formula, translated and typeset.
#include "FuzzTargets.h"

#include "FormulaCheck.h"

#include "language/ConfigFile.h"
#include "language/FuncOper.h"
#include "language/NameTablesScope.h"

#include <string_view>

namespace zelmora {

void FuzzPipeline(std::span<const uint8_t> Data) {
  const TNameTablesScope Tables;
  // Operator words of both priorities, a two-argument function and one that takes any count,
  // so that every rule of the translator is within reach of a formula.
  for (std::string_view Word : {"MOD", "SHL", "DIV"})
    AddOperatorLine(Word);
  for (std::string_view Function : {"MAX 2", "ANY 255"})
    AddFunctionLine(Function);
  RegisterVariables("X Y Z");
  // The canvas root styles texts by kind only with highlighting on: both ways are taken.
  const bool Highlight = SyntaxHighlight;
  SyntaxHighlight = Data.size() % 2 == 0;
  CheckFormula({reinterpret_cast<const char *>(Data.data()), Data.size()});
  SyntaxHighlight = Highlight;
}

} // namespace zelmora
