// The work of one keystroke in the dialog, without the dialog: a fresh translator, Scan,
// Translate, then the tree rebuilt on a QtCanvas with the paint box's font, moved by the
// margin and measured; and the painting of that tree into an image of its size.
#include "Formulas.h"
#include "HeapCounter.h"
#include "RunBenchmarks.h"
#include "Timing.h"

#include "language/ITParser.h"
#include "platform/qt/FormLook.h"
#include "platform/qt/QtCanvas.h"
#include "typeset/FormulaLayout.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace zelmora;
using namespace zelmora::bench;

namespace {

/// The dialog's canvas and its layout, with the tree of the last text built.
class TTypesetter {
public:
  TTypesetter() = default;
  TTypesetter(const TTypesetter &) = delete;
  TTypesetter &operator=(const TTypesetter &) = delete;
  ~TTypesetter() = default;

  /// One keystroke's pipeline on \p Text; the translator's status.
  int32_t Run(const std::string &Text) {
    TExprParser Parser;
    TranslateFormula(Parser, Text);
    if (!Parser.IsFatal()) {
      FLayout.Build(Parser);
      FLayout.PlaceAtMargin();
      Extent = FLayout.Extent();
    }
    Parser.Done();
    return Parser.Status;
  }

  /// Paints the tree as the paint box does, into \p Image.
  void Paint(QImage &Image) {
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    FCanvas.SetPainter(&Painter);
    FCanvas.SetPenColor(clBlack);
    FLayout.Draw();
    FCanvas.SetPainter(nullptr);
  }

  TExtent Extent;

private:
  TQtCanvas FCanvas{PaintBoxFont()};
  TFormulaLayout FLayout{&FCanvas};
};

/// Skips the benchmark unless \p Text translates without a message.
bool Checked(benchmark::State &State, TTypesetter &Typesetter, const std::string &Text) {
  if (const int32_t Status = Typesetter.Run(Text); Status != stOk) {
    State.SkipWithError(("status " + std::to_string(Status)).c_str());
    return false;
  }
  return true;
}

} // namespace

/// The same text again: every width is known to the canvas from the run before.
static void PipelineWarm(benchmark::State &State) {
  TTypesetter Typesetter;
  if (!Checked(State, Typesetter, TestFormula))
    return;
  for (auto _ : State)
    Typesetter.Run(TestFormula);
  State.counters["allocs"] =
      static_cast<double>(AllocationsOf([&] { Typesetter.Run(TestFormula); }));
}

/// The edited text right after the original: a fresh canvas has measured the original, and the
/// edit brings one text it has not measured. The benchmark's time is that run's. Each round
/// then runs the edited text once more, warm, on the same canvas: the counter "ratio" is the
/// median over the rounds of the one to the other, both seen by the machine in the same state.
static void PipelineEdit(benchmark::State &State) {
  {
    TTypesetter Typesetter;
    if (!Checked(State, Typesetter, EditedTestFormula))
      return;
  }
  uint64_t Allocations = 0;
  std::vector<double> Ratios;
  for (auto _ : State) {
    TTypesetter Typesetter;
    Typesetter.Run(TestFormula);
    const double Edit = MicrosPerCall(
        1, [&] { Allocations = AllocationsOf([&] { Typesetter.Run(EditedTestFormula); }); });
    const double Warm = MicrosPerCall(1, [&] { Typesetter.Run(EditedTestFormula); });
    State.SetIterationTime(Edit / 1e6);
    Ratios.push_back(Edit / Warm);
  }
  State.counters["allocs"] = static_cast<double>(Allocations);
  State.counters["ratio"] = Median(Ratios);
}

static void PaintTestFormula(benchmark::State &State) {
  TTypesetter Typesetter;
  if (!Checked(State, Typesetter, TestFormula))
    return;
  QImage Image(Typesetter.Extent.Right, Typesetter.Extent.Bottom, QImage::Format_RGB32);
  for (auto _ : State)
    Typesetter.Paint(Image);
  State.counters["allocs"] = static_cast<double>(AllocationsOf([&] { Typesetter.Paint(Image); }));
}

/// What one text costs the font without a cache: the measure the width cache saves.
static void FontAdvance(benchmark::State &State) {
  const QFontMetrics Metrics(PaintBoxFont());
  const QString Text = QStringLiteral("sqrt");
  for (auto _ : State)
    benchmark::DoNotOptimize(Metrics.horizontalAdvance(Text));
}

BENCHMARK(FontAdvance)->Name("Reference/QFontMetrics_horizontalAdvance");
BENCHMARK(PipelineWarm)->Name("Pipeline/warm");
BENCHMARK(PipelineEdit)->Name("Pipeline/one_character_edit")->UseManualTime();
BENCHMARK(PaintTestFormula)->Name("Paint/test_formula");

int main(int Argc, char **Argv) {
  QGuiApplication Application(Argc, Argv);
  return RunBenchmarks(Argc, Argv);
}
