// zelmora-bench-keystroke: keystroke to finished repaint in the real dialog, on the offscreen
// platform. QTest types a formula character by character, several times over; each keystroke
// is timed from the key press until the event loop has run the repaints it caused. Prints one
// JSON object: the medians and 95th percentiles over all keystrokes and over those that redrew
// the formula (the rest stopped at a fatal status, such as an open parenthesis, and only
// repainted the status line).
#include "Formulas.h"
#include "RepaintTiming.h"

#include "dialog/FmlUnit.h"
#include "language/NameTablesScope.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <vector>

using namespace zelmora;
using namespace zelmora::bench;

int main(int Argc, char **Argv) {
  QApplication Application(Argc, Argv);
  const TNameTablesScope Tables("", "X");
  constexpr int Rounds = 20;
  std::vector<double> All;
  std::vector<double> Redrawn;
  {
    TFmlForm Form;
    Form.SetFormula("", 255);
    Form.show();
    if (!QTest::qWaitForWindowExposed(&Form)) {
      std::fputs("zelmora-bench-keystroke: the form was never shown\n", stderr);
      return 1;
    }
    auto *Edit = Form.findChild<QLineEdit *>(QStringLiteral("FormulaEdit"));
    auto *PaintBox = Form.findChild<QWidget *>(QStringLiteral("FormulaPaintBox"));
    TPaintCounter Counter(PaintBox);
    Application.installEventFilter(&Counter);
    for (int Round = 0; Round < Rounds; ++Round) {
      Edit->clear();
      ProcessRepaints(Counter, TClock::now());
      for (const char Character : TypedFormula) {
        const int FormulaPaints = Counter.FormulaPaints;
        const TClock::time_point Start = TClock::now();
        QTest::keyClick(Edit, Character);
        const TClock::time_point Finished = ProcessRepaints(Counter, TClock::now());
        const double Micros = std::chrono::duration<double, std::micro>(Finished - Start).count();
        All.push_back(Micros);
        if (Counter.FormulaPaints != FormulaPaints)
          Redrawn.push_back(Micros);
      }
    }
    if (Form.Formula() != TypedFormula || Redrawn.empty()) {
      std::fputs("zelmora-bench-keystroke: the typed formula did not arrive or was never drawn\n",
                 stderr);
      return 1;
    }
  }
  std::printf("{\"keystrokes\": %zu, \"redrawn\": %zu, \"median_us\": %.1f, \"p95_us\": %.1f, "
              "\"redrawn_median_us\": %.1f, \"redrawn_p95_us\": %.1f}\n",
              All.size(), Redrawn.size(), Percentile(All, 0.5), Percentile(All, 0.95),
              Percentile(Redrawn, 0.5), Percentile(Redrawn, 0.95));
  return 0;
}
