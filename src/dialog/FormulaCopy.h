// The form's Copy commands: the drawn formula on the clipboard as text, pictures, MathML and
// LaTeX, made from the same laid-out tree the paint box draws.
#ifndef ZELMORA_DIALOG_FORMULACOPY_H
#define ZELMORA_DIALOG_FORMULACOPY_H

#include <QObject>

#include <string>
#include <string_view>

class QAction;
class QWidget;

namespace zelmora {

class TFormulaLayout;
class TQtCanvas;
class TSystemMenu;

/// The context-menu items «Копировать формулу» (Ctrl+Shift+C), «Копировать как LaTeX» and
/// «Копировать как MathML» of a form, enabled while something is drawn. Owned by the form.
class TFormulaCopy : public QObject {
public:
  /// Adds the items to \p Form and its context menu \p Menu; they copy \p Layout's tree on
  /// \p Canvas (neither owned).
  TFormulaCopy(QWidget *Form, TSystemMenu &Menu, TQtCanvas &Canvas, const TFormulaLayout &Layout);

  /// After each build: \p Text is the formula whose tree is drawn now.
  void Built(std::string_view Text);

  /// «Копировать формулу»: every format in one clipboard item.
  void CopyFormula();
  /// «Копировать как LaTeX», «Копировать как MathML»: that form as plain text.
  void CopyLatex();
  void CopyMathMl();

private:
  QWidget *FForm;
  TQtCanvas &FCanvas;
  const TFormulaLayout &FLayout;
  std::string FText; ///< The formula of the tree drawn.
  QAction *FFormulaItem;
  QAction *FLatexItem;
  QAction *FMathMlItem;
};

} // namespace zelmora

#endif
