// Accessible names and descriptions of the formula form.
#include "FormAccessibility.h"

#include "FormulaState.h"
#include "ui_FmlUnit.h"

#include "export/Speech.h"
#include "language/ITParser.h"
#include "platform/qt/AccessibleRole.h"
#include "platform/qt/DialogTranslator.h"
#include "platform/qt/Hints.h"
#include "typeset/GrafRepr.h"

#include <QAccessible>

#include <algorithm>

namespace zelmora {

// Setting a widget's accessible name or description announces it; the same text again would
// be read out again for nothing.
static void SetName(QWidget *Target, const QString &Name) {
  if (Target->accessibleName() != Name)
    Target->setAccessibleName(Name);
}

static void SetDescription(QWidget *Target, const QString &Description) {
  if (Target->accessibleDescription() != Description)
    Target->setAccessibleDescription(Description);
}

// Used both for the starting state and whenever a run leaves no message, so the status line's name
// is never empty.
static QString NoMessage(const TDialogTranslator &Texts) {
  return Texts.translate("FormAccessibility", "Сообщений нет");
}

static QString EmptyPicture(const TDialogTranslator &Texts) {
  return Texts.translate("FormAccessibility", "Рисунок пуст");
}

static QString FormulaPicture(const TDialogTranslator &Texts) {
  return Texts.translate("FormAccessibility", "Рисунок формулы");
}

void DescribeFormControls(Ui::FmlForm &Form, const TDialogTranslator &Texts) {
  // The roles first, before a change of name makes the toolkit build an interface. The bevel
  // and the white margin beside the edit are decoration: a separator is passed over.
  SetAccessibleRole(Form.Bevel1, QAccessible::Separator);
  SetAccessibleRole(Form.Shape1, QAccessible::Separator);
  SetAccessibleRole(Form.FormulaPaintBox, QAccessible::Graphic);
  // These texts are set directly because DescribeFormula never touches them. The OK button's
  // description holds only until TFmlForm::SetBindings replaces it for non-null bindings, so this
  // must run before that call.
  Form.FormulaEdit->setAccessibleName(Texts.translate("FormAccessibility", "Формула"));
  Form.FormulaEdit->setAccessibleDescription(
      Texts.translate("FormAccessibility", "Текст формулы; рисунок и сообщение следуют за "
                                           "каждым изменением. F1 — справка"));
  Form.OkBtn->setAccessibleName(Texts.translate("FormAccessibility", "OK"));
  Form.OkBtn->setAccessibleDescription(
      Texts.translate("FormAccessibility", "Принять формулу; доступна, пока в формуле нет ошибок"));
  Form.CancelBtn->setAccessibleName(Texts.translate("FormAccessibility", "Отмена"));
  Form.CancelBtn->setAccessibleDescription(
      Texts.translate("FormAccessibility", "Закрыть, не меняя формулу"));
  Form.BottomPanel->setAccessibleName(Texts.translate("FormAccessibility", "Ввод формулы"));
  Form.FmlScrollBox->setAccessibleName(Texts.translate("FormAccessibility", "Область рисунка"));
  Form.FmlScrollBox->viewport()->setAccessibleName(
      Texts.translate("FormAccessibility", "Видимая часть рисунка"));
  // The same helpers supply DescribeFormula's fallback texts, so a later run that ends in one of
  // them finds the text equal and announces nothing.
  SetName(Form.FormulaPaintBox, EmptyPicture(Texts));
  SetDescription(Form.FormulaPaintBox, FormulaPicture(Texts));
  SetName(Form.StatusLine, NoMessage(Texts));
}

// \p Root and \p State must belong to the same run: whether the tree shows an earlier text is
// worked out from the state alone, following the branches of TFmlForm::FormulaEditChange.
void DescribeFormula(Ui::FmlForm &Form, const TElement &Root, const TFormulaState &State,
                     TLanguage Language, const TDialogTranslator &Texts) {
  // A fatal text with a completion is not stale, because the completed tree is drawn for it and
  // needs new words.
  const bool Stale = State.Fatal() && !State.Completion;
  // A stale tree is the one the last build left, already named: its words are not made again.
  if (!Stale) {
    const QString Spoken = QString::fromStdString(SpeechOf(Root, Language));
    SetName(Form.FormulaPaintBox, Spoken.isEmpty() ? EmptyPicture(Texts) : Spoken);
  }
  // The completion is tested first. A stale picture is called one from before the error only if it
  // has elements; when nothing was drawn earlier, the plain description stands.
  SetDescription(Form.FormulaPaintBox,
                 State.Completion
                     ? Texts.translate("FormAccessibility",
                                       "Рисунок незаконченной формулы: недостающее дополнено "
                                       "пропусками и скобками")
                 : Stale && Root.Count != 0
                     ? Texts.translate("FormAccessibility", "Рисунок формулы до ошибки в тексте")
                     : FormulaPicture(Texts));
  const QString Message = State.Message(); // whole, though the label may show it elided
  SetName(Form.StatusLine, Message.isEmpty() ? NoMessage(Texts) : Message);
  const TFormulaFault *Fault = State.Fault();
  // Without a fault, or with one that has no marker, the description becomes empty, so the hint of
  // an earlier fault cannot stay beside a new message.
  SetDescription(Form.StatusLine, Fault == nullptr ? QString()
                                                   : SpokenHint(State.Typed, Fault->MarkerAt,
                                                                Fault->HintLine, Texts));
}

QString SpokenHint(const QString &Typed, std::optional<qsizetype> MarkerAt, const QString &HelpLine,
                   const TDialogTranslator &Texts) {
  if (!MarkerAt)
    return QString();
  // A marker past the end moves to the end (9 in a text of 5 units becomes 5) and a negative one
  // to 0, since QString::left returns the whole text for a negative length.
  const qsizetype Marker = std::clamp<qsizetype>(*MarkerAt, 0, Typed.size());
  // At most MaxTextLength units follow the marker, the same cut as in TFmlForm::StatusHint.
  const QString Text = Typed.left(Marker) + Typed.mid(Marker, MaxTextLength);
  // Counted in code points, not UTF-16 units: after one character stored as a surrogate pair the
  // marker is at 2, but the spoken count is 1.
  const qsizetype Before = QStringView(Typed).left(Marker).toUcs4().size();
  // The typed text is put in last, so that a "%1" within it is not taken for a placeholder by a
  // later arg().
  QString Spoken = Before == 0
                       ? Texts.translate("FormAccessibility", "ошибка в начале: %1").arg(Text)
                       : Texts.translate("FormAccessibility", "ошибка после символа %1: %2")
                             .arg(Before)
                             .arg(Text);
  if (!HelpLine.isEmpty())
    Spoken += QChar(HintLineBreak) + HelpLine;
  return Spoken;
}

} // namespace zelmora
