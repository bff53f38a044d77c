// Pasted and dropped text made one line of the formula's characters.
#include "PasteFilter.h"

#include "FormulaCopy.h"
#include "LengthGuard.h"

#include "export/MathMl.h"
#include "import/Import.h"
#include "language/UnicodeFormula.h"
#include "platform/qt/Application.h"
#include "platform/qt/CodePage.h"
#include "platform/qt/DialogTranslator.h"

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
static QString Shown(const std::string &Utf8, bool Invisible, const TDialogTranslator &Texts) {
  const QString Text = QString::fromStdString(Utf8);
  // The code is padded to four hexadecimal digits, so the unit 0x200B reads U+200B. A character
  // outside the basic plane takes two units and is shown between the quotes even when it is
  // invisible.
  if (Invisible && Text.size() == 1)
    return QStringLiteral("U+%1").arg(Text[0].unicode(), 4, 16, QChar(u'0')).toUpper();
  return Texts.translate("TPasteFilter", "«%1»").arg(Text);
}

static QString ChangesNotice(const std::vector<TUnicodeChange> &Changes,
                             const TDialogTranslator &Texts) {
  QStringList Parts;
  for (const TUnicodeChange &Change : Changes) {
    // What a character became decides how it is shown: one replaced by nothing or by a blank is
    // taken to be invisible itself and named by its code. A U+00A0 made a blank would read U+00A0
    // → « ».
    const bool Invisible = Change.To.empty() || Change.To == " ";
    Parts.append(Shown(Change.From, Invisible, Texts) + QStringLiteral(" → ") +
                 (Change.To.empty() ? Texts.translate("TPasteFilter", "убран")
                                    : Shown(Change.To, false, Texts)));
  }
  return Parts.isEmpty()
             ? QString()
             : Texts.translate("TPasteFilter", "При вставке изменено: %1").arg(Parts.join(u", "));
}

// The refusals the conversion gives in the dialog's source language, listed for the translation
// tools; the translator gives any text it has no translation of as it comes.
[[maybe_unused]] static constexpr std::array ConversionRefusals = {
    QT_TRANSLATE_NOOP("TPasteFilter", "Знаки «|» не составляют пар: текст не вставлен"),
    QT_TRANSLATE_NOOP("TPasteFilter", "Текст слишком длинный для формулы: он не вставлен"),
};

TPastedText CleanPastedText(QString Text, const TDialogTranslator &Texts) {
  // Breaks at the end go first, since the loop below would turn them into blanks at the end of the
  // formula.
  while (!Text.isEmpty() && IsLineBreak(Text.back()))
    Text.chop(1);
  // The pair must become one blank before single breaks are replaced: "a\r\nb" gives "a b", where
  // the loop alone would leave two blanks.
  Text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  for (QChar &C : Text)
    if (IsLineBreak(C))
      C = u' ';
  const TUnicodeFormula Converted = ConvertUnicodeFormula(Text.toStdString());
  TPastedText Pasted;
  Pasted.Refused = Converted.Refused();
  // A refusal leaves Text empty and Lost false, so a caller has to look at Refused before it
  // treats the empty text as something to insert.
  if (Pasted.Refused) {
    Pasted.Notice = Texts.translate("TPasteFilter", Converted.Refusal.c_str());
    return Pasted;
  }
  Pasted.Text = FromCodePage(Converted.Text);
  Pasted.Notice = ChangesNotice(Converted.Changes, Texts);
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
  // The selected text is about to be replaced, so its length counts as free. With a limit of 255,
  // a text of 250 and 10 selected, 15 characters may go in; the clamp keeps the result between
  // nothing and the whole piece.
  qsizetype Room =
      std::clamp<qsizetype>(Edit.maxLength() - (Text.size() - Selected), 0, Piece.size());
  const auto Fits = [&](qsizetype Length) {
    return Guard.Fits(QString(Text).replace(Start, Selected, Piece.left(Length)));
  };
  // The guard measures the length of the whole resulting text as the translator counts it, which
  // the number of typed characters does not give, so the piece is shortened one unit at a time
  // until the result passes. A piece that would end in a high surrogate loses that unit too, as
  // its other half has been cut off.
  while (Room > 0 && (!Fits(Room) || Piece[Room - 1].isHighSurrogate()))
    --Room;
  return Room;
}

