// Timing from an input event to the end of the repaints it caused, for the dialog's
// benchmarks on the offscreen platform.
#ifndef ZELMORA_BENCH_REPAINTTIMING_H
#define ZELMORA_BENCH_REPAINTTIMING_H

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <chrono>

namespace zelmora::bench {

using TClock = std::chrono::steady_clock;

/// Counts the paint events of every widget, and those of the paint box apart.
class TPaintCounter : public QObject {
public:
  explicit TPaintCounter(const QObject *PaintBox) : FPaintBox(PaintBox) {}

  int Paints = 0;
  int FormulaPaints = 0;

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Event->type() == QEvent::Paint) {
      ++Paints;
      if (Watched == FPaintBox)
        ++FormulaPaints;
    }
    return false;
  }

private:
  const QObject *FPaintBox;
};

/// Runs the event loop until a pass paints nothing; the time the last painting pass ended.
inline TClock::time_point ProcessRepaints(const TPaintCounter &Counter, TClock::time_point Typed) {
  TClock::time_point Finished = Typed;
  for (;;) {
    const int Before = Counter.Paints;
    QCoreApplication::processEvents();
    if (Counter.Paints == Before)
      return Finished;
    Finished = TClock::now();
  }
}

} // namespace zelmora::bench

#endif
