// The import fuzz target: a formula exported as LaTeX and MathML comes back as a text that
// exports the same, and any bytes as either source import or are refused without a fault.
#include "FuzzTargets.h"

#include "FormulaExports.h"
#include "FuzzNames.h"
#include "Require.h"

#include "import/Import.h"
#include "language/ITParser.h"
#include "language/NameTablesScope.h"

#include <string>
#include <string_view>

namespace zelmora {

namespace {

// An import that gives a text gives one the dialog can hold.
void CheckImported(const TImported &Imported, std::string_view Source) {
  Require(Imported.Ok() == !Imported.Text.empty(), "a text exactly when imported", Source);
  Require(Imported.Text.size() <= MaxTextLength, "an imported text within 255", Source);
  Require(Imported.Ok() || !ImportMessage(Imported).empty(), "a refusal has a reason", Source);
}

} // namespace

void FuzzImport(std::span<const uint8_t> Data) {
  const TNameTablesScope Tables;
  AddFuzzNames();
  const std::string_view Input(reinterpret_cast<const char *>(Data.data()), Data.size());

  CheckImported(ImportLatex(Input), Input);
  CheckImported(ImportMathMl(Input), Input);

  const TFormulaExports Original = FormulaExportsOf(Input, Input);
  if (!Original.Valid)
    return;
  const TImported FromLatex = ImportLatex(Original.Latex);
  Require(FromLatex.Ok(), "our LaTeX imports", Original.Latex + ": " + ImportMessage(FromLatex));
  Require(FormulaExportsOf(FromLatex.Text, Input).Latex == Original.Latex,
          "our LaTeX comes back as it was", Original.Latex + " -> " + FromLatex.Text);
  const TImported FromMathMl = ImportMathMl(Original.MathMl);
  Require(FromMathMl.Ok(), "our MathML imports",
          Original.MathMl + ": " + ImportMessage(FromMathMl));
  Require(FormulaExportsOf(FromMathMl.Text, Input).MathMl == Original.MathMl,
          "our MathML comes back as it was", Original.MathMl + " -> " + FromMathMl.Text);
}

} // namespace zelmora
