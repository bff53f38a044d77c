// zelmora-bench-keystroke: keystroke to finished repaint in the real dialog, on the offscreen
// platform. QTest presses keys in the edit, several times over; each is timed from the key
// press until the event loop has run the repaints it caused. Prints one JSON object with the
// medians and 95th percentiles of:
// - typing the keystroke formula, over all keystrokes and over those that redrew the formula
//   (the rest stopped at a fatal status, such as an open parenthesis, and only repainted the
//   status line);
// - typing the test formula from an empty edit, over all keystrokes: the unfinished texts among
//   its prefixes are drawn completed;
// - typing the 255-character formula, over all keystrokes;
// - moving the caret with Left and Right across the test formula, which moves the highlight
//   in the drawing.
#include "Formulas.h"
#include "RepaintTiming.h"
#include "Timing.h"

#include "dialog/FmlUnit.h"
#include "language/NameTablesScope.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace zelmora;
using namespace zelmora::bench;

namespace {

/// Times keystrokes in the form's edit from the press to the end of their repaints.
class TKeyTimer {
public:
  TKeyTimer(QLineEdit *Edit, QWidget *PaintBox) : FEdit(Edit), FCounter(PaintBox) {
    QCoreApplication::instance()->installEventFilter(&FCounter);
  }

  /// Presses \p Key (a character or a key code) and returns the microseconds until the repaints
  /// ended; [out] \p Redrew whether the formula was repainted.
  template <typename TKey> double Press(TKey Key, bool &Redrew) {
    const int FormulaPaints = FCounter.FormulaPaints;
    const TClock::time_point Start = TClock::now();
    QTest::keyClick(FEdit, Key);
    const TClock::time_point Finished = ProcessRepaints(FCounter, TClock::now());
    Redrew = FCounter.FormulaPaints != FormulaPaints;
    return std::chrono::duration<double, std::micro>(Finished - Start).count();
  }

  /// Replaces the edit's text, its repaints left out of every figure.
  void Reset(const std::string &Text) {
    FEdit->setText(QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size())));
    ProcessRepaints(FCounter, TClock::now());
  }

private:
  QLineEdit *FEdit;
  TPaintCounter FCounter;
};

struct TSamples {
  std::vector<double> All;
  std::vector<double> Redrawn;
};

/// Types \p Text into an emptied edit \p Rounds times.
TSamples Type(TKeyTimer &Timer, const std::string &Text, int Rounds) {
  TSamples Samples;
  for (int Round = 0; Round < Rounds; ++Round) {
    Timer.Reset("");
    for (const char Character : Text) {
      bool Redrew = false;
      const double Micros = Timer.Press(Character, Redrew);
      Samples.All.push_back(Micros);
      if (Redrew)
        Samples.Redrawn.push_back(Micros);
    }
  }
  return Samples;
}

} // namespace

int main(int Argc, char **Argv) {
  QApplication Application(Argc, Argv);
  const TNameTablesScope Tables("", "X");
  constexpr int Rounds = 20;
  TSamples Typed;
  TSamples Test;
  TSamples Long;
  std::vector<double> Caret;
  {
    TFmlForm Form;
    Form.SetFormula("", 255);
    Form.show();
    if (!QTest::qWaitForWindowExposed(&Form)) {
      std::fputs("zelmora-bench-keystroke: the form was never shown\n", stderr);
      return 1;
    }
    auto *Edit = Form.findChild<QLineEdit *>(QStringLiteral("FormulaEdit"));
    TKeyTimer Timer(Edit, Form.findChild<QWidget *>(QStringLiteral("FormulaPaintBox")));
    Typed = Type(Timer, TypedFormula, Rounds);
    if (Form.Formula() != TypedFormula || Typed.Redrawn.empty()) {
      std::fputs("zelmora-bench-keystroke: the typed formula did not arrive or was never drawn\n",
                 stderr);
      return 1;
    }
    Test = Type(Timer, TestFormula, Rounds);
    if (Form.Formula() != TestFormula) {
      std::fputs("zelmora-bench-keystroke: the test formula did not arrive\n", stderr);
      return 1;
    }
    Long = Type(Timer, LongTypedFormula, Rounds / 4);
    if (Form.Formula() != LongTypedFormula || Long.Redrawn.empty()) {
      std::fputs("zelmora-bench-keystroke: the 255 characters did not arrive whole\n", stderr);
      return 1;
    }
    Timer.Reset(TestFormula);
    for (int Round = 0; Round < Rounds; ++Round)
      for (const Qt::Key Key : {Qt::Key_Left, Qt::Key_Right})
        for (size_t Step = 0; Step < TestFormula.size(); ++Step) {
          bool Redrew = false;
          Caret.push_back(Timer.Press(Key, Redrew));
        }
  }
  std::printf("{\"keystrokes\": %zu, \"redrawn\": %zu, \"median_us\": %.1f, \"p95_us\": %.1f, "
              "\"redrawn_median_us\": %.1f, \"redrawn_p95_us\": %.1f, "
              "\"test_keystrokes\": %zu, \"test_redrawn\": %zu, \"test_median_us\": %.1f, "
              "\"test_p95_us\": %.1f, "
              "\"long_keystrokes\": %zu, \"long_median_us\": %.1f, \"long_p95_us\": %.1f, "
              "\"caret_moves\": %zu, \"caret_median_us\": %.1f, \"caret_p95_us\": %.1f}\n",
              Typed.All.size(), Typed.Redrawn.size(), Percentile(Typed.All, 0.5),
              Percentile(Typed.All, 0.95), Percentile(Typed.Redrawn, 0.5),
              Percentile(Typed.Redrawn, 0.95), Test.All.size(), Test.Redrawn.size(),
              Percentile(Test.All, 0.5), Percentile(Test.All, 0.95), Long.All.size(),
              Percentile(Long.All, 0.5), Percentile(Long.All, 0.95), Caret.size(),
              Percentile(Caret, 0.5), Percentile(Caret, 0.95));
  return 0;
}
