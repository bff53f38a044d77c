// What a screen reader says about the formula form: names and descriptions of its controls in
// the dialog's language, the drawing read out as words, the status line with its marked text
// spelled out. Main thread only, as the form's widgets are.
#ifndef ZELMORA_DIALOG_FORMACCESSIBILITY_H
#define ZELMORA_DIALOG_FORMACCESSIBILITY_H

#include "platform/Language.h"

#include <QString>

#include <optional>

namespace Ui {
class FmlForm;
}

namespace zelmora {

class TDialogTranslator;
class TElement;
struct TFormulaState;

/// Names and describes the form's controls and makes the paint box a graphic, which shows no
/// tree yet. Called once, before the form is shown.
void DescribeFormControls(Ui::FmlForm &Form, const TDialogTranslator &Texts);

/// After a run of the pipeline for \p State: the paint box's name becomes the spoken text of
/// the tree under \p Root in \p Language, the one drawn (its description says when it shows an
/// earlier text: a fatal status, whose text was not drawn, keeps the tree named before, so its name
/// stays; and when it shows an unfinished text completed, its placeholders spoken «пропуск»); the
/// status line's name becomes its message and its description its hint, spoken from the state's
/// fault. Each of them that changes is announced to screen readers.
void DescribeFormula(Ui::FmlForm &Form, const TElement &Root, const TFormulaState &State,
                     TLanguage Language, const TDialogTranslator &Texts);

/// The status line's hint as plain text: \p Typed with the marker after its first
/// \p MarkerAt UTF-16 units told in words by the number of characters before it, «ошибка после
/// символа 5: sin(x», and \p HelpLine, unless empty, on a line of its own. Empty without a
/// marker.
[[nodiscard]] QString SpokenHint(const QString &Typed, std::optional<qsizetype> MarkerAt,
                                 const QString &HelpLine, const TDialogTranslator &Texts);

} // namespace zelmora

#endif
