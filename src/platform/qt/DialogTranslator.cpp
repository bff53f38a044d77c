// The dialog's own translator.
#include "platform/qt/DialogTranslator.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace zelmora {

// Looks up dialog texts in one loaded translation file and falls back to the source text wherever
// that yields nothing. The object sits below its owner in the Qt object tree, where TextsOf finds
// it, and TranslateForm passes the texts of a form's widgets through translate.
TDialogTranslator::TDialogTranslator(QObject *Owner, const QString &QmFile)
    : QObject(Owner), FLoaded(!QmFile.isEmpty() && FTranslator.load(QmFile)) {
  setObjectName(QStringLiteral("DialogTranslator"));
}

QString TDialogTranslator::translate(const char *Context, const char *Source,
                                     const char *Disambiguation, int Count) const {
  QString Text =
      FLoaded ? FTranslator.translate(Context, Source, Disambiguation, Count) : QString();
  if (Text.isEmpty())
    Text = QString::fromUtf8(Source);
  // The translator picks the plural form; the count goes in as the application's lookup puts it.
  if (Count >= 0)
    Text.replace(QStringLiteral("%n"), QString::number(Count));
  return Text;
}

// The text a widget shows now is the lookup key, so this has to run while the form still holds its
// source texts; a text without a translation is set back unchanged.
void TDialogTranslator::TranslateForm(QWidget *Root, const char *Context) const {
  if (!FLoaded)
    return;
  // Each text through its setter, and only a text the resource gave: an empty one stays unset.
  const auto Translate = [&](const QString &Text, auto Set) {
    if (!Text.isEmpty())
      Set(translate(Context, Text.toUtf8().constData()));
  };
  QList<QWidget *> Widgets = Root->findChildren<QWidget *>();
  Widgets.prepend(Root);
  for (QWidget *Widget : Widgets) {
    Translate(Widget->windowTitle(), [&](const QString &Text) { Widget->setWindowTitle(Text); });
    Translate(Widget->toolTip(), [&](const QString &Text) { Widget->setToolTip(Text); });
    if (auto *Button = qobject_cast<QAbstractButton *>(Widget))
      Translate(Button->text(), [&](const QString &Text) { Button->setText(Text); });
    else if (auto *Label = qobject_cast<QLabel *>(Widget))
      Translate(Label->text(), [&](const QString &Text) { Label->setText(Text); });
  }
}

// The nearest translator wins: the walk goes from Object up through its parents and looks only at
// the direct children of each. A null Object goes straight to the shared fallback, which has no
// file loaded and so answers with the source texts.
const TDialogTranslator &TDialogTranslator::TextsOf(const QObject *Object) {
  for (; Object != nullptr; Object = Object->parent())
    if (const auto *Texts =
            Object->findChild<const TDialogTranslator *>(QString(), Qt::FindDirectChildrenOnly))
      return *Texts;
  static const TDialogTranslator SourceTexts(nullptr, QString());
  return SourceTexts;
}

} // namespace zelmora
