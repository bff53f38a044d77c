// The formula edit's length rule.
#include "LengthGuard.h"

#include "language/ITParser.h"
#include "platform/qt/Application.h"
#include "platform/qt/CodePage.h"

#include <algorithm>

namespace zelmora {

size_t TranslatedLength(const QString &Text) {
  if (static_cast<size_t>(Text.size()) > MaxTextLength)
    return static_cast<size_t>(Text.size());
  return TranslatedLength(std::string_view(ToCodePage(Text)));
}

void TLengthGuard::Accepted(std::string_view Bytes) { FAllowed = TranslatedLength(Bytes); }

bool TLengthGuard::Fits(const QString &Text) const {
  // The larger of the two lengths is the limit. After Accepted took a text of length
  // MaxFormulaLength + 10, an edit giving + 9 passes and one giving + 11 fails; the next Accepted
  // with the shorter text lowers the limit again.
  return TranslatedLength(Text) <= std::max(FAllowed, MaxFormulaLength);
}

QValidator::State TLengthGuard::validate(QString &Input, int &Pos) const {
  if (!Fits(Input)) {
    MessageBeep(0);
    return Invalid;
  }
  return FNext.validate(Input, Pos);
}

} // namespace zelmora
