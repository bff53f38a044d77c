// The pipeline fuzz target: any bytes as the formula, translated and typeset; and the same
// bytes as a pasted UTF-8 formula, converted first.
#include "FuzzTargets.h"

#include "FormulaCheck.h"
#include "Require.h"

#include "language/ConfigFile.h"
#include "language/FuncOper.h"
#include "language/NameTablesScope.h"
#include "language/UnicodeFormula.h"

#include <string>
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
  const std::string_view Text(reinterpret_cast<const char *>(Data.data()), Data.size());
  CheckFormula(Text);
  // A conversion leaves no bar and none of its own markers, and what it gives translates as
  // any formula does.
  const TUnicodeFormula Converted = ConvertUnicodeFormula(Text);
  Require(!Converted.Refused() || Converted.Text.empty(), "a refused text has a formula");
  for (const char C : Converted.Text)
    Require(static_cast<unsigned char>(C) >= 0x20 && C != 0x7F, "a control character is left",
            Converted.Text);
  Require(Converted.Text.find('|') == std::string::npos, "a bar is left", Converted.Text);
  CheckFormula(Converted.Text);
  SyntaxHighlight = Highlight;
}

} // namespace zelmora
