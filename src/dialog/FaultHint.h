// The second line of the status line's hint for the two messages that still draw: the names
// meant, or the count the function takes; and the Russian words for a count of arguments.
#ifndef ZELMORA_DIALOG_FAULTHINT_H
#define ZELMORA_DIALOG_FAULTHINT_H

#include <QString>

namespace zelmora {

struct TFaultHelp;

/// "1 аргумент", "2 аргумента", "5 аргументов": \p Count with the word in its right form.
[[nodiscard]] QString ArgumentCountText(int Count);
/// «Возможно, имелось в виду: SQRT, SQR» for suggestions, «SIN принимает 1 аргумент» or
/// «PI не принимает аргументов» for an expected count; empty when \p Help holds neither.
[[nodiscard]] QString FaultHintLine(const TFaultHelp &Help);

} // namespace zelmora

#endif
