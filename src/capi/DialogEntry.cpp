// zelmora_edit_formula and zelmora_edit_formula_ex with the formula dialog on Qt.
#include "CApi.h"

#include "dialog/EditFormula.h"
#include "language/ITParser.h"
#include "language/Translation.h"
#include "platform/qt/WidgetPlatform.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>

using namespace zelmora;

// The fields of \p Given that lie within its size, into [out] \p Options; false for a size
// that does not hold the size field, or that is larger than the struct this library knows.
static bool ReadEditOptions(const zelmora_edit_options *Given, TEditOptions &Options) {
  if (Given == nullptr)
    return true;
  if (Given->size < sizeof Given->size || Given->size > sizeof(zelmora_edit_options))
    return false;
  if (Given->size >= offsetof(zelmora_edit_options, parent) + sizeof Given->parent)
    Options.Parent = static_cast<QWidget *>(Given->parent);
  if (Given->size >= offsetof(zelmora_edit_options, language) + sizeof Given->language &&
      Given->language != nullptr)
    Options.Language = Given->language;
  if (Given->size >= offsetof(zelmora_edit_options, bindings) + sizeof Given->bindings &&
      Given->bindings != nullptr)
    Options.Bindings = &Given->bindings->Value;
  return true;
}

extern "C" int zelmora_edit_formula(char *buffer, size_t capacity, const char *names,
                                    zelmora_translation **translation) {
  return zelmora_edit_formula_ex(buffer, capacity, names, nullptr, translation);
}

extern "C" int zelmora_edit_formula_ex(char *buffer, size_t capacity, const char *names,
                                       const zelmora_edit_options *options,
                                       zelmora_translation **translation) {
  TEditOptions Options;
  if (!ReadEditOptions(options, Options))
    return ZELMORA_ERROR_ARGUMENT;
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
    TTranslation Accepted;
    const auto MaxLen = static_cast<int32_t>(std::min<size_t>(capacity - 1, MaxTextLength));
    if (!EditFormula(Text, MaxLen, names != nullptr ? names : "", Options,
                     translation != nullptr ? &Accepted : nullptr))
      return ZELMORA_CANCELLED;
    CopyText(Text, buffer, capacity); // the dialog keeps within the capacity
    if (translation != nullptr) {
      auto Handle = std::make_unique<zelmora_translation>();
      Handle->Value = std::move(Accepted);
      *translation = Handle.release();
    }
    return ZELMORA_OK;
  });
}
