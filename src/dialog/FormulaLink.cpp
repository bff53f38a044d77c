// The link between the formula edit and the drawing.
#include "FormulaLink.h"

#include "FaultHint.h"
#include "FormulaState.h"
#include "MarkColors.h"

#include "language/ITParser.h"
#include "platform/qt/DialogTranslator.h"
#include "platform/qt/QtColor.h"
#include "typeset/ElementSpans.h"
#include "typeset/FormulaLayout.h"
#include "typeset/MarkedDraw.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>

namespace zelmora {

TFormulaLink::TFormulaLink(QLineEdit *Edit, QScrollArea *ScrollBox, QWidget *PaintBox,
                           const TFormulaLayout &Layout, const TFormulaLayout &Preview,
                           const std::unique_ptr<const TFormulaState> &State)
    : FEdit(Edit), FScrollBox(ScrollBox), FPaintBox(PaintBox), FLayout(Layout), FPreview(Preview),
      FState(State) {
  FPaintBox->installEventFilter(this);
}

void TFormulaLink::Translated() {
  const bool WasFatal = FFatal;
  FFatal = FState->Fatal() && !FState->Completion;
  FVisited.reset();
  FClicked.reset(); // of the tree before
  EndAnnouncement();
  FEdit->update(); // the underlines of the new text
  FOffending = nullptr;
  if (FFatal && !WasFatal)
    FPaintBox->update(); // the kept picture turns grey; a build repaints by itself
  CaretMoved();
}

// The character before the caret, or the one at it at the start of the text.
TFormulaLink::TCaretTarget TFormulaLink::CaretTarget() const {
  const TElement &Root = Drawn().Root();
  if (FFatal || FState->Bytes.empty() || Root.Count == 0)
    return {};
  const TTokenMap &Tokens = FState->Tokens;
  const size_t Count =
      std::clamp<size_t>(static_cast<size_t>(FEdit->cursorPosition()), 1, FState->Bytes.size());
  const auto Pos = static_cast<int32_t>(FState->NormalizedPos(Count));
  const int32_t Index = Tokens.IndexAt(Pos);
  if (!Tokens.Is(Index, "(") && !Tokens.Is(Index, ")"))
    return {ElementAt(Root, Pos), std::nullopt};
  const int32_t Partner = Tokens.Partner(Index);
  if (Partner < 0)
    return {}; // an unmatched parenthesis points at nothing
  const int32_t PartnerPos = Tokens.Token(Partner).Pos;
  return {EnclosedElement(Root, Tokens, std::min(Index, Partner)),
          FState->TypedRangeOf(PartnerPos, PartnerPos)};
}

// The fault F3 or Shift+F3 went to last, in the newest state; nil after a change. The index is
// checked, as the caret may move while a new state is made and not yet handed over.
const TFormulaFault *TFormulaLink::VisitedFault() const {
  return FVisited && *FVisited < FState->Placed.size() ? &FState->Placed[*FVisited] : nullptr;
}

const TFormulaLayout &TFormulaLink::Drawn() const {
  return FPreview.Root().Count != 0 ? FPreview : FLayout;
}

// The element a name's fault is about: the name for status 6, and the call it stands in (the
// name's parent) for status 14; nil for other faults.
const TElement *TFormulaLink::ElementOf(const TFormulaFault &Fault) const {
  if (Fault.Name.Empty() || (Fault.Status != stUnknownName && Fault.Status != stWrongArgCount))
    return nullptr;
  const TElement *Name = ElementAt(Drawn().Root(), Fault.Name.First);
  if (Name == nullptr || Fault.Status == stUnknownName)
    return Name;
  return Name->Parent;
}

// The element of the fault the caret is on (from the start of its underline to its marker),
// the one F3 went to first; with the caret on none, the status line's. A fatal status keeps
// the tree of an earlier text, in which nothing is this text's.
const TElement *TFormulaLink::OffendingElement() const {
  if (FFatal)
    return nullptr;
  const auto Caret = static_cast<size_t>(FEdit->cursorPosition());
  const std::vector<TFormulaFault> &Placed = FState->Placed;
  const auto On = [&](const TFormulaFault &Fault) {
    return Fault.Marked && ElementOf(Fault) != nullptr && Fault.Marked->Begin <= Caret &&
           Caret <= std::max(Fault.Marked->End, static_cast<size_t>(Fault.MarkerAt.value_or(0)));
  };
  if (const TFormulaFault *Visited = VisitedFault(); Visited != nullptr && On(*Visited))
    return ElementOf(*Visited);
  for (const TFormulaFault &Fault : Placed)
    if (On(Fault))
      return ElementOf(Fault);
  if (FState->Completion) { // under 'Expected', the completed text's own name at fault
    TFormulaFault Completed;
    Completed.Status = FState->Completion->Translation->Status;
    Completed.Name = FState->CompletedName;
    return ElementOf(Completed);
  }
  const TFormulaFault *Fault = FState->Fault();
  return Fault != nullptr ? ElementOf(*Fault) : nullptr;
}

void TFormulaLink::CaretMoved() {
  if (const TFormulaFault *Visited = VisitedFault();
      Visited != nullptr && Visited->MarkerAt != FEdit->cursorPosition())
    EndAnnouncement(); // the caret left the fault it was taken to
  if (FClicked && (FClicked->Caret != FEdit->cursorPosition() ||
                   FClicked->SelectionStart != FEdit->selectionStart()))
    FClicked.reset(); // moved on from where the click put it: the caret's own element again
  TCaretTarget Target = CaretTarget();
  if (FClicked)
    Target.Element = FClicked->Element;
  if (Target.Partner != FPartner) {
    FPartner = Target.Partner;
    FEdit->update();
  }
  const TElement *Offending = OffendingElement();
  if (Target.Element != FHighlight || Offending != FOffending) {
    FHighlight = Target.Element;
    FOffending = Offending;
    FPaintBox->update();
  }
  if (const TElement *E = Target.Element) {
    const QSize View = FScrollBox->viewport()->size();
    FScrollBox->ensureVisible(E->X + E->Width / 2, E->Y + E->Height / 2,
                              std::min(E->Width / 2 + FormulaMargin, View.width() / 2),
                              std::min(E->Height / 2 + FormulaMargin, View.height() / 2));
  }
}

void TFormulaLink::Draw(TCanvas &Canvas) const {
  const TMarkColors Colors = MarkColorsFor(FPaintBox->palette());
  TPictureMarks Marks;
  Marks.Ink = FFatal ? Colors.StaleInk : Colors.Ink;
  Marks.Highlight = FHighlight;
  Marks.HighlightColor = Colors.Highlight;
  Marks.Fault = FOffending;
  Marks.FaultColor = Colors.Fault;
  Marks.AddedClosings = Drawn().AddedClosings();
  Marks.AddedColor = Colors.StaleInk;
  DrawPicture(Drawn().Root(), Canvas, Marks);
}

// From the fault visited last, while the caret is still at its marker, the one after or before
// it, so that faults with one marker are each visited; otherwise the first whose marker lies
// after or before the caret; past either end, the one at the other.
bool TFormulaLink::GoToFault(bool Forward) {
  const std::vector<TFormulaFault> &Placed = FState->Placed;
  if (Placed.empty())
    return false;
  const size_t Count = Placed.size();
  const qsizetype Caret = FEdit->cursorPosition();
  size_t Index = Forward ? 0 : Count - 1;
  if (const TFormulaFault *Visited = VisitedFault();
      Visited != nullptr && Visited->MarkerAt == Caret) {
    Index = (*FVisited + (Forward ? 1 : Count - 1)) % Count;
  } else if (Forward) {
    const auto After = std::find_if(Placed.begin(), Placed.end(), [&](const TFormulaFault &F) {
      return F.MarkerAt.value_or(0) > Caret;
    });
    if (After != Placed.end())
      Index = static_cast<size_t>(After - Placed.begin());
  } else {
    const auto Before = std::find_if(Placed.rbegin(), Placed.rend(), [&](const TFormulaFault &F) {
      return F.MarkerAt.value_or(0) < Caret;
    });
    if (Before != Placed.rend())
      Index = Count - 1 - static_cast<size_t>(Before - Placed.rbegin());
  }
  FVisited = Index;
  FEdit->setFocus();
  FEdit->setCursorPosition(static_cast<int>(Placed[Index].MarkerAt.value_or(0)));
  CaretMoved(); // also when the caret stood there already: the fault's element
  ShowFault(Index);
  return true;
}

// What a mouse user reads in the status line's hint, at the caret for the eye and in the edit's
// description for a screen reader, which reads out a change of the focused control's.
void TFormulaLink::ShowFault(size_t Index) {
  const TFormulaFault &Fault = FState->Placed[Index];
  const QString Tip = FaultTipText(Fault.Text(), Fault.HintLine);
  const QRect Caret = FEdit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  QToolTip::showText(FEdit->mapToGlobal(Caret.bottomLeft()), Tip, FEdit);
  if (!FOwnDescription)
    FOwnDescription = FEdit->accessibleDescription();
  const qsizetype Before =
      QStringView(FState->Typed).left(Fault.MarkerAt.value_or(0)).toUcs4().size();
  FEdit->setAccessibleDescription(
      SpokenFault(static_cast<int>(Index) + 1, static_cast<int>(FState->Placed.size()),
                  static_cast<int>(Before), Tip, TDialogTranslator::TextsOf(FEdit)));
}

void TFormulaLink::EndAnnouncement() {
  if (!FOwnDescription)
    return;
  FEdit->setAccessibleDescription(*FOwnDescription);
  FOwnDescription.reset();
}

// A click puts the caret after the element's typed characters, where the keys' rule (the
// character before the caret) finds it again, and highlights the element itself, also where
// that rule would find one of its parts. A double click selects the whole call or operation
// (WholeOf) and highlights it.
bool TFormulaLink::Clicked(int X, int Y, bool Double) {
  const TElement *Under = FFatal ? nullptr : ElementAtPoint(Drawn().Root(), X, Y);
  if (Under == nullptr)
    return false;
  const TElement &E = Double ? WholeOf(*Under) : *Under;
  const TTypedRange Range = FState->TypedRangeOf(E.Span.First, E.Span.Last);
  const auto Begin = static_cast<int>(Range.Begin);
  const auto End = static_cast<int>(Range.End);
  FEdit->setFocus();
  if (Double)
    FEdit->setSelection(Begin, End - Begin);
  else
    FEdit->setCursorPosition(End);
  FClicked = TClicked{&E, FEdit->cursorPosition(), FEdit->selectionStart()};
  CaretMoved(); // also when the caret stood there already
  return true;
}

// Over what the edit drew: the wavy underline under the fault (a short one after the text
// when the fault is at its end) and a see-through box on the partner parenthesis. Positions
// are measured on a line laid out as the edit lays out its own, from where the edit draws its
// caret, so they scroll with the text; they are whole pixels, as the caret is.
void TFormulaLink::PaintEditMarks() const {
  const std::vector<TFormulaFault> &Placed = FState->Placed;
  if (Placed.empty() && !FPartner)
    return;
  const QRect Caret = FEdit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  QTextLayout Layout(FEdit->displayText(), FEdit->font());
  Layout.setTextOption(QTextOption(Qt::AlignLeft));
  Layout.beginLayout();
  const QTextLine Line = Layout.createLine();
  Layout.endLayout();
  const int CaretX = Caret.left() + (Caret.width() + 1) / 2; // the rectangle is centred on it
  const qreal CaretLineX = Line.cursorToX(FEdit->cursorPosition());
  const auto XOf = [&](size_t Offset) {
    return CaretX + qRound(Line.cursorToX(static_cast<int>(Offset)) - CaretLineX);
  };
  const QFontMetrics Metrics(FEdit->font());
  const TMarkColors Colors = MarkColorsFor(FEdit->palette());
  QPainter Painter(FEdit);
  if (FPartner) {
    const int Left = XOf(FPartner->Begin);
    Painter.fillRect(QRect(Left, Caret.top(), XOf(FPartner->End) - Left, Metrics.height()),
                     QColorOf(Colors.Partner, 90));
  }
  // At the end of the text the edit scrolls its caret to its right edge: the short line after
  // the text then moves left as far as it must to stay in sight.
  const int Width = Metrics.averageCharWidth();
  const int Y = std::min(Caret.top() + Metrics.ascent() + 2, FEdit->height() - 2);
  for (const TFormulaFault &Fault : Placed) {
    if (!Fault.Marked)
      continue;
    const TTypedRange Marked = *Fault.Marked;
    const bool AtEnd = Marked.Begin == Marked.End;
    const int Left =
        AtEnd ? std::min(XOf(Marked.Begin), FEdit->width() - 1 - Width) : XOf(Marked.Begin);
    const int Right = AtEnd ? Left + Width : XOf(Marked.End) - 1;
    QPolygon Wave;
    for (int X = Left; X < Right; X += 2)
      Wave << QPoint(X, (X - Left) % 4 == 0 ? Y + 1 : Y - 1);
    Wave << QPoint(Right, (Right - Left) % 4 < 2 ? Y + 1 : Y - 1);
    Painter.setPen(QPen(QColorOf(Fault.Fatal ? Colors.Fault : Colors.Warning), 1));
    Painter.drawPolyline(Wave);
  }
}

bool TFormulaLink::EditPaint(QEvent *Event) {
  if (FPaintingEdit)
    return false;
  FPaintingEdit = true;
  FEdit->event(Event); // the edit draws itself first, the marks go over it
  FPaintingEdit = false;
  PaintEditMarks();
  return true;
}

bool TFormulaLink::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == FPaintBox &&
      (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonDblClick)) {
    const auto *Mouse = static_cast<QMouseEvent *>(Event);
    if (Mouse->button() == Qt::LeftButton)
      return Clicked(Mouse->position().toPoint().x(), Mouse->position().toPoint().y(),
                     Event->type() == QEvent::MouseButtonDblClick);
  }
  return false;
}

} // namespace zelmora
