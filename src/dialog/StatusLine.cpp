// The status line's message elided to its room, with the whole message in its tooltip.
#include "StatusLine.h"

#include "platform/qt/Hints.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace zelmora {

void TStatusLine::Show(const QString &Message, const QString &Hint) {
  FMessage = Message;
  FHint = Hint;
  FElided = Elide();
  SetHint(FLabel, FHint, FElided ? FMessage : QString());
}

// The hint is given again only when the elision changes: the tooltip has its heading exactly
// while the message is cut.
void TStatusLine::Fit() {
  if (const bool Elided = Elide(); Elided != FElided) {
    FElided = Elided;
    SetHint(FLabel, FHint, FElided ? FMessage : QString());
  }
}

bool TStatusLine::Elide() {
  const int Room = std::max(0, FLabel->parentWidget()->width() - FLabel->x());
  const QString Shown = QFontMetrics(FLabel->font()).elidedText(FMessage, Qt::ElideRight, Room);
  FLabel->setText(Shown);
  FLabel->adjustSize();
  if (FLabel->width() > Room) // the label's own margins; its text fits
    FLabel->resize(Room, FLabel->height());
  return Shown != FMessage;
}

} // namespace zelmora
