// The vertical bar refused, taken out or let stay.
#include "BarRule.h"

#include "platform/qt/Application.h"

namespace zelmora {

void RefuseBarKey(QChar &Key) {
  if (Key == QChar(Bar)) {
    MessageBeep(0);
    Key = QChar(u'\0');
  }
}

bool TakeOutBars(QString &Text) {
  const qsizetype Before = Text.size();
  Text.remove(QChar(Bar));
  return Text.size() != Before;
}

void PastedBarsTakenOut(const std::function<void(const QString &)> &Notify) {
  MessageBeep(0);
  if (Notify)
    Notify(QStringLiteral("Символ «|» в формуле не используется: он не вставлен"));
}

QValidator::State TBarGuard::validate(QString &Input, int & /*Pos*/) const {
  if (Input.count(QChar(Bar)) <= FAllowed)
    return Acceptable;
  MessageBeep(0);
  return Invalid;
}

} // namespace zelmora
