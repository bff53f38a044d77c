// The formula edit's length rule: no edit makes the text longer than the translator reads.
//
// The translator refuses a text that normalises to over MaxFormulaLength characters ("Expression
// is too long"), so the edit refuses the character that would make it so, with a beep, rather
// than take it and show the fault. A caller's text that is too long already may stay and be
// shortened, never lengthened.
#ifndef ZELMORA_DIALOG_LENGTHGUARD_H
#define ZELMORA_DIALOG_LENGTHGUARD_H

#include <QString>
#include <QValidator>

#include <string_view>

namespace zelmora {

/// The length that the typed \p Text has for the translator (language's TranslatedLength of its
/// Windows-1251 bytes): more than MaxFormulaLength for a text over MaxTextLength characters. Any
/// thread.
[[nodiscard]] size_t TranslatedLength(const QString &Text);

/// The edit's validator: refuses with a beep an edit that makes the text too long, then asks
/// \p Next (the bar rule). Owned by the edit; main thread only.
class TLengthGuard : public QValidator {
public:
  TLengthGuard(QObject *Owner, const QValidator &Next) : QValidator(Owner), FNext(Next) {}

  /// \p Bytes, the text accepted now in Windows-1251 (converted already by the caller, who
  /// translates it too): as long a text may stay.
  void Accepted(std::string_view Bytes);
  /// Whether \p Text is no longer than the rule allows.
  [[nodiscard]] bool Fits(const QString &Text) const;
  State validate(QString &Input, int &Pos) const override;

private:
  const QValidator &FNext;
  size_t FAllowed = 0;
};

} // namespace zelmora

#endif
