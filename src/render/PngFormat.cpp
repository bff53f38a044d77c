// png: the formula as the paint box draws it, in a PNG image.
#include "render/Formats.h"

#include "render/PaintBox.h"

#include <QBuffer>
#include <QImage>

namespace zelmora {

void WritePng(const TFormulaResult &Result, std::ostream &Out) {
  TPaintBoxFormula Formula(Result.Parser);
  Formula.PlaceInMargin();
  // N pixels per unit: the text is rendered for the finer grid, not enlarged afterwards, and
  // the picture keeps its printed size.
  const int Scale = Result.Options.Scale;
  QImage Image(Formula.Width() * Scale, Formula.Height() * Scale, QImage::Format_RGB32);
  Image.setDevicePixelRatio(Scale);
  const int DotsPerMeter = 3780 * Scale; // 96 dots per inch, as the screen's pixels, per unit
  Image.setDotsPerMeterX(DotsPerMeter);
  Image.setDotsPerMeterY(DotsPerMeter);
  Formula.Paint(Image, Scale);
  QBuffer Bytes;
  Bytes.open(QIODevice::WriteOnly);
  Image.save(&Bytes, "PNG");
  Out.write(Bytes.data().constData(), Bytes.data().size());
}

} // namespace zelmora
