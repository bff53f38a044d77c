// The pictures: the device sized and filled, the canvas painting on it, the bytes made.
#include "platform/qt/Picture.h"

#include "platform/qt/QtCanvas.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>

namespace zelmora {

static void PaintOnWhite(TQtCanvas &Canvas, QPaintDevice &Device, QSize Size, int32_t StrokeWidth,
                         const TPictureDraw &Draw) {
  QPainter Painter(&Device);
  Painter.fillRect(QRect(QPoint(), Size), Qt::white);
  const int32_t Stroke = Canvas.StrokeWidth();
  Canvas.SetStrokeWidth(StrokeWidth);
  Canvas.SetPainter(&Painter);
  Draw();
  Canvas.SetPainter(nullptr);
  Canvas.SetStrokeWidth(Stroke);
}

QImage PictureImage(TQtCanvas &Canvas, QSize Size, qreal PixelRatio, const TPictureDraw &Draw) {
  QImage Image(static_cast<int>(std::ceil(Size.width() * PixelRatio)),
               static_cast<int>(std::ceil(Size.height() * PixelRatio)), QImage::Format_RGB32);
  Image.setDevicePixelRatio(PixelRatio);
  const int DotsPerMeter = static_cast<int>(std::lround(3780 * PixelRatio)); // 96 dpi per unit
  Image.setDotsPerMeterX(DotsPerMeter);
  Image.setDotsPerMeterY(DotsPerMeter);
  PaintOnWhite(Canvas, Image, Size, StrokeWidthFor(PixelRatio), Draw);
  return Image;
}

QByteArray PngBytes(const QImage &Image) {
  QBuffer Bytes;
  Bytes.open(QIODevice::WriteOnly);
  Image.save(&Bytes, "PNG");
  return Bytes.data();
}

// QSvgGenerator writes the title as it is given and control characters as they are. No byte
// of a UTF-8 sequence lies below 0x80, so the bytes can be scanned alone.
static QByteArray WithoutControlCharacters(const QByteArray &Svg) {
  QByteArray Clean;
  Clean.reserve(Svg.size());
  for (const char C : Svg) {
    if (static_cast<unsigned char>(C) < 0x20 && C != '\t' && C != '\n' && C != '\r')
      Clean += "\xEF\xBF\xBD";
    else
      Clean += C;
  }
  return Clean;
}

QByteArray SvgPicture(TQtCanvas &Canvas, QSize Size, int Scale, const QString &Title,
                      const TPictureDraw &Draw) {
  QBuffer Bytes;
  Bytes.open(QIODevice::WriteOnly);
  {
    QSvgGenerator Svg;
    Svg.setOutputDevice(&Bytes);
    Svg.setSize(Size * Scale);
    Svg.setViewBox(QRect(QPoint(), Size));
    Svg.setResolution(96);
    Svg.setTitle(Title.toHtmlEscaped());
    PaintOnWhite(Canvas, Svg, Size, 1, Draw);
  }
  return WithoutControlCharacters(Bytes.data());
}

} // namespace zelmora
