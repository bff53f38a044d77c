// The languages the dialog and the spoken formula come in, and their codes.
#ifndef ZELMORA_PLATFORM_LANGUAGE_H
#define ZELMORA_PLATFORM_LANGUAGE_H

#include <optional>
#include <string_view>

namespace zelmora {

/// A language of the dialog's texts and of the spoken formula. Russian is the dialog's own.
enum class TLanguage : int { Russian, English };

/// The language of the code \p Code ("ru", "en"); nothing for any other. Any thread.
[[nodiscard]] constexpr std::optional<TLanguage> LanguageOfCode(std::string_view Code) {
  if (Code == "ru")
    return TLanguage::Russian;
  if (Code == "en")
    return TLanguage::English;
  return std::nullopt;
}

/// The code of \p Language: "ru" or "en". Any thread.
[[nodiscard]] constexpr std::string_view CodeOf(TLanguage Language) {
  return Language == TLanguage::English ? "en" : "ru";
}

} // namespace zelmora

#endif
