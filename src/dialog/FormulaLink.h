// The link between the formula edit and the drawing, both ways: every fault underlined in the
// edit and visited with F3 and Shift+F3, the caret's fault's element drawn red, the kept picture
// grey while the status is fatal, the caret's element highlighted and scrolled into view, a
// parenthesis' partner boxed in the edit, a click on the drawing highlighting the element
// clicked with the caret after it, and a double click selecting a whole call or operation.
#ifndef ZELMORA_DIALOG_FORMULALINK_H
#define ZELMORA_DIALOG_FORMULALINK_H

#include "language/MarkerOffset.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QLineEdit;
class QScrollArea;
class QWidget;

namespace zelmora {

class TCanvas;
class TElement;
class TFormulaLayout;
struct TFormulaFault;
struct TFormulaState;

/// Everything here reads positions the translator and the builder made (tokens, element
/// spans, the faults) from the form's TFormulaState, which maps them to the text as typed;
/// nothing reads the edit's text or parses it again. It changes neither the edit's text, nor
/// its selection, nor its undo, except where the user asks (F3, a click on the drawing).
/// Main thread only.
class TFormulaLink : public QObject {
public:
  /// Links \p Edit and \p PaintBox (inside \p ScrollBox), which draws \p Preview's tree while
  /// it has one (the completion of an unfinished text) and \p Layout's otherwise; \p State is
  /// the form's newest state (never nil), read where it stands.
  TFormulaLink(QLineEdit *Edit, QScrollArea *ScrollBox, QWidget *PaintBox,
               const TFormulaLayout &Layout, const TFormulaLayout &Preview,
               const std::unique_ptr<const TFormulaState> &State);

  /// After each run of the pipeline on the newest state: unless its status is fatal, the
  /// layout holds the tree of its postfix, built with its tokens; with a completion, the
  /// preview holds the completed text's. The offending element and
  /// the caret's element are found here, once.
  void Translated();
  /// The caret moved: its element highlighted, its parenthesis' partner boxed, its fault's
  /// element marked.
  void CaretMoved();
  /// Draws the tree drawn now on \p Canvas with the marks (highlight, offending element, ink,
  /// what a completion added in the kept drawing's grey).
  void Draw(TCanvas &Canvas) const;
  /// F3 (\p Forward) or Shift+F3: the caret to the next or the previous fault in text order
  /// (TFormulaState::Placed), wrapping, at its marker, and the focus to the edit; a tooltip at
  /// the caret shows the fault's message and help, and the edit's accessible description says
  /// them until the caret leaves the fault or the text changes. False, doing nothing, while
  /// there is no fault.
  bool GoToFault(bool Forward = true);
  /// The edit's paint event \p Event, from the form's routing of the edit's events: the edit
  /// draws itself, then the marks go over it. True: the event is done.
  bool EditPaint(QEvent *Event);
  /// The layout whose tree the paint box draws now: the preview's while it has one.
  [[nodiscard]] const TFormulaLayout &Drawn() const;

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
  [[nodiscard]] const TElement *ElementOf(const TFormulaFault &Fault) const;
  [[nodiscard]] const TFormulaFault *VisitedFault() const;
  void ShowFault(size_t Index);
  void EndAnnouncement();
  void PaintEditMarks() const;
  bool Clicked(int X, int Y, bool Double);

  QLineEdit *FEdit;
  QScrollArea *FScrollBox;
  QWidget *FPaintBox;
  const TFormulaLayout &FLayout;
  const TFormulaLayout &FPreview;
  const std::unique_ptr<const TFormulaState> &FState;
  bool FFatal = false;                  ///< The drawing is the kept tree of an earlier text.
  const TElement *FOffending = nullptr; ///< Drawn in the fault's colour; in the drawn tree.
  /// The fault F3 or Shift+F3 went to last, in the state's Placed; none after a change.
  std::optional<size_t> FVisited;
  /// The edit's own accessible description, while it says the visited fault instead.
  std::optional<QString> FOwnDescription;
  /// Where a click on the drawing put the caret (and the selection's start, -1 for none) and
  /// the element it highlights there, in the drawn tree, until the caret moves or the text
  /// changes; the caret's own rule would find the last part of a call or an operation.
  struct TClicked {
    const TElement *Element = nullptr;
    int Caret = 0;
    int SelectionStart = -1;
  };
  std::optional<TClicked> FClicked;
  const TElement *FHighlight = nullptr; ///< Highlighted now; in the drawn tree.
  std::optional<TTypedRange> FPartner;  ///< Boxed in the edit now.
  bool FPaintingEdit = false;
};

} // namespace zelmora

#endif
