// EditFormula: how a host program calls the formula dialog.
//
// The dialog needs a QApplication; EditFormula makes one for its call when the host has none,
// on a platform known to start. Where none can start, or the host's application is not a
// QApplication, it shows nothing and gives false, with one line on standard error.
// Every overload runs the dialog modally on the calling thread, which must be the thread of the
// host's QApplication (or, without one, the only thread that calls EditFormula); the name
// tables are process-wide, so one call runs at a time.
#ifndef ZELMORA_DIALOG_EDITFORMULA_H
#define ZELMORA_DIALOG_EDITFORMULA_H

#include "containers/ShortString.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace zelmora {

class TBindings;
class TFmlForm;
struct TTranslation;

/// The caller's formula: a length byte and up to 255 Windows-1251 characters.
using TFormulaString = ShortString<255>;

/// What a host may ask of one dialog call beyond the text, the capacity and the names. Every
/// field's default is the plain call; fields are only ever added.
struct TEditOptions {
  /// The host's window: the dialog is its child, centred on it and kept above it. Nil for a
  /// dialog of its own, centred on the screen.
  QWidget *Parent = nullptr;
  /// The dialog's language: "ru" or "en"; empty for ZELMORA_LANGUAGE's, and Russian without
  /// it. An unknown code is Russian, with one line on standard error.
  std::string_view Language;
  /// The host's bindings (eval/Bindings.h), or nil. With them OK asks more than a translation
  /// without a message: the text must also compile against them (eval/Compile.h), and while it
  /// does not, the status line shows the compiler's message ('Number with more than one point:
  /// 1.2.3 at position 1'), its hint marking the item at fault. Not owned; the host leaves them
  /// unchanged during the call.
  const TBindings *Bindings = nullptr;
};

/// Lets the user edit the formula \p S, whose capacity is \p MaxLen characters (0 to 255), with
/// the variables of \p Names (separated by TAB, blank, ',' or ';'). True only when the dialog
/// is closed with OK; then \p S holds the edited text, which never exceeds min(MaxLen, 255)
/// characters. Cancel, Esc and the close box give false and leave \p S as it was.
bool EditFormula(TFormulaString &S, int32_t MaxLen, std::string_view Names);
/// The same for a C++ host: \p S holds Windows-1251 bytes; its first 255 are edited.
bool EditFormula(std::string &S, int32_t MaxLen, std::string_view Names);
/// The same, and on OK [out] \p Translation gets the translation of the text stored in \p S
/// (status, position, postfix up to its end item) with the dialog's names, so that the host
/// need not translate again (eval/Compile.h takes its postfix). Left as it was on false.
bool EditFormula(std::string &S, int32_t MaxLen, std::string_view Names, TTranslation &Translation);
/// The same with \p Options; \p Translation, unless nil, as above.
bool EditFormula(std::string &S, int32_t MaxLen, std::string_view Names,
                 const TEditOptions &Options, TTranslation *Translation = nullptr);

/// Shows a form modally and returns its modal result (mrOk or mrCancel).
using TShowModal = std::function<int(TFmlForm &)>;
/// EditFormula with the modal loop supplied by the caller (tests drive the form through it);
/// on OK, \p Translation, unless nil, gets the stored text's translation.
bool EditFormulaWith(TFormulaString &S, int32_t MaxLen, std::string_view Names,
                     const TShowModal &ShowModal, TTranslation *Translation = nullptr,
                     const TEditOptions &Options = {});

/// Modal results.
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

/// The form's own modal loop (QDialog::exec): mrOk when it closes with OK, else mrCancel. The
/// form's thread.
[[nodiscard]] int ExecModal(TFmlForm &Form);

} // namespace zelmora

#endif
