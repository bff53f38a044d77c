// Registration of the dialog's resources.
#include "dialog/Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitZelmoraQrc() {
  Q_INIT_RESOURCE(Zelmora);
  Q_INIT_RESOURCE(ZelmoraTranslations);
}

namespace zelmora {

void InitDialogResources() { InitZelmoraQrc(); }

} // namespace zelmora
