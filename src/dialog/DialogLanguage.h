// Which language one dialog call speaks. Private to the dialog.
#ifndef ZELMORA_DIALOG_DIALOGLANGUAGE_H
#define ZELMORA_DIALOG_DIALOGLANGUAGE_H

#include "platform/Language.h"

#include <QString>

#include <string_view>

namespace zelmora {

/// The language of a dialog: the host's \p Chosen code ("ru", "en") when it gives one, else
/// ZELMORA_LANGUAGE's, else Russian, whatever the system's locale. An unknown code is Russian,
/// with one line on standard error. The dialog's thread.
[[nodiscard]] TLanguage DialogLanguage(std::string_view Chosen);

/// The compiled translation of the dialog's texts into \p Language, a resource of the dialog
/// library; empty for Russian, the language of the texts themselves. Any thread.
[[nodiscard]] QString TranslationFileOf(TLanguage Language);

} // namespace zelmora

#endif
