// What a drawing format draws of one formula: with --preview, an unfinished text completed.
#include "render/Formats.h"

#include "typeset/FormulaLayout.h"

namespace zelmora {

const TTextCompletion *DrawnCompletion(const TFormulaResult &Result) {
  return Result.Options.Preview ? Result.Completion : nullptr;
}

void BuildDrawn(TFormulaLayout &Layout, const TFormulaResult &Result) {
  if (const TTextCompletion *Completion = DrawnCompletion(Result))
    Layout.Build(*Completion);
  else
    Layout.Build(Result.Parser);
}

} // namespace zelmora
