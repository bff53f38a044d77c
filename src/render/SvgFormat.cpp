// svg: the formula as the paint box draws it, as an SVG picture one unit to the pixel.
#include "render/Formats.h"

#include "platform/qt/CodePage.h"
#include "render/PaintBox.h"

#include <QBuffer>
#include <QSvgGenerator>

namespace zelmora {

// QSvgGenerator writes the title as it is given and control characters as they are, and XML
// allows neither: the formula is the user's text, so it is escaped, and each control character
// becomes U+FFFD. No byte of a UTF-8 sequence lies below 0x80, so the bytes can be scanned alone.
static void WriteXml(const QByteArray &Svg, std::ostream &Out) {
  for (const char C : Svg) {
    if (static_cast<unsigned char>(C) < 0x20 && C != '\t' && C != '\n' && C != '\r')
      Out << "\xEF\xBF\xBD";
    else
      Out.put(C);
  }
}

void WriteSvg(const TFormulaResult &Result, std::ostream &Out) {
  TPaintBoxFormula Formula(Result.Parser);
  Formula.PlaceInMargin();
  QBuffer Bytes;
  Bytes.open(QIODevice::WriteOnly);
  {
    QSvgGenerator Svg;
    Svg.setOutputDevice(&Bytes);
    // The view box stays in units and the size is N pixels per unit: the viewer scales the
    // strokes of one unit with everything else.
    const int Scale = Result.Options.Scale;
    Svg.setSize(QSize(Formula.Width() * Scale, Formula.Height() * Scale));
    Svg.setViewBox(QRect(0, 0, Formula.Width(), Formula.Height()));
    Svg.setResolution(96);
    Svg.setTitle(FromCodePage(Result.Text).toHtmlEscaped());
    Formula.Paint(Svg);
  }
  WriteXml(Bytes.data(), Out);
}

} // namespace zelmora
