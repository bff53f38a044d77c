// A laid-out formula as spoken Russian text, for screen readers and `--format speech`.
#ifndef ZELMORA_EXPORT_SPEECH_H
#define ZELMORA_EXPORT_SPEECH_H

#include <string>

namespace zelmora {

class TElement;

/// The formula under \p Root (the root the builder filled) as Russian text to be spoken, in
/// UTF-8: «квадратный корень из икс, делённый на 2, плюс синус от икс». Numbers are read as
/// written, one-letter names by the letter's Russian name, longer names as they are drawn,
/// the built-in functions by their Russian names. A part that is not a single number, name
/// or call is set off by a colon and a closing word («конец дроби», «конец корня») so that
/// the reading is unambiguous; parentheses are read where the drawing has them, except the
/// ones around a function's arguments. Empty when Root holds no element.
[[nodiscard]] std::string SpeechOf(const TElement &Root);

} // namespace zelmora

#endif
