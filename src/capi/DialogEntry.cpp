// zelmora_edit_formula with the formula dialog on Qt.
#include "CApi.h"

#include "dialog/FmlUnit.h"
#include "language/ITParser.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace zelmora;

// Qt stops the process when it finds no display for the application it would make: a host
// without an application of its own and without any display gets an error code instead.
static bool CanShowWidgets() {
  if (QCoreApplication::instance() != nullptr)
    return true;
  for (const char *Variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    if (const char *Value = std::getenv(Variable); Value != nullptr && *Value != '\0')
      return true;
  return false;
}

extern "C" int zelmora_edit_formula(char *buffer, size_t capacity, const char *names,
                                    zelmora_translation **translation) {
  if (buffer == nullptr || capacity == 0 || ::strnlen(buffer, capacity) == capacity)
    return ZELMORA_ERROR_ARGUMENT;
  if (!CanShowWidgets())
    return ZELMORA_ERROR_NO_DIALOG;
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
