// The import fuzz target: a formula exported as LaTeX and MathML comes back as a text that
// exports the same, and any bytes as either source import or are refused without a fault.
#include "FuzzTargets.h"

#include "Require.h"

#include "export/Latex.h"
#include "export/MathMl.h"
#include "import/Import.h"
#include "language/ConfigFile.h"
#include "language/FuncOper.h"
#include "language/ITParser.h"
#include "language/NameTablesScope.h"
#include "typeset/FormulaLayout.h"

#include <string>
#include <string_view>

namespace zelmora {

namespace {

struct TExports {
  bool Valid = false; // status 0 with a tree: only such a formula is exported to be pasted
  std::string Latex;
  std::string MathMl;
};

TExports ExportsOf(std::string_view Text, std::string_view Annotation) {
  TExports Exports;
  TExprParser Parser;
  TranslateFormula(Parser, Text);
  TFormulaLayout Layout(nullptr);
  Layout.Build(Parser);
  Exports.Valid = Parser.Status == stOk && Layout.Root().Count > 0;
  if (Exports.Valid) {
    Exports.Latex = LatexOf(Layout.Root());
    Exports.MathMl = MathMlOf(Layout.Root(), Annotation);
  }
  Parser.Done();
  return Exports;
}

// An import that gives a text gives one the dialog can hold.
void CheckImported(const TImported &Imported, std::string_view Source) {
  Require(Imported.Ok() == !Imported.Text.empty(), "a text exactly when imported", Source);
  Require(Imported.Text.size() <= MaxTextLength, "an imported text within 255", Source);
  Require(Imported.Ok() || !ImportMessage(Imported).empty(), "a refusal has a reason", Source);
}

} // namespace

void FuzzImport(std::span<const uint8_t> Data) {
  const TNameTablesScope Tables;
  for (std::string_view Word : {"MOD", "SHL", "DIV"})
    AddOperatorLine(Word);
  for (std::string_view Function : {"MAX 2", "ANY 255"})
    AddFunctionLine(Function);
  RegisterVariables("X Y Z");
  const std::string_view Input(reinterpret_cast<const char *>(Data.data()), Data.size());

  CheckImported(ImportLatex(Input), Input);
  CheckImported(ImportMathMl(Input), Input);

  const TExports Original = ExportsOf(Input, Input);
  if (!Original.Valid)
    return;
  const TImported FromLatex = ImportLatex(Original.Latex);
  Require(FromLatex.Ok(), "our LaTeX imports", Original.Latex + ": " + ImportMessage(FromLatex));
  Require(ExportsOf(FromLatex.Text, Input).Latex == Original.Latex,
          "our LaTeX comes back as it was", Original.Latex + " -> " + FromLatex.Text);
  const TImported FromMathMl = ImportMathMl(Original.MathMl);
  Require(FromMathMl.Ok(), "our MathML imports",
          Original.MathMl + ": " + ImportMessage(FromMathMl));
  Require(ExportsOf(FromMathMl.Text, Input).MathMl == Original.MathMl,
          "our MathML comes back as it was", Original.MathMl + " -> " + FromMathMl.Text);
}

} // namespace zelmora
