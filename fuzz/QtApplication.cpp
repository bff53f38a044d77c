// The fuzz targets' Qt application.
#include "QtApplication.h"

#include <QApplication>

namespace zelmora {

void EnsureQtApplication() {
  if (QCoreApplication::instance())
    return;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static int Argc = 1;
  static char Name[] = "fuzz-qt";
  static char *Argv[] = {Name, nullptr};
  // Never destroyed: at exit Qt's own statics may be gone before it.
  static const QApplication *const Application = new QApplication(Argc, Argv);
  (void)Application;
}

} // namespace zelmora
