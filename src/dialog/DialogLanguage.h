// Which language one dialog call speaks. Private to the dialog.
#ifndef ZELMORA_DIALOG_DIALOGLANGUAGE_H
#define ZELMORA_DIALOG_DIALOGLANGUAGE_H

#include "platform/Language.h"

#include <string_view>

namespace zelmora {

/// The language of a dialog: the host's \p Chosen code ("ru", "en") when it gives one, else
/// ZELMORA_LANGUAGE's, else Russian, whatever the system's locale. An unknown code is Russian,
/// with one line on standard error. The dialog's thread.
[[nodiscard]] TLanguage DialogLanguage(std::string_view Chosen);

} // namespace zelmora

#endif
