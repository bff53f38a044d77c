// Pasted and dropped text made one line of the formula's characters.
#include "PasteFilter.h"

#include "FormulaCopy.h"
#include "LengthGuard.h"

#include "export/MathMl.h"
#include "import/Import.h"
#include "language/UnicodeFormula.h"
#include "platform/qt/Application.h"
#include "platform/qt/CodePage.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

namespace zelmora {

static bool IsLineBreak(QChar C) {
  return C == u'\n' || C == u'\r' || C == u'\u0085' || C == u'\u2028' || C == u'\u2029';
}

// A character as the notice shows it: a blank or an invisible one by its code, since «» around
// it would show nothing.
static QString Shown(const std::string &Utf8, bool Invisible) {
  const QString Text = QString::fromStdString(Utf8);
  if (Invisible && Text.size() == 1)
    return QStringLiteral("U+%1").arg(Text[0].unicode(), 4, 16, QChar(u'0')).toUpper();
  return u'«' + Text + u'»';
}

static QString ChangesNotice(const std::vector<TUnicodeChange> &Changes) {
  QStringList Parts;
  for (const TUnicodeChange &Change : Changes) {
    const bool Invisible = Change.To.empty() || Change.To == " ";
    Parts.append(Shown(Change.From, Invisible) + QStringLiteral(" → ") +
                 (Change.To.empty() ? QStringLiteral("убран") : Shown(Change.To, false)));
  }
  return Parts.isEmpty() ? QString() : QStringLiteral("При вставке изменено: ") + Parts.join(u", ");
}

TPastedText CleanPastedText(QString Text) {
  while (!Text.isEmpty() && IsLineBreak(Text.back()))
    Text.chop(1);
  Text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  for (QChar &C : Text)
    if (IsLineBreak(C))
      C = u' ';
  const TUnicodeFormula Converted = ConvertUnicodeFormula(Text.toStdString());
  TPastedText Pasted;
  Pasted.Refused = Converted.Refused();
  if (Pasted.Refused) {
    Pasted.Notice = QString::fromStdString(Converted.Refusal);
    return Pasted;
  }
  Pasted.Text = FromCodePage(Converted.Text);
  Pasted.Notice = ChangesNotice(Converted.Changes);
  Pasted.Lost = std::any_of(Converted.Changes.begin(), Converted.Changes.end(),
                            [](const TUnicodeChange &Change) { return Change.Lost; });
  return Pasted;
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
  QString Notice = Pasted.Notice;
  if (!Pasted.Refused) {
    const qsizetype Room = RoomFor(*FEdit, FGuard, Pasted.Text);
    if (Room < Pasted.Text.size())
      Notice += (Notice.isEmpty() ? QString() : QStringLiteral("; ")) +
                QStringLiteral("Формула не может быть длиннее: вставлено только начало текста");
    if (Room > 0 || FEdit->hasSelectedText())
      FEdit->insert(Pasted.Text.left(Room)); // one step of undo
  }
  if (Pasted.Refused || Pasted.Lost)
    MessageBeep(0);
  if (!Notice.isEmpty() && FNotify)
    FNotify(Notice);
}

// Why a pasted formula was not taken, as the notice says it.
static QString RefusalNotice(const TImported &Imported) {
  static constexpr std::array<const char16_t *, irNotMathMl + 1> Reasons = {
      u"",
      u"в ней ничего нет",
      u"она длиннее 255 символов",
      u"в ней слишком глубокая вложенность",
      u"это не целая формула",
      u"степень, кроме квадрата, в формуле невозможна",
      u"корень, кроме квадратного, в формуле невозможен",
      u"интеграл в формуле невозможен",
      u"сумма в формуле невозможна",
      u"знак произведения в формуле невозможен",
      u"предел в формуле невозможен",
      u"матрица в формуле невозможна",
      u"отношение в формуле невозможно",
      u"индекс в формуле невозможен",
      u"список вне аргументов функции",
      u"такое число формула не записывает",
      u"в формуле нет такого знака",
      u"это не XML",
      u"объявление типа документа не принимается",
      u"в ней нет элемента <math>",
  };
  QString Text =
      QStringLiteral("Формула не вставлена: ") + QString::fromUtf16(Reasons[Imported.Refusal]);
  if (!Imported.What.empty())
    Text += QStringLiteral(" («%1»)").arg(QString::fromUtf8(Imported.What));
  return Text;
}

// Our own Copy: its MathML's annotation is the text it also carries, which goes in as typed.
static bool IsOwnCopy(const QByteArray &MathMl, const QString &Text) {
  std::string Annotation = "<annotation encoding=\"text/plain\">";
  AppendXmlEscaped(Annotation, ToCodePage(Text));
  Annotation += "</annotation>";
  return MathMl.contains(
      QByteArrayView(Annotation.data(), static_cast<qsizetype>(Annotation.size())));
}

static std::string_view ViewOf(const QByteArray &Bytes) {
  return {Bytes.constData(), static_cast<size_t>(Bytes.size())};
}

void TPasteFilter::Paste(const QMimeData &Data) {
  const QString MathMlType = QString::fromLatin1(MathMlMimeType);
  const QString LatexType = QString::fromLatin1(LatexMimeType);
  const QString Text = Data.text();
  QByteArray Source;
  bool MathMl = false;
  if (Data.hasFormat(MathMlType)) {
    Source = Data.data(MathMlType);
    if (Data.hasText() && IsOwnCopy(Source, Text))
      return Insert(Text);
    MathMl = true;
  } else if (Data.hasFormat(LatexType)) {
    Source = Data.data(LatexType);
  } else {
    Source = Text.toUtf8();
    MathMl = LooksLikeMathMl(ViewOf(Source));
    if (!MathMl && !LooksLikeLatex(ViewOf(Source)))
      return Insert(Text);
  }
  const TImported Imported = MathMl ? ImportMathMl(ViewOf(Source)) : ImportLatex(ViewOf(Source));
  if (!Imported.Ok()) {
    MessageBeep(0);
    if (FNotify)
      FNotify(RefusalNotice(Imported));
    return;
  }
  Insert(QString::fromLatin1(Imported.Text.data(), static_cast<qsizetype>(Imported.Text.size())));
}

bool TPasteFilter::EditEvent(QEvent *Event) {
  switch (Event->type()) {
  case QEvent::KeyPress:
    if (static_cast<QKeyEvent *>(Event)->matches(QKeySequence::Paste) && !FEdit->isReadOnly()) {
      if (const QMimeData *Data = QApplication::clipboard()->mimeData(QClipboard::Clipboard))
        Paste(*Data);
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
      if (const QMimeData *Data = QApplication::clipboard()->mimeData(QClipboard::Selection))
        Paste(*Data);
      return true;
    }
    break;
  case QEvent::Drop: {
    // A drag inside the edit moves its own text, which the edit does itself.
    auto *Drop = static_cast<QDropEvent *>(Event);
    const QMimeData *Data = Drop->mimeData();
    if (Drop->source() == FEdit || FEdit->isReadOnly() ||
        !(Data->hasText() || Data->hasFormat(QString::fromLatin1(MathMlMimeType)) ||
          Data->hasFormat(QString::fromLatin1(LatexMimeType))))
      break;
    FEdit->deselect();
    FEdit->setCursorPosition(FEdit->cursorPositionAt(Drop->position().toPoint()));
    Paste(*Data);
    Drop->acceptProposedAction();
    return true;
  }
  default:
    break;
  }
  return false;
}

} // namespace zelmora
