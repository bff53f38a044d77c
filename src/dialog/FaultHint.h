// The second line of the status line's hint for the two messages that still draw: the names
// meant, or the count the function takes; the words for a count of arguments; and a fault told
// at the caret, to the eye and to a screen reader; in the language of \p Texts, the dialog's
// translator. Main thread only (QString).
#ifndef ZELMORA_DIALOG_FAULTHINT_H
#define ZELMORA_DIALOG_FAULTHINT_H

#include <QString>

namespace zelmora {

class TDialogTranslator;
struct TFaultHelp;

/// "1 аргумент", "2 аргумента", "5 аргументов": \p Count with the word in its right form.
[[nodiscard]] QString ArgumentCountText(int Count, const TDialogTranslator &Texts);
/// «Возможно, имелось в виду: SQRT, SQR» for suggestions, «SIN принимает 1 аргумент» or
/// «PI не принимает аргументов» for an expected count; empty when \p Help holds neither.
[[nodiscard]] QString FaultHintLine(const TFaultHelp &Help, const TDialogTranslator &Texts);
/// The tooltip of a fault that says \p Message (TFormulaFault::Text): the message, then
/// \p HintLine (FaultHintLine) on a line of its own when there is one ("Unknown
/// identifier\nВозможно, имелось в виду: SIN").
[[nodiscard]] QString FaultTipText(const QString &Message, const QString &HintLine);
/// What a screen reader says of the fault \p Number of \p Count, whose marker follows \p Before
/// typed characters, with the tooltip \p Tip: «ошибка 1 из 2 после символа 4: Unknown
/// identifier. Возможно, имелось в виду: SIN», «в начале» for a marker before the text.
[[nodiscard]] QString SpokenFault(int Number, int Count, int Before, const QString &Tip,
                                  const TDialogTranslator &Texts);

} // namespace zelmora

#endif
