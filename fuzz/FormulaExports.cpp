// The LaTeX and MathML a valid formula is exported as.
#include "FormulaExports.h"

#include "export/Latex.h"
#include "export/MathMl.h"
#include "language/ITParser.h"
#include "typeset/FormulaLayout.h"

namespace zelmora {

// Translates and lays out the text first, because validity depends on the finished tree as well as
// the status.
TFormulaExports FormulaExportsOf(std::string_view Text, std::string_view Annotation) {
  TFormulaExports Exports;
  TExprParser Parser;
  TranslateFormula(Parser, Text);
  TFormulaLayout Layout(nullptr);
  Layout.Build(Parser);
  // An empty postfix can come with status 0, so the element count is tested too.
  Exports.Valid = Parser.Status == stOk && Layout.Root().Count > 0;
  if (Exports.Valid) {
    Exports.Latex = LatexOf(Layout.Root());
    Exports.MathMl = MathMlOf(Layout.Root(), Annotation);
  }
  Parser.Done();
  return Exports;
}

} // namespace zelmora
