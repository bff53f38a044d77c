// zelmora: the demo host, which opens the formula dialog on a test formula.
#include "dialog/FmlUnit.h"
#include "platform/qt/Application.h"

#include <QApplication>

using namespace zelmora;

// The formula buffer of the host: it lives as long as the program.
static TFormulaString Formula;

int main(int Argc, char **Argv) {
  QApplication Application(Argc, Argv); // the command line itself is not read
  LoadToolkitTranslation("ru");         // the edit's own menu in the dialog's language
  SetApplicationTitle("Zelmora");
  SetApplicationHelpFile("ZELMORA.HLP");
  Formula.Assign("sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)");
  (void)EditFormula(Formula, 255, "X");
  return 0;
}
