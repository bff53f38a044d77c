// zelmora: the demo host, which opens the formula dialog on a test formula.
#include "DialogLanguage.h"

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
  // The language a host leaves to the environment, chosen once: the toolkit's texts (the edit's
  // own menu) follow it, and the dialog is told it, so that an unknown one is reported once.
  const TLanguage Language = DialogLanguage({});
  LoadToolkitTranslation(CodeOf(Language));
  SetApplicationTitle("Zelmora");
  Formula.Assign("sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)");
  TEditOptions Options;
  Options.Language = CodeOf(Language);
  (void)EditFormulaWith(Formula, 255, "X", ExecModal, nullptr, Options);
  return 0;
}
