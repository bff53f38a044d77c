// A host of the core: translates a formula and lays it out on a plain root.
#include "language/ITParser.h"
#include "language/NameTablesScope.h"
#include "typeset/FormulaLayout.h"

#include <cstdio>

using namespace zelmora;

int main() {
  const TNameTablesScope Tables("", "X");
  TExprParser Parser;
  TranslateFormula(Parser, "sin(x)/2");
  TFormulaLayout Layout(nullptr);
  Layout.Build(Parser);
  const TElement &Root = Layout.Root();
  const TElement *Formula = Parser.Status == 0 ? Root.Child(0) : nullptr;
  const bool LaidOut = Formula != nullptr && Formula->Width > 0 && Formula->Height > 0;
  if (Formula != nullptr)
    std::printf("status %d, %d x %d\n", Parser.Status, Formula->Width, Formula->Height);
  return LaidOut ? 0 : 1;
}
