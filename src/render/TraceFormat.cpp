// trace: every call the canvas element makes on its canvas while laying out and drawing a
// formula as the paint box does, one line each; an empty line ends each formula.
#include "render/Formats.h"

#include "PaintBox.h"

namespace zelmora {

void WriteTrace(const TFormulaResult &Result, std::ostream &Out) {
  TPaintBoxFormula Formula(Result.Parser, true);
  Formula.PlaceInMargin();
  Formula.DrawTree();
  Out << Formula.Trace() << '\n';
}

} // namespace zelmora
