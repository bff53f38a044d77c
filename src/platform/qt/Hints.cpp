// Hints as tooltips.
#include "platform/qt/Hints.h"

#include <algorithm>

#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace zelmora {

static const char *const HintProperty = "zelmoraHint";
// Characters in a line of a tooltip: one that fits a small screen.
static constexpr qsizetype HintLineLength = 80;

QString ShortHint(const QString &Hint) { return Hint.section(QChar(u'|'), 0, 0); }

void SetHint(QWidget *Target, const QString &Hint) {
  Target->setProperty(HintProperty, Hint);
  const QString Short = ShortHint(Hint);
  if (Short.isEmpty()) {
    Target->setToolTip(QString());
    return;
  }
  // Rich text, so that blanks keep their width and the marker can stand out; the text itself
  // is escaped, since a formula may hold "<" and "&". A long formula goes on in lines of its
  // own: on one line it would run off the screen, the marker with it.
  QStringList Lines;
  for (qsizetype From = 0; From < Short.size();) {
    qsizetype Count = std::min(HintLineLength, Short.size() - From);
    if (From + Count < Short.size() && Short[From + Count - 1].isHighSurrogate())
      ++Count; // a character outside the basic plane stays whole
    Lines.append(Short.mid(From, Count).toHtmlEscaped());
    From += Count;
  }
  QString Html = Lines.join(QStringLiteral("<br>"));
  Html.replace(
      QChar(HintMarker),
      QStringLiteral("<span style=\"color:#c00000\">%1</span>").arg(QChar(HintMarkerGlyph)));
  Target->setToolTip(QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(Html));
}

QString Hint(const QWidget *Target) { return Target->property(HintProperty).toString(); }

} // namespace zelmora
