// png: the formula as the paint box draws it, in a PNG image.
#include "render/Formats.h"

#include "render/PaintBox.h"

#include <QBuffer>
#include <QImage>

namespace zelmora {

void WritePng(const TFormulaResult &Result, std::ostream &Out) {
  TPaintBoxFormula Formula(Result.Parser);
  Formula.PlaceInMargin();
  QImage Image(Formula.Width(), Formula.Height(), QImage::Format_RGB32);
  constexpr int DotsPerMeter = 3780; // 96 dots per inch, as the screen's pixels
  Image.setDotsPerMeterX(DotsPerMeter);
  Image.setDotsPerMeterY(DotsPerMeter);
  Formula.Paint(Image);
  QBuffer Bytes;
  Bytes.open(QIODevice::WriteOnly);
  Image.save(&Bytes, "PNG");
  Out.write(Bytes.data().constData(), Bytes.data().size());
}

} // namespace zelmora
