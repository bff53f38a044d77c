// The ascii format: the formula drawn on a grid of character cells.
#include "render/Formats.h"

#include "language/ITParser.h"
#include "platform/AsciiCanvas.h"
#include "typeset/FormulaLayout.h"

namespace zelmora {

void WriteAscii(const TFormulaResult &Result, std::ostream &Out) {
  TAsciiCanvas Canvas;
  if (!Result.Parser.IsFatal()) {
    TFormulaLayout Layout(&Canvas);
    Layout.Build(Result.Parser);
    Layout.Draw();
  }
  Out << Canvas.Picture() << '\n';
}

} // namespace zelmora
