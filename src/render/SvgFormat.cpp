// svg: the formula as the paint box draws it, as an SVG picture one unit to the pixel.
#include "render/Formats.h"

#include "platform/qt/CodePage.h"
#include "render/PaintBox.h"

#include <QBuffer>
#include <QSvgGenerator>

namespace zelmora {

void WriteSvg(const TFormulaResult &Result, std::ostream &Out) {
  TPaintBoxFormula Formula(Result.Parser);
  Formula.PlaceInMargin();
  QBuffer Bytes;
  Bytes.open(QIODevice::WriteOnly);
  {
    QSvgGenerator Svg;
    Svg.setOutputDevice(&Bytes);
    Svg.setSize(QSize(Formula.Width(), Formula.Height()));
    Svg.setViewBox(QRect(0, 0, Formula.Width(), Formula.Height()));
    Svg.setResolution(96);
    Svg.setTitle(FromCodePage(Result.Text));
    Formula.Paint(Svg);
  }
  Out.write(Bytes.data().constData(), Bytes.data().size());
}

} // namespace zelmora
