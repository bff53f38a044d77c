// latex, mathml and speech: the exporters' text of each formula, one line per formula.
#include "render/Formats.h"

#include "export/Latex.h"
#include "export/MathMl.h"
#include "export/NothingToExport.h"
#include "export/Speech.h"
#include "language/ITParser.h"
#include "typeset/FormulaLayout.h"

#include <iostream>

namespace zelmora {

// The exporters read kinds and texts, not geometry: the character-cell layout of a plain root
// gives the same text as the paint box's. A formula without a tree keeps its line, empty, and
// standard error says why; with --preview an unfinished one is written as completed.
template <class TExporter>
static void WriteExported(const TFormulaResult &Result, std::ostream &Out, TExporter Export) {
  TFormulaLayout Layout(nullptr);
  BuildDrawn(Layout, Result);
  const TElement &Root = Layout.Root();
  const std::string_view Problem =
      NothingToExport(DrawnCompletion(Result) ? stOk : Result.Parser.Status, Root);
  if (!Problem.empty())
    std::cerr << "zelmora-render: nothing to export from \"" << Result.Text << "\": " << Problem
              << '\n';
  else
    Out << Export(Root);
  Out << '\n';
}

void WriteLatex(const TFormulaResult &Result, std::ostream &Out) {
  WriteExported(Result, Out, [](const TElement &Root) { return LatexOf(Root); });
}

void WriteMathMl(const TFormulaResult &Result, std::ostream &Out) {
  WriteExported(Result, Out, [&](const TElement &Root) { return MathMlOf(Root, Result.Text); });
}

void WriteSpeech(const TFormulaResult &Result, std::ostream &Out) {
  WriteExported(Result, Out, [&](const TElement &Root) {
    return SpeechOf(Root, Result.Options.SpeechLanguage);
  });
}

} // namespace zelmora
