// The formula dialog: EditFormula, the entry point for host programs, and its form TFmlForm.
//
// The form shows the formula in a one-line edit and, on every change, translates it, shows the
// first problem in the status line and draws the formula in two dimensions in a scrolling
// paint box. OK is enabled only while the formula translates without a message and yields an
// element. EditFormula needs a QApplication; it makes one for its call when the host has none,
// on a platform known to start. Where none can start, or the host's application is not a
// QApplication, it shows nothing and gives false, with one line on standard error.
#ifndef ZELMORA_DIALOG_FMLUNIT_H
#define ZELMORA_DIALOG_FMLUNIT_H

#include "containers/ShortString.h"
#include "typeset/FormulaLayout.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QEvent;
class QKeyEvent;

namespace Ui {
class FmlForm;
}

namespace zelmora {

class TBarGuard;
class TFmlForm;
class TFormulaCopy;
class TFormulaLink;
class TQtCanvas;
class TSystemMenu;
struct TTranslation;

/// The caller's formula: a length byte and up to 255 Windows-1251 characters.
using TFormulaString = ShortString<255>;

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

/// Shows a form modally and returns its modal result (mrOk or mrCancel).
using TShowModal = std::function<int(TFmlForm &)>;
/// EditFormula with the modal loop supplied by the caller (tests drive the form through it);
/// on OK, \p Translation, unless nil, gets the stored text's translation.
bool EditFormulaWith(TFormulaString &S, int32_t MaxLen, std::string_view Names,
                     const TShowModal &ShowModal, TTranslation *Translation = nullptr);

/// Modal results.
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

/// The formula form. It owns the element tree of the formula drawn (FRoot).
class TFmlForm : public QDialog {
  Q_OBJECT

public:
  /// The form's help context: the topic of the formula language.
  static constexpr uintptr_t HelpContext = 2;

  explicit TFmlForm(QWidget *Owner = nullptr);
  ~TFmlForm() override;
  TFmlForm(const TFmlForm &) = delete;
  TFmlForm &operator=(const TFmlForm &) = delete;

  /// Sets the edit's text from Windows-1251 bytes (at most 255) and the caller's capacity,
  /// min(MaxLen, 255). A text over the capacity is shown whole, with OK disabled until it fits.
  void SetFormula(std::string_view Text, int32_t MaxLen);
  /// The edit's text as Windows-1251 bytes.
  [[nodiscard]] std::string Formula() const;

  /// The root of the tree drawn last.
  [[nodiscard]] const TElement &Root() const { return FLayout.Root(); }
  /// The appended system-menu items.
  [[nodiscard]] TSystemMenu &SystemMenu() const { return *FSystemMenu; }

  /// The system command \p Command: 1 the About box, 2 help; others are ignored.
  void WMSysCommand(uint32_t Command);

  /// Ends the modal loop with \p Result; the help file is released first.
  void done(int Result) override;

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  void FormCreate();
  /// The form's, the scroll box's, the bottom panel's and the margin's backgrounds from the
  /// palette: at creation and on every change of the form's palette.
  void FillBackgrounds();
  /// [in, out] \p Key, a virtual key code, set to 0 when handled.
  void FormKeyDown(uint16_t &Key, Qt::KeyboardModifiers Shift);
  void FormClose();
  /// [in, out] \p Key, set to the null character when refused.
  void FormulaEditKeyPress(QChar &Key);
  void FormulaEditChange();
  void BottomPanelResize();
  void FormulaPaintBoxPaint();

  bool FilterKeyPress(QObject *Watched, QKeyEvent *Key);
  void PaintFormula();
  void ShowHelp();
  /// The hint: the typed text marked at \p ErrorPos, then \p SecondLine on a line of its own.
  void SetStatusHint(uint8_t ErrorPos, const QString &SecondLine);
  /// Completion, the paste filter, the placeholder, the minimum size, the focused OK's look
  /// (EditHelp.cpp).
  void AddEditHelp();
  /// The hint: the typed text with the marker before its character \p Offset, then
  /// \p SecondLine on a line of its own.
  void SetMarkedHint(qsizetype Offset, const QString &SecondLine);
  /// Lets typing lengthen the text up to the capacity, or to the length it has, if more.
  void FitEditLimit();

  std::unique_ptr<Ui::FmlForm> FUi;
  std::unique_ptr<TQtCanvas> FCanvas; ///< The paint box's canvas, kept between paints.
  TSystemMenu *FSystemMenu = nullptr; ///< Owned by the form as a QObject child.
  TBarGuard *FBarGuard = nullptr;     ///< The edit's validator, owned by the edit.
  TFormulaCopy *FCopy = nullptr;      ///< The Copy items, owned by the form as a QObject child.
  TFormulaLayout FLayout;             ///< The formula's tree (FRoot), on FCanvas.
  TExtent FExtent;                    ///< FLayout's extent, measured once per build.
  /// The edit and the drawing pointing at each other; gone before the layout it reads.
  std::unique_ptr<TFormulaLink> FLink;
  bool FFirstPaint = true;
  bool FFirstBuild = true;
  int32_t FCapacity = 255; ///< The caller's capacity: a longer text cannot be taken back whole.
  char FHelpFileName[256] = {};
};

} // namespace zelmora

#endif
