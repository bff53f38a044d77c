// svg: the formula as the paint box draws it, as an SVG picture one unit to the pixel.
#include "render/Formats.h"

#include "PaintBox.h"
#include "platform/qt/CodePage.h"

namespace zelmora {

void WriteSvg(const TFormulaResult &Result, std::ostream &Out) {
  TPaintBoxFormula Formula = DrawnFormula(Result);
  Formula.PlaceInMargin();
  const QByteArray Svg = Formula.Svg(Result.Options.Scale, FromCodePage(Result.Text));
  Out.write(Svg.constData(), Svg.size());
}

} // namespace zelmora
