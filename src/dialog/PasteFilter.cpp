// Pasted and dropped text made one line of the formula's characters.
#include "PasteFilter.h"

#include "BarRule.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>

#include <utility>

namespace zelmora {

static bool IsLineBreak(QChar C) {
  return C == u'\n' || C == u'\r' || C == u'\u0085' || C == u'\u2028' || C == u'\u2029';
}

TPastedText CleanPastedText(QString Text) {
  while (!Text.isEmpty() && IsLineBreak(Text.back()))
    Text.chop(1);
  Text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  for (QChar &C : Text)
    if (IsLineBreak(C) || C == u'\t')
      C = u' ';
  const bool Bars = TakeOutBars(Text);
  return {Text, Bars};
}

TPasteFilter::TPasteFilter(QLineEdit *Edit, std::function<void(const QString &)> Notify)
    : QObject(Edit), FEdit(Edit), FNotify(std::move(Notify)) {}

void TPasteFilter::Insert(const QString &Text) {
  const TPastedText Pasted = CleanPastedText(Text);
  if (Pasted.Bars)
    PastedBarsTakenOut(FNotify);
  if (!Pasted.Text.isEmpty() || FEdit->hasSelectedText())
    FEdit->insert(Pasted.Text); // the edit cuts it to its length limit
}

bool TPasteFilter::EditEvent(QEvent *Event) {
  switch (Event->type()) {
  case QEvent::KeyPress:
    if (static_cast<QKeyEvent *>(Event)->matches(QKeySequence::Paste) && !FEdit->isReadOnly()) {
      Insert(QApplication::clipboard()->text(QClipboard::Clipboard));
      return true;
    }
    break;
  case QEvent::MouseButtonRelease:
    // The X11 selection, pasted by the middle button.
    if (static_cast<QMouseEvent *>(Event)->button() == Qt::MiddleButton &&
        QApplication::clipboard()->supportsSelection() && !FEdit->isReadOnly()) {
      const auto *Mouse = static_cast<QMouseEvent *>(Event);
      FEdit->deselect();
      FEdit->setCursorPosition(FEdit->cursorPositionAt(Mouse->position().toPoint()));
      Insert(QApplication::clipboard()->text(QClipboard::Selection));
      return true;
    }
    break;
  case QEvent::Drop: {
    // A drag inside the edit moves its own text, which the edit does itself.
    auto *Drop = static_cast<QDropEvent *>(Event);
    if (Drop->source() == FEdit || !Drop->mimeData()->hasText() || FEdit->isReadOnly())
      break;
    FEdit->deselect();
    FEdit->setCursorPosition(FEdit->cursorPositionAt(Drop->position().toPoint()));
    Insert(Drop->mimeData()->text());
    Drop->acceptProposedAction();
    return true;
  }
  default:
    break;
  }
  return false;
}

} // namespace zelmora
