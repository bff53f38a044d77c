// The form's Copy commands: the drawn formula on the clipboard as text, pictures, MathML and
// LaTeX, made from the same laid-out tree the paint box draws.
#ifndef ZELMORA_DIALOG_FORMULACOPY_H
#define ZELMORA_DIALOG_FORMULACOPY_H

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QAction;
class QWidget;

namespace zelmora {

/// The clipboard types of a formula besides text and the pictures' image/png and image/svg+xml;
/// Copy writes them and a paste reads them.
inline constexpr char MathMlMimeType[] = "application/mathml+xml";
inline constexpr char LatexMimeType[] = "application/x-latex";

class TFormulaLayout;
struct TFormulaState;
struct TNameScope;
class TQtCanvas;
class TSystemMenu;

/// The context-menu items «Копировать формулу» (Ctrl+Shift+C), «Копировать как LaTeX» and
/// «Копировать как MathML» of a form, enabled while something is drawn. Owned by the form.
/// While the drawing shows an earlier text (the edit's has a fatal fault), a copy is of that
/// earlier formula, and a notice says so; so it is while an unfinished text is drawn
/// completed: the copy is of the last complete formula. Main thread only.
class TFormulaCopy : public QObject {
public:
  /// Adds the items to \p Form and its context menu \p Menu; they copy \p Layout's tree on
  /// \p Canvas (neither owned); \p Notify shows a notice.
  TFormulaCopy(QWidget *Form, TSystemMenu &Menu, TQtCanvas &Canvas, const TFormulaLayout &Layout,
               std::function<void(const QString &)> Notify);

  /// After each build: the tree drawn now is that of \p State's text.
  void Built(const TFormulaState &State);
  /// After each change of the edit's text, built or not: \p State is the edit's text now.
  void Changed(const TFormulaState &State);

  /// «Копировать формулу»: every format in one clipboard item.
  void CopyFormula();
  /// «Копировать как LaTeX», «Копировать как MathML»: that form as plain text.
  void CopyLatex();
  void CopyMathMl();

private:
  /// After a copy: the notice when the drawing is not of the edit's text.
  void CopiedEarlier() const;

  QWidget *FForm;
  TQtCanvas &FCanvas;
  const TFormulaLayout &FLayout;
  TNameScope &FNames; ///< The names in force when the items were made, the dialog's.
  std::function<void(const QString &)> FNotify;
  std::string FText;        ///< The formula of the tree drawn (Windows-1251).
  bool FStale = false;      ///< The edit's text is not FText: its status is fatal.
  bool FUnfinished = false; ///< Besides, it is drawn completed.
  QAction *FFormulaItem;
  QAction *FLatexItem;
  QAction *FMathMlItem;
};

} // namespace zelmora

#endif
