// Font sizes in pixels and background colours of form components.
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

} // namespace zelmora
