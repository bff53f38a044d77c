// Pasted and dropped text for the formula edit: one line of formula text, and a formula
// pasted as LaTeX or MathML imported.
//
// A text copied from elsewhere often ends in a line break or holds tabs, which no formula
// holds, and writes the mathematical symbols (−, ·, π, √, ², ½, |x|) and look-alike Cyrillic
// letters that the language writes otherwise: ConvertUnicodeFormula makes them what they mean.
// The filter does so for what a paste key, the context menu's paste, a middle click or a drop
// brings in, and cuts it to what the edit's limit and the length rule (LengthGuard.h) leave
// room for; whatever it changed, lost or cut, it says in a notice.
#ifndef ZELMORA_DIALOG_PASTEFILTER_H
#define ZELMORA_DIALOG_PASTEFILTER_H

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class QMimeData;

namespace zelmora {

class TDialogTranslator;
class TLengthGuard;

/// A pasted text made one line of formula text.
struct TPastedText {
  QString Text;         ///< What goes into the edit; empty when refused.
  QString Notice;       ///< What the conversion changed or lost, or why it refused; or empty.
  bool Refused = false; ///< Nothing is pasted (bars that do not pair up, a text far too long).
  bool Lost = false;    ///< A character could not be placed: it is "?" or dropped.
};

/// Cleans \p Text: line breaks (CR LF, CR, LF, U+0085, U+2028, U+2029) at its end are dropped,
/// every other one becomes one blank; then ConvertUnicodeFormula. The notice in the language of
/// \p Texts. Main thread only.
[[nodiscard]] TPastedText CleanPastedText(QString Text, const TDialogTranslator &Texts);

/// Puts cleaned text into one edit in place of its own paste and drop; a child of the edit.
class TPasteFilter : public QObject {
  Q_OBJECT

public:
  /// Cleans what is pasted into \p Edit, whose length rule is \p Guard (it outlives the
  /// filter); \p Notify shows the notice of a paste that lost characters.
  TPasteFilter(QLineEdit *Edit, const TLengthGuard &Guard,
               std::function<void(const QString &)> Notify);

  /// Inserts CleanPastedText(\p Text) at the caret in place of the selection, cut to what the
  /// length limit and rule leave room for, as one step of undo; a refusal or a lost character
  /// beeps, and a paste that was changed, lost characters, was cut or refused shows the notice.
  void Insert(const QString &Text);
  /// Inserts what \p Data brings: its MathML (application/mathml+xml) or LaTeX
  /// (application/x-latex) imported as formula text, else its text, imported when it is MathML
  /// or LaTeX (LooksLikeMathMl, LooksLikeLatex) and inserted as Insert does. A source that
  /// does not import inserts nothing, beeps and tells why in the notice.
  void Paste(const QMimeData &Data);
  /// One event of the edit, from the form's routing of the edit's events: a paste key, a
  /// middle click or a drop is done here and gives true (the edit does not see it).
  bool EditEvent(QEvent *Event);

private:
  QLineEdit *FEdit;
  const TLengthGuard &FGuard;
  std::function<void(const QString &)> FNotify;
};

} // namespace zelmora

#endif
