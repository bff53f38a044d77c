// What a form resource says that a .ui file cannot: font sizes in pixels, background colours.
#ifndef ZELMORA_PLATFORM_QT_FORMLOOK_H
#define ZELMORA_PLATFORM_QT_FORMLOOK_H

#include <QPalette>

class QWidget;

namespace zelmora {

/// Keeps \p Target's font family and style and sets its height to \p Pixels.
void SetPixelFont(QWidget *Target, int Pixels);
/// Fills \p Target's background with the colour of \p Role of its palette.
void FillBackground(QWidget *Target, QPalette::ColorRole Role);

} // namespace zelmora

#endif
