// Hints as tooltips.
#include "platform/qt/Hints.h"

#include "platform/ColorContrast.h"
#include "platform/qt/PaintBoxColors.h"

#include <algorithm>

#include <QCursor>
#include <QStringList>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

namespace zelmora {

static const char *const HintProperty = "zelmoraHint";
// Characters in a line of a tooltip: one that fits a small screen.
static constexpr qsizetype HintLineLength = 80;

QString ShortHint(const QString &Hint) { return Hint.section(QChar(u'|'), 0, 0); }

// Rich text, so that blanks keep their width and the marker can stand out; the text itself is
// escaped, since a formula may hold "<" and "&". A long line goes on in lines of its own: on one
// line it would run off the screen, the marker with it.
// The marker's red: 3:1 and more on the tooltip's background, light (#c00000) or dark.
static QString MarkerColor() {
  const bool Dark = IsDark(ColorOf(QToolTip::palette().color(QPalette::ToolTipBase)));
  return Dark ? QStringLiteral("#ff6666") : QStringLiteral("#c00000");
}

static QString TooltipOf(const QString &Short) {
  QStringList Lines;
  for (const QString &Line : Short.split(QChar(HintLineBreak)))
    for (qsizetype From = 0; From < Line.size();) {
      qsizetype Count = std::min(HintLineLength, Line.size() - From);
      if (From + Count < Line.size() && Line[From + Count - 1].isHighSurrogate())
        ++Count; // a character outside the basic plane stays whole
      Lines.append(Line.mid(From, Count).toHtmlEscaped());
      From += Count;
    }
  QString Html = Lines.join(QStringLiteral("<br>"));
  Html.replace(QChar(HintMarker), QStringLiteral("<span style=\"color:%1\">%2</span>")
                                      .arg(MarkerColor(), QChar(HintMarkerGlyph)));
  return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(Html);
}

void SetHint(QWidget *Target, const QString &Hint) { SetHint(Target, Hint, QString()); }

void SetHint(QWidget *Target, const QString &Hint, const QString &Heading) {
  Target->setProperty(HintProperty, Hint);
  const QString Short = ShortHint(Hint);
  const QString Shown = Heading.isEmpty() ? Short
                        : Short.isEmpty() ? Heading
                                          : Heading + QChar(HintLineBreak) + Short;
  const QString Before = Target->toolTip();
  const QString After = Shown.isEmpty() ? QString() : TooltipOf(Shown);
  Target->setToolTip(After);
  // A tooltip on the screen would keep the old text until the pointer moves.
  if (After != Before && QToolTip::isVisible() && QToolTip::text() == Before) {
    if (After.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(QCursor::pos(), After, Target);
  }
}

QString Hint(const QWidget *Target) { return Target->property(HintProperty).toString(); }

} // namespace zelmora
