// The dialog's «Копировать формулу» end to end on the offscreen platform: the test formula's
// pictures (PNG at twice the screen's pixel ratio, SVG), MathML, LaTeX and text made from the
// drawn tree and put on the clipboard as one item.
#include "Formulas.h"
#include "RunBenchmarks.h"

#include "dialog/FmlUnit.h"
#include "platform/qt/CodePage.h"
#include "platform/qt/SystemMenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace zelmora;
using namespace zelmora::bench;

static void CopyFormula(benchmark::State &State) {
  TFmlForm Form;
  Form.SetFormula(TestFormula, 255);
  Form.show();
  if (!QTest::qWaitForWindowExposed(&Form)) {
    State.SkipWithError("the form is not shown");
    return;
  }
  QCoreApplication::processEvents(); // the first paint builds the tree with the paint box's font
  QAction *Copy = Form.SystemMenu().WindowActions().value(0);
  if (Copy == nullptr || !Copy->isEnabled()) {
    State.SkipWithError("nothing to copy");
    return;
  }
  QClipboard *Clipboard = QGuiApplication::clipboard();
  for (auto _ : State) {
    Copy->trigger();
    benchmark::DoNotOptimize(Clipboard->mimeData());
  }
  const QMimeData *Data = Clipboard->mimeData();
  if (Data == nullptr || Data->text() != FromCodePage(TestFormula))
    State.SkipWithError("the clipboard does not hold the formula");
  else
    State.counters["png_bytes"] = static_cast<double>(Data->data("image/png").size());
}

BENCHMARK(CopyFormula)->Name("Copy/test_formula")->Unit(benchmark::kMillisecond);

int main(int Argc, char **Argv) {
  QApplication Application(Argc, Argv);
  return RunBenchmarks(Argc, Argv);
}
