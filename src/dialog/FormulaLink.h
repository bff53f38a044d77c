// The link between the formula edit and the drawing, both ways: the fault underlined in the
// edit and reached with F3, the offending element drawn red, the kept picture grey while the
// status is fatal, the caret's element highlighted and scrolled into view, a parenthesis'
// partner boxed in the edit, and a click on the drawing placing the caret.
#ifndef ZELMORA_DIALOG_FORMULALINK_H
#define ZELMORA_DIALOG_FORMULALINK_H

#include "language/MarkerOffset.h"
#include "language/TokenMap.h"

#include <QObject>

#include <optional>
#include <string>

class QLineEdit;
class QScrollArea;
class QWidget;

namespace zelmora {

class TCanvas;
class TElement;
class TExprParser;
class TFormulaLayout;

/// Everything here reads positions the translator and the builder made (tokens, element
/// spans, ErrorPos) and maps them to the text as typed through NormalizedPos and MarkerOffset;
/// nothing parses the text again. It changes neither the edit's text, nor its selection, nor
/// its undo, except where the user asks (F3, a click on the drawing).
class TFormulaLink : public QObject {
public:
  /// Links \p Edit and \p PaintBox (inside \p ScrollBox), which draws \p Layout's tree.
  TFormulaLink(QLineEdit *Edit, QScrollArea *ScrollBox, QWidget *PaintBox,
               const TFormulaLayout &Layout);

  /// After each run of the pipeline: \p Parser translated the edit's text into \p Tokens (the
  /// map the tree was built with, none while the status is fatal); unless its status is
  /// fatal, the layout holds the tree of its postfix. With \p TooLongAt the status line says
  /// the text is longer than the caller takes, its marker after that many characters.
  void Translated(const TExprParser &Parser, const TTokenMap &Tokens,
                  std::optional<size_t> TooLongAt = std::nullopt);
  /// Draws the layout's tree on \p Canvas with the marks (highlight, offending element, ink).
  void Draw(TCanvas &Canvas) const;
  /// F3: the caret to the fault, after the characters the underline marks, and the focus to
  /// the edit; false, doing nothing, while there is no fault.
  bool GoToFault();

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  /// What the caret points at: the element to highlight and, beside a parenthesis, its
  /// partner in the edit.
  struct TCaretTarget {
    const TElement *Element = nullptr;
    std::optional<TTypedRange> Partner;
  };

  [[nodiscard]] TCaretTarget CaretTarget() const;
  [[nodiscard]] const TElement *OffendingElement() const;
  [[nodiscard]] TTypedRange TypedRangeOf(int32_t First, int32_t Last) const;
  void CaretMoved();
  void PaintEditMarks() const;
  bool Clicked(int X, int Y, bool Double);

  QLineEdit *FEdit;
  QScrollArea *FScrollBox;
  QWidget *FPaintBox;
  const TFormulaLayout &FLayout;
  std::string FTyped;                   ///< The edit's text (code-page bytes) the translation read.
  TTokenMap FTokens;                    ///< Its tokens; none while the status is fatal.
  int32_t FStatus = 0;                  ///< Its status.
  bool FFatal = false;                  ///< The layout keeps the tree of an earlier text.
  std::optional<TTypedRange> FFault;    ///< The characters the status line's marker follows.
  const TElement *FHighlight = nullptr; ///< Highlighted now (only compared, never read).
  std::optional<TTypedRange> FPartner;  ///< Boxed in the edit now.
  bool FPaintingEdit = false;
};

} // namespace zelmora

#endif
