// The form's Copy commands: the drawn formula on the clipboard as text, pictures, MathML and
// LaTeX, made from the same laid-out tree the paint box draws.
#ifndef ZELMORA_DIALOG_FORMULACOPY_H
#define ZELMORA_DIALOG_FORMULACOPY_H

#include <QObject>
#include <QString>

#include <memory>
#include <string>
#include <string_view>

class QAction;
class QMimeData;
class QWidget;

namespace zelmora {

class TFormulaLayout;
class TQtCanvas;
class TSystemMenu;

/// The clipboard types besides text and the pictures' image/png and image/svg+xml.
inline constexpr char MathMlMimeType[] = "application/mathml+xml";
inline constexpr char LatexMimeType[] = "application/x-latex";

/// One clipboard item for the formula \p Text (Windows-1251) drawn as \p Layout's tree on
/// \p Canvas, the canvas it was measured on: the text as plain text, the drawing as PNG at
/// \p PixelRatio pixels per unit on white and as SVG, both with the paint box's margin and
/// without its frame, MathML (a document with the text as annotation) and LaTeX. Nil when the
/// tree holds no element.
[[nodiscard]] std::unique_ptr<QMimeData> FormulaMimeData(TQtCanvas &Canvas,
                                                         const TFormulaLayout &Layout,
                                                         std::string_view Text, qreal PixelRatio);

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
