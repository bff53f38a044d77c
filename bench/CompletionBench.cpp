// zelmora-bench-completion: the completion list in the real dialog, on the offscreen platform,
// each step timed from the key press until the event loop has run the repaints it caused:
// opening it by typing a name's first letter, narrowing it with the next letter, accepting a
// row with Tab (a list that opened by itself takes Tab, not Enter). Each step changes the
// formula, so the translation and the drawing are in every figure. Prints one JSON object
// with the medians and 95th percentiles.
#include "RepaintTiming.h"
#include "Timing.h"

#include "dialog/FmlUnit.h"
#include "language/NameTablesScope.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>
#include <vector>

using namespace zelmora;
using namespace zelmora::bench;

namespace {

struct TSteps {
  std::vector<double> Open;
  std::vector<double> Narrow;
  std::vector<double> Accept;
};

double TimeKey(const TPaintCounter &Counter, QWidget *Edit, Qt::Key Key) {
  const TClock::time_point Start = TClock::now();
  QTest::keyClick(Edit, Key);
  const TClock::time_point Finished = ProcessRepaints(Counter, TClock::now());
  return std::chrono::duration<double, std::micro>(Finished - Start).count();
}

} // namespace

int main(int Argc, char **Argv) {
  QApplication Application(Argc, Argv);
  const TNameTablesScope Tables("", "X");
  constexpr int Rounds = 200;
  TSteps Steps;
  bool Completed = true;
  {
    TFmlForm Form;
    Form.SetFormula("", 255);
    Form.show();
    if (!QTest::qWaitForWindowExposed(&Form)) {
      std::fputs("zelmora-bench-completion: the form was never shown\n", stderr);
      return 1;
    }
    auto *Edit = Form.findChild<QLineEdit *>(QStringLiteral("FormulaEdit"));
    auto *List = Form.findChild<QTreeWidget *>(QStringLiteral("CompletionList"));
    TPaintCounter Counter(Form.findChild<QWidget *>(QStringLiteral("FormulaPaintBox")));
    Application.installEventFilter(&Counter);
    for (int Round = 0; Round < Rounds; ++Round) {
      Edit->setText(QStringLiteral("sin(x)/2+"));
      Edit->end(false);
      ProcessRepaints(Counter, TClock::now());
      Steps.Open.push_back(TimeKey(Counter, Edit, Qt::Key_S));
      Completed = Completed && List->isVisible() && List->topLevelItemCount() == 3;
      Steps.Narrow.push_back(TimeKey(Counter, Edit, Qt::Key_Q));
      Completed = Completed && List->isVisible() && List->topLevelItemCount() == 2;
      // A list that opened by itself takes Tab; Enter stays OK's until the user moves in it.
      Steps.Accept.push_back(TimeKey(Counter, Edit, Qt::Key_Tab));
      Completed = Completed && !List->isVisible() && Form.Formula() == "sin(x)/2+sqr(";
    }
  }
  if (!Completed) {
    std::fputs("zelmora-bench-completion: the list did not open, narrow or accept\n", stderr);
    return 1;
  }
  std::printf("{\"rounds\": %d, \"open_median_us\": %.1f, \"open_p95_us\": %.1f, "
              "\"narrow_median_us\": %.1f, \"narrow_p95_us\": %.1f, "
              "\"accept_median_us\": %.1f, \"accept_p95_us\": %.1f}\n",
              Rounds, Percentile(Steps.Open, 0.5), Percentile(Steps.Open, 0.95),
              Percentile(Steps.Narrow, 0.5), Percentile(Steps.Narrow, 0.95),
              Percentile(Steps.Accept, 0.5), Percentile(Steps.Accept, 0.95));
  return 0;
}
