// The notice line: placed above the bottom panel, as wide as its text, hidden by a timer.
#include "Notice.h"

#include "platform/qt/AccessibleRole.h"
#include "platform/qt/DialogTranslator.h"

#include <QAccessible>
#include <QEvent>

#include <algorithm>

namespace zelmora {

TNotice::TNotice(QWidget *Form, QWidget *Above, int Millis) : QLabel(Form), FAbove(Above) {
  setObjectName(QStringLiteral("NoticeLine"));
  // The toolkit's tooltip colours: a passing message, apart from the drawing behind it.
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::ToolTipBase);
  setForegroundRole(QPalette::ToolTipText);
  setFrameShape(QFrame::Box);
  setMargin(2);
  setTextFormat(Qt::PlainText);
  SetAccessibleRole(this, QAccessible::AlertMessage);
  setAccessibleName(TDialogTranslator::TextsOf(Form).translate("TNotice", "Сообщение"));
  hide();
  FTimer.setSingleShot(true);
  FTimer.setInterval(Millis);
  connect(&FTimer, &QTimer::timeout, this, &QWidget::hide);
  Form->installEventFilter(this);
}

void TNotice::Show(const QString &Text) {
  setText(Text);
  setAccessibleName(Text);
  Place();
  raise();
  show();
  FTimer.start();
  QAccessibleEvent Alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&Alert);
}

// At the left, just above the panel, on one line as wide as its text; a line wider than the form
// is wrapped to the form's width, so that a narrow form cuts none of its words off.
void TNotice::Place() {
  const QWidget *Form = parentWidget();
  setWordWrap(false);
  QSize Size = sizeHint();
  if (Size.width() > Form->width()) {
    setWordWrap(true);
    Size = QSize(Form->width(), heightForWidth(Form->width()));
  }
  Size = Size.boundedTo(Form->size());
  const QPoint PanelTop = FAbove->mapTo(Form, QPoint(0, 0));
  setGeometry(0, std::max(PanelTop.y() - Size.height(), 0), Size.width(), Size.height());
}

bool TNotice::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == parent() && Event->type() == QEvent::Resize && isVisible())
    Place();
  return QLabel::eventFilter(Watched, Event);
}

} // namespace zelmora
