// The link between the formula edit and the drawing, both ways: the fault underlined in the
// edit and reached with F3, the offending element drawn red, the kept picture grey while the
// status is fatal, the caret's element highlighted and scrolled into view, a parenthesis'
// partner boxed in the edit, and a click on the drawing placing the caret.
#ifndef ZELMORA_DIALOG_FORMULALINK_H
#define ZELMORA_DIALOG_FORMULALINK_H

#include "language/MarkerOffset.h"

#include <QObject>

#include <memory>
#include <optional>

class QLineEdit;
class QScrollArea;
class QWidget;

namespace zelmora {

class TCanvas;
class TElement;
class TFormulaLayout;
struct TFormulaState;

/// Everything here reads positions the translator and the builder made (tokens, element
/// spans, the faults) from the form's TFormulaState, which maps them to the text as typed;
/// nothing reads the edit's text or parses it again. It changes neither the edit's text, nor
/// its selection, nor its undo, except where the user asks (F3, a click on the drawing).
/// Main thread only.
class TFormulaLink : public QObject {
public:
  /// Links \p Edit and \p PaintBox (inside \p ScrollBox), which draws \p Layout's tree;
  /// \p State is the form's newest state (never nil), read where it stands.
  TFormulaLink(QLineEdit *Edit, QScrollArea *ScrollBox, QWidget *PaintBox,
               const TFormulaLayout &Layout, const std::unique_ptr<const TFormulaState> &State);

  /// After each run of the pipeline on the newest state: unless its status is fatal, the
  /// layout holds the tree of its postfix, built with its tokens. The offending element and
  /// the caret's element are found here, once.
  void Translated();
  /// The caret moved: its element highlighted, its parenthesis' partner boxed.
  void CaretMoved();
  /// Draws the layout's tree on \p Canvas with the marks (highlight, offending element, ink).
  void Draw(TCanvas &Canvas) const;
  /// F3: the caret to the fault, after the characters the underline marks, and the focus to
  /// the edit; false, doing nothing, while there is no fault.
  bool GoToFault();
  /// The edit's paint event \p Event, from the form's routing of the edit's events: the edit
  /// draws itself, then the marks go over it. True: the event is done.
  bool EditPaint(QEvent *Event);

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
  void PaintEditMarks() const;
  bool Clicked(int X, int Y, bool Double);

  QLineEdit *FEdit;
  QScrollArea *FScrollBox;
  QWidget *FPaintBox;
  const TFormulaLayout &FLayout;
  const std::unique_ptr<const TFormulaState> &FState;
  bool FFatal = false;                  ///< The layout keeps the tree of an earlier text.
  std::optional<TTypedRange> FFault;    ///< The characters the status line's marker follows.
  const TElement *FOffending = nullptr; ///< Drawn in the fault's colour; in the layout's tree.
  const TElement *FHighlight = nullptr; ///< Highlighted now; in the layout's tree.
  std::optional<TTypedRange> FPartner;  ///< Boxed in the edit now.
  bool FPaintingEdit = false;
};

} // namespace zelmora

#endif
