// Tests of platform/qt/Picture: the PNG image's size and resolution, the white ground, the
// canvas left as it was, and the SVG well-formed whatever its title holds.
#include "platform/qt/Picture.h"

#include "platform/qt/FormLook.h"
#include "platform/qt/QtCanvas.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace zelmora;

namespace {

// A bar along the picture's top row, one unit high.
void DrawTopBar(TQtCanvas &Canvas, QSize Size) {
  Canvas.MoveTo(0, 0);
  Canvas.LineTo(Size.width(), 0);
}

} // namespace

// A fractional ratio rounds the device up, so the last unit is whole; the canvas gets the
// ratio's stroke width while it draws and its own back afterwards.
TEST(PictureTest, ImageIsTheSizeTimesTheRatioOnWhite) {
  TQtCanvas Canvas(PaintBoxFont());
  Canvas.SetStrokeWidth(3);
  const QSize Size(10, 7);
  const struct {
    qreal Ratio;
    int Width, Height, DotsPerMeter, StrokeWidth;
  } Cases[] = {{1, 10, 7, 3780, 1}, {2, 20, 14, 7560, 2}, {1.5, 15, 11, 5670, 2}};
  for (const auto &Case : Cases) {
    SCOPED_TRACE(Case.Ratio);
    int32_t StrokeWhileDrawing = 0;
    const QImage Image = PictureImage(Canvas, Size, Case.Ratio, [&] {
      StrokeWhileDrawing = Canvas.StrokeWidth();
      DrawTopBar(Canvas, Size);
    });
    EXPECT_EQ(Image.width(), Case.Width);
    EXPECT_EQ(Image.height(), Case.Height);
    EXPECT_EQ(Image.devicePixelRatio(), Case.Ratio);
    EXPECT_EQ(Image.dotsPerMeterX(), Case.DotsPerMeter);
    EXPECT_EQ(Image.dotsPerMeterY(), Case.DotsPerMeter);
    EXPECT_EQ(StrokeWhileDrawing, Case.StrokeWidth);
    EXPECT_EQ(Canvas.StrokeWidth(), 3);
    EXPECT_EQ(Image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(Image.pixel(Case.Width - 1, Case.Height - 1), qRgb(255, 255, 255));
    EXPECT_FALSE(PngBytes(Image).isEmpty());
  }
}

// The title is the user's text: escaped, and each control character XML does not allow
// replaced; the size is Scale pixels per unit over a view box in units.
TEST(PictureTest, SvgIsWellFormedWhateverTheTitle) {
  TQtCanvas Canvas(PaintBoxFont());
  const QSize Size(10, 7);
  const QByteArray Svg = SvgPicture(Canvas, Size, 3, u"x<1&\"2]]>\x01\x1F\u0410"_qs,
                                    [&] { DrawTopBar(Canvas, Size); });
  QXmlStreamReader Xml(Svg);
  QString Title;
  QXmlStreamAttributes Root;
  while (!Xml.atEnd()) {
    if (Xml.readNext() != QXmlStreamReader::StartElement)
      continue;
    if (Xml.name() == u"svg")
      Root = Xml.attributes();
    else if (Xml.name() == u"title")
      Title = Xml.readElementText();
  }
  EXPECT_FALSE(Xml.hasError()) << Xml.errorString().toStdString();
  EXPECT_EQ(Title, u"x<1&\"2]]>\uFFFD\uFFFD\u0410"_qs);
  EXPECT_EQ(Root.value(QLatin1String("viewBox")), u"0 0 10 7");
  EXPECT_EQ(Root.value(QLatin1String("width")), u"7.9375mm"); // 30 pixels at 96 dots per inch
}
