// The formula dialog's form TFmlForm; EditFormula, the entry point for host programs, is
// declared in dialog/EditFormula.h, which this header includes.
//
// The form shows the formula in a one-line edit and, on every change, translates it, shows the
// first problem in the status line and draws the formula in two dimensions in a scrolling
// paint box. OK is enabled only while the formula translates without a message and yields an
// element (and, with the host's bindings, compiles against them). The form lives on the thread of
// the QApplication, as every widget does.
//
// The form has the name tables and SyntaxHighlight it was made with in force for each of its
// translations and paints, so that a host translating meanwhile, on this thread or another,
// never changes them.
#ifndef ZELMORA_DIALOG_FMLUNIT_H
#define ZELMORA_DIALOG_FMLUNIT_H

#include "dialog/EditFormula.h"
#include "language/ITParser.h"
#include "platform/Language.h"
#include "typeset/FormulaLayout.h"

#include <QDialog>
#include <QString>

#include <cstdint>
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
class TStatusLine;
class TLengthGuard;
class TCompletion;
class TDialogTranslator;
class TFormulaCopy;
class TFormulaLink;
class TNotice;
class TPasteFilter;
class TQtCanvas;
class TSystemMenu;
struct TFormulaState;
struct TNameScope;

/// The formula form. Its layout FLayout owns the element tree of the last formula built (the
/// layout's FRoot); while the text is unfinished, FPreview holds the tree of its completion,
/// which is drawn instead.
class TFmlForm : public QDialog {
  Q_OBJECT

public:
  /// The form's help context: the topic of the formula language.
  static constexpr uintptr_t HelpContext = 2;

  /// A form in \p Language: its texts, spoken formula and help file.
  explicit TFmlForm(QWidget *Owner = nullptr, TLanguage Language = TLanguage::Russian);
  ~TFmlForm() override;
  TFmlForm(const TFmlForm &) = delete;
  TFmlForm &operator=(const TFmlForm &) = delete;

  /// Asks of OK, besides a translation without a message, that the text compile against
  /// \p Bindings (nil: the translation alone, as at first). Not owned; set before SetFormula.
  void SetBindings(const TBindings *Bindings);
  /// Sets the edit's text from Windows-1251 bytes (at most 255) and the caller's capacity,
  /// min(MaxLen, 255). A text over the capacity is shown whole, with OK disabled until it fits.
  void SetFormula(std::string_view Text, int32_t MaxLen);
  /// The edit's text as Windows-1251 bytes.
  [[nodiscard]] std::string Formula() const;
  /// What the last change of the edit's text gave: the text, its translation and its faults.
  [[nodiscard]] const TFormulaState &State() const { return *FState; }

  /// Shows \p Text briefly on the notice line above the edit and announces it to screen
  /// readers; a newer notice replaces an older one.
  void ShowNotice(const QString &Text);

  /// The root of the tree built last, which Copy copies.
  [[nodiscard]] const TElement &Root() const { return FLayout.Root(); }
  /// The root of the tree drawn: the completed text's while the text is unfinished, else Root.
  [[nodiscard]] const TElement &DrawnRoot() const { return Drawn().Root(); }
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

  /// Every change of the edit's text, in this order: the pipeline (the state made once, then
  /// the tree, Copy, status line, hint, link, accessible texts), the bar rule's count, the
  /// edit's limit, completion.
  void EditTextChanged();
  /// The edit's events, all routed here in this order: a paint to the link (its marks go over
  /// the edit); then completion's keys and focus; then the paste filter's pastes and drops;
  /// then the form's keys (FilterKeyPress). The first that takes an event ends its route.
  bool RouteEditEvent(QEvent *Event);
  bool FilterKeyPress(QObject *Watched, QKeyEvent *Key);
  void PaintFormula();
  void ShowHelp();
  /// Completion, the paste filter, the placeholder, the minimum size, the focused OK's look.
  void AddEditHelp();
  /// The status line's hint from the state's fault: the typed text with the marker, then the
  /// fault's help on a line of its own; empty without a marker.
  [[nodiscard]] QString StatusHint() const;
  /// Lets typing lengthen the text up to the capacity, or to the length it has, if more.
  void FitEditLimit();
  /// The layout drawn, as the link picks it (TFormulaLink::Drawn).
  [[nodiscard]] const TFormulaLayout &Drawn() const;
  /// The paint box sized to \p Layout's tree (at least 40 by 40) and repainted.
  void FitPaintBox(const TFormulaLayout &Layout);

  /// The name tables and SyntaxHighlight in force when the form was made, the dialog's: in
  /// force again for every translation and paint of the form, so that what a host translates
  /// meanwhile on this thread (from a timer, in a function the dialog calls) never reaches it.
  TNameScope &FNames;
  std::unique_ptr<Ui::FmlForm> FUi;
  std::unique_ptr<TQtCanvas> FCanvas;   ///< The paint box's canvas, kept between paints.
  TDialogTranslator *FTexts = nullptr;  ///< The form's texts; owned by the form as a QObject child.
  TSystemMenu *FSystemMenu = nullptr;   ///< Owned by the form as a QObject child.
  TBarGuard *FBarGuard = nullptr;       ///< The bar rule, owned by the edit.
  TLengthGuard *FLengthGuard = nullptr; ///< The edit's validator, then FBarGuard's; the edit's.
  TFormulaCopy *FCopy = nullptr;        ///< The Copy items, owned by the form as a QObject child.
  TCompletion *FCompletion = nullptr;   ///< Owned by the edit.
  TPasteFilter *FPaste = nullptr;       ///< Owned by the edit.
  TNotice *FNotice = nullptr;           ///< Owned by the form; made at the first notice.
  std::unique_ptr<TStatusLine> FStatusLine; ///< The status line's message and its hint.
  const TBindings *FBindings = nullptr;     ///< The host's, to compile against; nil for none.
  /// The newest state, never nil; the link and completion read it through this field.
  std::unique_ptr<const TFormulaState> FState;
  bool FEdited = false;   ///< The user changed the text: its change is about to be reported.
  TFormulaLayout FLayout; ///< The formula's tree (its FRoot), on FCanvas.
  /// The tree of the unfinished text completed for drawing, on FCanvas; empty otherwise.
  TFormulaLayout FPreview;
  TExtent FExtent; ///< The drawn layout's extent, measured once per build.
  /// The edit and the drawing pointing at each other; gone before the layout it reads.
  std::unique_ptr<TFormulaLink> FLink;
  bool FFirstPaint = true;
  bool FFirstBuild = true;
  /// The caller's capacity: a longer text cannot be taken back whole.
  int32_t FCapacity = static_cast<int32_t>(MaxTextLength);
  char FHelpFileName[256] = {};
  TLanguage FLanguage;
};

} // namespace zelmora

#endif
