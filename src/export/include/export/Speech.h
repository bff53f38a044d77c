// A laid-out formula as spoken text in the dialog's language, for screen readers and
// `--format speech`.
#ifndef ZELMORA_EXPORT_SPEECH_H
#define ZELMORA_EXPORT_SPEECH_H

#include "platform/Language.h"

#include <string>

namespace zelmora {

class TElement;

/// The formula under \p Root (the root the builder filled) as text to be spoken in \p Language,
/// in UTF-8: «квадратный корень из икс, делённый на 2, плюс синус от икс», "the square root of
/// x, over 2, plus sine of x". Numbers are read as written, one-letter names by the letter's
/// name, longer names as they are drawn, the built-in functions by their names. A part that is not
/// a single number, name or call is set off by a colon and a closing word («конец дроби», «конец
/// корня») so that the reading is unambiguous; parentheses are read where the drawing has them,
/// except the ones around a function's arguments. Empty when Root holds no element. Any thread.
[[nodiscard]] std::string SpeechOf(const TElement &Root, TLanguage Language = TLanguage::Russian);

} // namespace zelmora

#endif