void TPasteFilter::Insert(const QString &Text) {
  const TDialogTranslator &Texts = TDialogTranslator::TextsOf(FEdit);
  const TPastedText Pasted = CleanPastedText(Text, Texts);
  QString Notice = Pasted.Notice;
  if (!Pasted.Refused) {
    // The cut is made before inserting because QLineEdit validates the result of an insertion as a
    // whole: a text that is too long would not go in even in part.
    const qsizetype Room = RoomFor(*FEdit, FGuard, Pasted.Text);
    if (Room < Pasted.Text.size())
      Notice += (Notice.isEmpty() ? QString() : QStringLiteral("; ")) +
                Texts.translate("TPasteFilter",
                                "Формула не может быть длиннее: вставлено только начало текста");
    // With a selection the call is made even when there is no room, since inserting an empty text
    // deletes what is selected, as a paste replaces it. Without one, an empty insertion is
    // skipped.
    if (Room > 0 || FEdit->hasSelectedText())
      FEdit->insert(Pasted.Text.left(Room)); // one step of undo
  }
  // A text that was only changed or cut gives a notice but no beep from here.
  if (Pasted.Refused || Pasted.Lost)
    MessageBeep(0);
  if (!Notice.isEmpty() && FNotify)
    FNotify(Notice);
}

// Why a pasted formula was not taken, as the notice says it.
static QString RefusalNotice(const TImported &Imported, const TDialogTranslator &Texts) {
  // The table is indexed by the refusal's value, so its entries must stand in the order of that
  // enumeration. Its size follows irNotMathMl: a reason added before that one without a text here
  // shifts the later messages and leaves a null pointer at the end.
  static constexpr std::array<const char *, irNotMathMl + 1> Reasons = {
      "",
      QT_TRANSLATE_NOOP("TPasteFilter", "в ней ничего нет"),
      QT_TRANSLATE_NOOP("TPasteFilter", "она длиннее 255 символов"),
      QT_TRANSLATE_NOOP("TPasteFilter", "в ней слишком глубокая вложенность"),
      QT_TRANSLATE_NOOP("TPasteFilter", "это не целая формула"),
      QT_TRANSLATE_NOOP("TPasteFilter", "степень, кроме квадрата, в формуле невозможна"),
      QT_TRANSLATE_NOOP("TPasteFilter", "корень, кроме квадратного, в формуле невозможен"),
      QT_TRANSLATE_NOOP("TPasteFilter", "интеграл в формуле невозможен"),
      QT_TRANSLATE_NOOP("TPasteFilter", "сумма в формуле невозможна"),
      QT_TRANSLATE_NOOP("TPasteFilter", "знак произведения в формуле невозможен"),
      QT_TRANSLATE_NOOP("TPasteFilter", "предел в формуле невозможен"),
      QT_TRANSLATE_NOOP("TPasteFilter", "матрица в формуле невозможна"),
      QT_TRANSLATE_NOOP("TPasteFilter", "отношение в формуле невозможно"),
      QT_TRANSLATE_NOOP("TPasteFilter", "индекс в формуле невозможен"),
      QT_TRANSLATE_NOOP("TPasteFilter", "список вне аргументов функции"),
      QT_TRANSLATE_NOOP("TPasteFilter", "такое число формула не записывает"),
      QT_TRANSLATE_NOOP("TPasteFilter", "в формуле нет такого знака"),
      QT_TRANSLATE_NOOP("TPasteFilter", "это не XML"),
      QT_TRANSLATE_NOOP("TPasteFilter", "объявление типа документа не принимается"),
      QT_TRANSLATE_NOOP("TPasteFilter", "в ней нет элемента <math>"),
  };
  QString Text = Texts.translate("TPasteFilter", "Формула не вставлена: %1")
                     .arg(Texts.translate("TPasteFilter", Reasons[Imported.Refusal]));
  if (!Imported.What.empty())
    Text += Texts.translate("TPasteFilter", " («%1»)").arg(QString::fromUtf8(Imported.What));
  return Text;
}

