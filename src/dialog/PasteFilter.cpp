// Pasted and dropped text made one line of the formula's characters.
#include "PasteFilter.h"

#include "BarRule.h"
#include "LengthGuard.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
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

TPasteFilter::TPasteFilter(QLineEdit *Edit, const TLengthGuard &Guard,
                           std::function<void(const QString &)> Notify)
    : QObject(Edit), FEdit(Edit), FGuard(Guard), FNotify(std::move(Notify)) {}

// How much of \p Piece fits in place of the edit's selection, by the edit's limit and by
// \p Guard's rule; never half of a surrogate pair.
static qsizetype RoomFor(const QLineEdit &Edit, const TLengthGuard &Guard, const QString &Piece) {
  const QString Text = Edit.text();
  const qsizetype Start = Edit.hasSelectedText() ? Edit.selectionStart() : Edit.cursorPosition();
  const qsizetype Selected = Edit.selectedText().size();
  qsizetype Room =
      std::clamp<qsizetype>(Edit.maxLength() - (Text.size() - Selected), 0, Piece.size());
  const auto Fits = [&](qsizetype Length) {
    return Guard.Fits(QString(Text).replace(Start, Selected, Piece.left(Length)));
  };
  while (Room > 0 && (!Fits(Room) || Piece[Room - 1].isHighSurrogate()))
    --Room;
  return Room;
}

void TPasteFilter::Insert(const QString &Text) {
  const TPastedText Pasted = CleanPastedText(Text);
  if (Pasted.Bars)
    PastedBarsTakenOut(FNotify);
  const qsizetype Room = RoomFor(*FEdit, FGuard, Pasted.Text);
  if (Room < Pasted.Text.size() && FNotify)
    FNotify(QStringLiteral("Формула не может быть длиннее: вставлено только начало текста"));
  if (Room > 0 || FEdit->hasSelectedText())
    FEdit->insert(Pasted.Text.left(Room));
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
