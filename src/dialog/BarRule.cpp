// The vertical bar refused or let stay.
#include "BarRule.h"

#include "platform/qt/Application.h"

namespace zelmora {

void RefuseBarKey(QChar &Key) {
  if (Key == QChar(Bar)) {
    MessageBeep(0);
    Key = QChar(u'\0');
  }
}

QValidator::State TBarGuard::validate(QString &Input, int & /*Pos*/) const {
  if (Input.count(QChar(Bar)) <= FAllowed)
    return Acceptable;
  MessageBeep(0);
  return Invalid;
}

} // namespace zelmora
