// Font sizes in pixels and background colours of form components; the paint box's font.
#include "platform/qt/FormLook.h"

#include <QWidget>

namespace zelmora {

void SetPixelFont(QWidget *Target, int Pixels) {
  QFont Font = Target->font();
  Font.setPixelSize(Pixels);
  Target->setFont(Font);
}

void FillBackground(QWidget *Target, QPalette::ColorRole Role) {
  QPalette Palette = Target->palette();
  Palette.setColor(QPalette::Window, Palette.color(Role));
  Target->setPalette(Palette);
  Target->setAutoFillBackground(true);
}

// The serif hint picks a serif face where no font answers to the name.
QFont PaintBoxFont() {
  QFont Font(QStringLiteral("Times New Roman"));
  Font.setPixelSize(21);
  Font.setStyleHint(QFont::Serif);
  return Font;
}

} // namespace zelmora
