// TTranslation: one formula text's translation as a value a host can keep: the status, its
// position and the postfix items, after the translator object is gone.
#ifndef ZELMORA_LANGUAGE_TRANSLATION_H
#define ZELMORA_LANGUAGE_TRANSLATION_H

#include "language/ItpTypes.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace zelmora {

class TExprParser;

struct TTranslation {
  int32_t Status = 0;   ///< The translator's status; 0 means no message.
  uint8_t ErrorPos = 0; ///< The position of the first message in the normalised text; 0: none.
  /// The postfix items up to and including the tkEnd item; empty when the status is fatal.
  std::vector<TPostfixItem> Postfix;
};

/// TranslateFormula of \p Text with the name tables in force on the calling thread, copied
/// out. Thread: any.
[[nodiscard]] TTranslation TranslationOf(std::string_view Text);
/// The translation \p Parser holds after TranslateFormula, copied out. Any thread that owns
/// \p Parser.
[[nodiscard]] TTranslation TranslationOf(const TExprParser &Parser);

} // namespace zelmora

#endif