// Our own Copy: its MathML's annotation is the text it also carries, which goes in as typed.
static bool IsOwnCopy(const QByteArray &MathMl, const QString &Text) {
  // The element is rebuilt from the plain text, converted and escaped, and looked for byte by byte
  // in the MathML. If the two differ anywhere, the source counts as foreign and is imported.
  std::string Annotation = "<annotation encoding=\"text/plain\">";
  AppendXmlEscaped(Annotation, ToCodePage(Text));
  Annotation += "</annotation>";
  return MathMl.contains(
      QByteArrayView(Annotation.data(), static_cast<qsizetype>(Annotation.size())));
}

// The view borrows the bytes, so the array has to outlive it, as Source in Paste does.
static std::string_view ViewOf(const QByteArray &Bytes) {
  return {Bytes.constData(), static_cast<size_t>(Bytes.size())};
}

void TPasteFilter::Paste(const QMimeData &Data) {
  const QString MathMlType = QString::fromLatin1(MathMlMimeType);
  const QString LatexType = QString::fromLatin1(LatexMimeType);
  const QString Text = Data.text();
  QByteArray Source;
  bool MathMl = false;
  // A declared format wins over the plain text, and MathML over LaTeX. Only when neither is
  // offered is the text itself examined, and ordinary text then goes straight to Insert.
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
  // Leaving before Insert keeps the edit's text and selection as they were.
  if (!Imported.Ok()) {
    MessageBeep(0);
    if (FNotify)
      FNotify(RefusalNotice(Imported, TDialogTranslator::TextsOf(FEdit)));
    return;
  }
  // The imported text is widened one character per byte and still passes through Insert, so the
  // clean-up, the length rule and the notices apply to it as to typed text.
  Insert(QString::fromLatin1(Imported.Text.data(), static_cast<qsizetype>(Imported.Text.size())));
}

bool TPasteFilter::EditEvent(QEvent *Event) {
  switch (Event->type()) {
  case QEvent::KeyPress:
    if (static_cast<QKeyEvent *>(Event)->matches(QKeySequence::Paste) && !FEdit->isReadOnly()) {
      if (const QMimeData *Data = QApplication::clipboard()->mimeData(QClipboard::Clipboard))
        Paste(*Data);
      // The key is consumed even when the clipboard gives no data, so that the edit's own paste,
      // which would bypass the clean-up, never runs for it.
      return true;
    }
    break;
  case QEvent::MouseButtonRelease:
    // The X11 selection, pasted by the middle button.
    if (static_cast<QMouseEvent *>(Event)->button() == Qt::MiddleButton &&
        QApplication::clipboard()->supportsSelection() && !FEdit->isReadOnly()) {
      const auto *Mouse = static_cast<QMouseEvent *>(Event);
      // The selection is dropped and the caret moved to the click first, because Insert puts the
      // text at the caret or over a selection: the text lands where the user clicked and replaces
      // nothing.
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
    // Leaving the switch here returns false, which hands the drop to the edit: its own drag, a
    // read-only edit, or data with none of the three formats that Paste reads.
    if (Drop->source() == FEdit || FEdit->isReadOnly() ||
        !(Data->hasText() || Data->hasFormat(QString::fromLatin1(MathMlMimeType)) ||
          Data->hasFormat(QString::fromLatin1(LatexMimeType))))
      break;
    // As for the middle click, the text goes in at the point of the drop and not over the
    // selection.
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
