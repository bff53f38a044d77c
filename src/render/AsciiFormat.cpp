// The ascii format: the formula drawn on a grid of character cells.
#include "render/Formats.h"

#include "language/ITParser.h"
#include "platform/AsciiCanvas.h"
#include "typeset/GDIRepr.h"

namespace zelmora {

void WriteAscii(const TFormulaResult &Result, std::ostream &Out) {
  TAsciiCanvas Canvas;
  if (!Result.Parser.IsFatal()) {
    TOwned<TGDIRepr> Root(new TGDIRepr(&Canvas));
    Result.Parser.BuildTree(Root.get());
    Root->Draw();
  }
  Out << Canvas.Picture() << '\n';
}

} // namespace zelmora
