// What a form resource says that a .ui file cannot: font sizes in pixels, background colours;
// and the paint box's font, which the dialog, the renderer's pictures and the benchmarks share.
#ifndef ZELMORA_PLATFORM_QT_FORMLOOK_H
#define ZELMORA_PLATFORM_QT_FORMLOOK_H

#include <QFont>
#include <QPalette>

class QWidget;

namespace zelmora {

/// Keeps \p Target's font family and style and sets its height to \p Pixels.
void SetPixelFont(QWidget *Target, int Pixels);
/// Fills \p Target's background with the colour of \p Role of its palette.
void FillBackground(QWidget *Target, QPalette::ColorRole Role);

/// The formula paint box's font: "Times New Roman", 21 pixels, regular.
[[nodiscard]] QFont PaintBoxFont();

} // namespace zelmora

#endif
