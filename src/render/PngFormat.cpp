// png: the formula as the paint box draws it, in a PNG image.
#include "render/Formats.h"

#include "PaintBox.h"
#include "platform/qt/Picture.h"

namespace zelmora {

void WritePng(const TFormulaResult &Result, std::ostream &Out) {
  TPaintBoxFormula Formula = DrawnFormula(Result);
  Formula.PlaceInMargin();
  const QByteArray Png = PngBytes(Formula.Image(Result.Options.Scale));
  Out.write(Png.constData(), Png.size());
}

} // namespace zelmora
