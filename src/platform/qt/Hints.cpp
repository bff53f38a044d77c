// Hints as tooltips.
#include "platform/qt/Hints.h"

#include <QVariant>
#include <QWidget>

namespace zelmora {

static const char *const HintProperty = "zelmoraHint";

QString ShortHint(const QString &Hint) { return Hint.section(QChar(u'|'), 0, 0); }

void SetHint(QWidget *Target, const QString &Hint) {
  Target->setProperty(HintProperty, Hint);
  const QString Short = ShortHint(Hint);
  if (Short.isEmpty()) {
    Target->setToolTip(QString());
    return;
  }
  // Rich text, so that blanks keep their width and the marker can stand out; the text itself
  // is escaped, since a formula may hold "<" and "&".
  QString Html = Short.toHtmlEscaped();
  Html.replace(
      QChar(HintMarker),
      QStringLiteral("<span style=\"color:#c00000\">%1</span>").arg(QChar(HintMarkerGlyph)));
  Target->setToolTip(QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(Html));
}

QString Hint(const QWidget *Target) { return Target->property(HintProperty).toString(); }

} // namespace zelmora
