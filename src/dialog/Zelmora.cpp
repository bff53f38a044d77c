// zelmora: the demo host, which opens the formula dialog on a test formula.
#include "dialog/FmlUnit.h"
#include "platform/qt/Application.h"
#include "platform/qt/WidgetPlatform.h"

using namespace zelmora;

// The formula buffer of the host: it lives as long as the program.
static TFormulaString Formula;

// The program takes no arguments: Qt is handed the program's name and the platform found
// alone, so that an option Qt would act on (or abort on, as on "-platform nosuchplatform") is
// never read. Without a display the program says why in one line and ends as it always does.
int main(int Argc, char **Argv) {
  const TWidgetPlatform Platform = FindWidgetPlatform();
  if (!Platform.Usable) {
    ReportNoDialog(Platform);
    return 0;
  }
  const TWidgetApplication Application(Platform, Argc > 0 ? Argv[0] : nullptr);
  LoadToolkitTranslation("ru"); // the edit's own menu in the dialog's language
  SetApplicationTitle("Zelmora");
  Formula.Assign("sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)");
  (void)EditFormula(Formula, 255, "X");
  return 0;
}
