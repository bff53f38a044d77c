// zelmora_edit_formula with the formula dialog on Qt.
#include "CApi.h"

#include "dialog/FmlUnit.h"

#include <algorithm>
#include <cstring>
#include <memory>

using namespace zelmora;

extern "C" int zelmora_edit_formula(char *buffer, size_t capacity, const char *names,
                                    zelmora_translation **translation) {
  if (buffer == nullptr || capacity == 0 || ::strnlen(buffer, capacity) == capacity)
    return ZELMORA_ERROR_ARGUMENT;
  return Guarded([&] {
    std::string Text(buffer);
    auto Accepted = std::make_unique<zelmora_translation>();
    const auto MaxLen = static_cast<int32_t>(std::min<size_t>(capacity - 1, 255));
    if (!EditFormula(Text, MaxLen, names != nullptr ? names : "", Accepted->Value))
      return ZELMORA_CANCELLED;
    CopyText(Text, buffer, capacity); // the dialog keeps within the capacity
    if (translation != nullptr)
      *translation = Accepted.release();
    return ZELMORA_OK;
  });
}
