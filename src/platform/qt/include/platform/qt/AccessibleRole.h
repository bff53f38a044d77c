// The role a screen reader gives a plain widget that stands for something else, such as a
// widget that paints a picture: Qt calls every plain widget a "client" (a filler).
#ifndef ZELMORA_PLATFORM_QT_ACCESSIBLEROLE_H
#define ZELMORA_PLATFORM_QT_ACCESSIBLEROLE_H

#include <QAccessible>

class QWidget;

namespace zelmora {

/// Gives \p Target the accessible role \p Role; its name and description stay those of the
/// widget. Call it before the widget is shown, before anything asks for its accessible
/// interface: the toolkit keeps the first interface it made.
void SetAccessibleRole(QWidget *Target, QAccessible::Role Role);

} // namespace zelmora

#endif
