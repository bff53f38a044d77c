// zelmora_edit_formula with the formula dialog on Qt.
#include "CApi.h"

#include "dialog/FmlUnit.h"
#include "language/ITParser.h"
#include "platform/qt/WidgetPlatform.h"

#include <algorithm>
#include <cstring>
#include <memory>

using namespace zelmora;

extern "C" int zelmora_edit_formula(char *buffer, size_t capacity, const char *names,
                                    zelmora_translation **translation) {
  if (buffer == nullptr || capacity == 0 || ::strnlen(buffer, capacity) == capacity)
    return ZELMORA_ERROR_ARGUMENT;
  // Qt ends the process when its platform cannot start: a host gets an error code instead.
  // The probe's display connection stays open until the dialog's application has its own.
  const TWidgetPlatform Platform = FindWidgetPlatform();
  if (!Platform.Usable) {
    ReportNoDialog(Platform);
    return ZELMORA_ERROR_NO_DIALOG;
  }
  return Guarded([&] {
    std::string Text(buffer);
    auto Accepted = std::make_unique<zelmora_translation>();
    const auto MaxLen = static_cast<int32_t>(std::min(capacity - 1, MaxTextLength));
    if (!EditFormula(Text, MaxLen, names != nullptr ? names : "", Accepted->Value))
      return ZELMORA_CANCELLED;
    CopyText(Text, buffer, capacity); // the dialog keeps within the capacity
    if (translation != nullptr)
      *translation = Accepted.release();
    return ZELMORA_OK;
  });
}
