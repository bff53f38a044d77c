// An accessibility factory that answers for the widgets given a role, and for no others.
#include "platform/qt/AccessibleRole.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace zelmora {

static const char *const RoleProperty = "zelmoraAccessibleRole";

static QAccessibleInterface *InterfaceWithRole(const QString & /*ClassName*/, QObject *Object) {
  if (!Object || !Object->isWidgetType())
    return nullptr;
  const QVariant Role = Object->property(RoleProperty);
  if (!Role.isValid())
    return nullptr;
  return new QAccessibleWidget(static_cast<QWidget *>(Object),
                               static_cast<QAccessible::Role>(Role.toInt()));
}

void SetAccessibleRole(QWidget *Target, QAccessible::Role Role) {
  QAccessible::installFactory(InterfaceWithRole); // once: a second install is ignored
  Target->setProperty(RoleProperty, static_cast<int>(Role));
}

} // namespace zelmora
