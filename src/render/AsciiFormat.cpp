// The ascii format: the formula laid out on character cells and shown on their grid.
#include "render/Formats.h"

#include "language/ITParser.h"
#include "render/AsciiPicture.h"
#include "render/CellCanvas.h"
#include "typeset/FormulaLayout.h"

namespace zelmora {

void WriteAscii(const TFormulaResult &Result, std::ostream &Out) {
  TCellCanvas Canvas;
  TFormulaLayout Layout(&Canvas);
  BuildDrawn(Layout, Result);
  Out << AsciiPicture(Layout.Root()) << '\n';
}

} // namespace zelmora
