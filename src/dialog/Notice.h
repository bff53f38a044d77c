// TNotice: a brief message of the form (a paste that lost characters, a copy of an earlier
// formula), shown on a line above the edit for a few seconds and announced to screen readers.
#ifndef ZELMORA_DIALOG_NOTICE_H
#define ZELMORA_DIALOG_NOTICE_H

#include <QLabel>
#include <QTimer>

namespace zelmora {

/// The notice line of one form: hidden until Show, a child of the form, which frees it.
class TNotice : public QLabel {
  Q_OBJECT

public:
  /// How long a notice stays, in milliseconds.
  static constexpr int ShownMillis = 5000;

  /// A notice line inside \p Form, just above \p Above (the form's bottom panel), whose
  /// notices stay \p Millis milliseconds.
  TNotice(QWidget *Form, QWidget *Above, int Millis = ShownMillis);

  /// Shows \p Text in place of any notice shown, for the time given, and announces it (an
  /// alert whose name is the text). Main thread only.
  void Show(const QString &Text);

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  void Place();

  QWidget *FAbove;
  QTimer FTimer;
};

} // namespace zelmora

#endif
