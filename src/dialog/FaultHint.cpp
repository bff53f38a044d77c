// The hint's second line and a fault told at the caret, in the dialog's language.
#include "FaultHint.h"

#include "language/FaultHelp.h"
#include "platform/qt/CodePage.h"
#include "platform/qt/DialogTranslator.h"

#include <QStringList>

namespace zelmora {

// Russian, the source language, takes the singular after 1, 21, 31 ..., the genitive singular
// after 2 to 4, 22 to 24 ..., and the genitive plural after the rest, the teens included. A
// translation has its own plural forms of the one source text.
QString ArgumentCountText(int Count, const TDialogTranslator &Texts) {
  if (Texts.Translates())
    return Texts.translate("FaultHint", "%n аргумент(ов)", nullptr, Count);
  const int Last = Count % 10;
  const int LastTwo = Count % 100;
  const char16_t *Word = u"аргументов";
  if (LastTwo < 11 || LastTwo > 14) {
    if (Last == 1)
      Word = u"аргумент";
    else if (Last >= 2 && Last <= 4)
      Word = u"аргумента";
  }
  return QStringLiteral("%1 %2").arg(Count).arg(QString::fromUtf16(Word));
}

QString FaultHintLine(const TFaultHelp &Help, const TDialogTranslator &Texts) {
  if (!Help.Suggestions.empty()) {
    QStringList Names;
    for (const std::string &Name : Help.Suggestions)
      Names.append(FromCodePage(Name));
    return Texts.translate("FaultHint", "Возможно, имелось в виду: %1")
        .arg(Names.join(QStringLiteral(", ")));
  }
  if (Help.ExpectedArgs == 0)
    return Texts.translate("FaultHint", "%1 не принимает аргументов").arg(FromCodePage(Help.Name));
  if (Help.ExpectedArgs > 0)
    return Texts.translate("FaultHint", "%1 принимает %2")
        .arg(FromCodePage(Help.Name), ArgumentCountText(Help.ExpectedArgs, Texts));
  return QString();
}

QString FaultTipText(const QString &Message, const QString &HintLine) {
  return HintLine.isEmpty() ? Message : Message + QChar(u'\n') + HintLine;
}

QString SpokenFault(int Number, int Count, int Before, const QString &Tip,
                    const TDialogTranslator &Texts) {
  const QString Where = Before == 0 ? Texts.translate("FaultHint", "в начале")
                                    : Texts.translate("FaultHint", "после символа %1").arg(Before);
  QString Said = Tip;
  Said.replace(QChar(u'\n'), QStringLiteral(". "));
  return Texts.translate("FaultHint", "ошибка %1 из %2 %3: %4")
      .arg(Number)
      .arg(Count)
      .arg(Where, Said);
}

} // namespace zelmora
