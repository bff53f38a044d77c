// What a screen reader says about the formula form: names and descriptions of its controls in
// Russian, the drawing read out as words, the status line with its marked text spelled out.
#ifndef ZELMORA_DIALOG_FORMACCESSIBILITY_H
#define ZELMORA_DIALOG_FORMACCESSIBILITY_H

#include <QString>

namespace Ui {
class FmlForm;
}

namespace zelmora {

class TElement;

/// Names and describes the form's controls and makes the paint box a graphic, which shows the
/// tree under \p Root (empty yet). Called once, before the form is shown.
void DescribeFormControls(Ui::FmlForm &Form, const TElement &Root);

/// After a run of the pipeline: the paint box's name becomes the spoken text of the tree under
/// \p Root, the one drawn (its description says when it shows an earlier text: \p Stale, the
/// run's text was not drawn and the tree is the one named before, so its name stays);
/// the status line's name becomes its message and its description its hint, spoken. Each of
/// them that changes is announced to screen readers.
void DescribeFormula(Ui::FmlForm &Form, const TElement &Root, bool Stale);

/// The hint \p Hint (the formula with the marker, as the status line's hint holds it) as plain
/// text: «ошибка после символа 5: sin(x», the marker told by the number of characters before
/// it; what the hint says on further lines follows. Empty for an empty hint.
[[nodiscard]] QString SpokenHint(const QString &Hint);

} // namespace zelmora

#endif
