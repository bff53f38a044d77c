// Pictures of a canvas drawing: a PNG image and an SVG document on white.
//
// The renderer's png and svg formats and the dialog's Copy draw the same laid-out formula; this
// is the one place that sizes the device, fills it white, hands the canvas a painter with the
// stroke width of the device's pixels and makes the picture's bytes.
#ifndef ZELMORA_PLATFORM_QT_PICTURE_H
#define ZELMORA_PLATFORM_QT_PICTURE_H

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

namespace zelmora {

class TQtCanvas;

/// Draws the picture through the canvas it was given a painter on.
using TPictureDraw = std::function<void()>;

/// A picture of \p Size units, \p PixelRatio device pixels per unit (96 dots per inch at one),
/// white where \p Draw draws nothing: the text is rendered for the finer grid, not enlarged
/// afterwards, and arcs and slanted lines are the ratio's pixels wide. \p Canvas's painter and
/// stroke width are as they were afterwards.
[[nodiscard]] QImage PictureImage(TQtCanvas &Canvas, QSize Size, qreal PixelRatio,
                                  const TPictureDraw &Draw);
/// \p Image as PNG bytes.
[[nodiscard]] QByteArray PngBytes(const QImage &Image);

/// The same picture as an SVG document: the view box in units, the size \p Scale pixels per
/// unit, so that a viewer scales the strokes with everything else; \p Title, the user's text,
/// escaped. XML allows no control character but tab, line feed and carriage return, so each
/// other one, in the title or anywhere else, is written as U+FFFD.
[[nodiscard]] QByteArray SvgPicture(TQtCanvas &Canvas, QSize Size, int Scale, const QString &Title,
                                    const TPictureDraw &Draw);

} // namespace zelmora

#endif
