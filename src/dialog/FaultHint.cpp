// The hint's second line in Russian.
#include "FaultHint.h"

#include "language/FaultHelp.h"
#include "language/ITParser.h"
#include "platform/qt/CodePage.h"

#include <QStringList>

namespace zelmora {

// Russian takes the singular after 1, 21, 31 ..., the genitive singular after 2 to 4, 22 to 24
// ..., and the genitive plural after the rest, the teens included.
QString ArgumentCountText(int Count) {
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

QString FaultHintLine(const TFaultHelp &Help) {
  if (!Help.Suggestions.empty()) {
    QStringList Names;
    for (const std::string &Name : Help.Suggestions)
      Names.append(FromCodePage(Name));
    return QStringLiteral("Возможно, имелось в виду: ") + Names.join(QStringLiteral(", "));
  }
  if (Help.ExpectedArgs == 0)
    return FromCodePage(Help.Name) + QStringLiteral(" не принимает аргументов");
  if (Help.ExpectedArgs > 0)
    return FromCodePage(Help.Name) + QStringLiteral(" принимает ") +
           ArgumentCountText(Help.ExpectedArgs);
  return QString();
}

QString FaultTipText(int32_t Status, const QString &HintLine) {
  const QString Message = FromCodePage(StatusMessageOf(Status));
  return HintLine.isEmpty() ? Message : Message + QChar(u'\n') + HintLine;
}

QString SpokenFault(int Number, int Count, int Before, const QString &Tip) {
  const QString Where =
      Before == 0 ? QStringLiteral("в начале") : QStringLiteral("после символа %1").arg(Before);
  QString Said = Tip;
  Said.replace(QChar(u'\n'), QStringLiteral(". "));
  return QStringLiteral("ошибка %1 из %2 %3: %4").arg(Number).arg(Count).arg(Where, Said);
}

} // namespace zelmora
