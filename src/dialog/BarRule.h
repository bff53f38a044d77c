// What the formula edit does with a vertical bar, in one place.
//
// A hint's short part ends at its first "|", so a "|" in the formula would cut the status
// line's marked text short. A "|" that the user types, or that an edit slots in (the input
// method, an undo, an insert of the completion), is refused whole with a beep; the bars of a
// pasted or dropped text become ABS(...) or refuse the paste (PasteFilter.h). Bars of the
// caller's text may stay.
#ifndef ZELMORA_DIALOG_BARRULE_H
#define ZELMORA_DIALOG_BARRULE_H

#include <QChar>
#include <QString>
#include <QValidator>

namespace zelmora {

inline constexpr char16_t Bar = u'|';

/// FormulaEditKeyPress's rule: a "|" beeps and [in, out] \p Key becomes the null character, so
/// that it never reaches the text; any other character passes.
void RefuseBarKey(QChar &Key);

/// The edit's validator: refuses, with a beep, an edit that adds a "|" by any way the two above
/// do not see. Owned by the edit.
class TBarGuard : public QValidator {
public:
  using QValidator::QValidator;

  /// The bars of \p Text, the text accepted now, may stay.
  void Accepted(const QString &Text) { FAllowed = Text.count(QChar(Bar)); }
  State validate(QString &Input, int &Pos) const override;

private:
  qsizetype FAllowed = 0;
};

} // namespace zelmora

#endif
