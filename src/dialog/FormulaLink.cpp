// The link between the formula edit and the drawing.
#include "FormulaLink.h"

#include "FormulaState.h"
#include "MarkColors.h"

#include "language/ITParser.h"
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

#include <algorithm>

namespace zelmora {

TFormulaLink::TFormulaLink(QLineEdit *Edit, QScrollArea *ScrollBox, QWidget *PaintBox,
                           const TFormulaLayout &Layout,
                           const std::unique_ptr<const TFormulaState> &State)
    : FEdit(Edit), FScrollBox(ScrollBox), FPaintBox(PaintBox), FLayout(Layout), FState(State) {
  FPaintBox->installEventFilter(this);
}

void TFormulaLink::Translated() {
  const TFormulaState &State = *FState;
  const bool WasFatal = FFatal;
  FFatal = State.Fatal();
  const TFormulaFault *Fault = State.Fault();
  const std::optional<TTypedRange> Marked = Fault ? Fault->Marked : std::nullopt;
  if (Marked != FFault) {
    FFault = Marked;
    FEdit->update();
  }
  // A fatal status keeps the tree of an earlier text, in which nothing is this text's.
  const TElement *Offending = FFatal ? nullptr : OffendingElement();
  FOffending = Offending;
  if (FFatal && !WasFatal)
    FPaintBox->update(); // the kept picture turns grey; a build repaints by itself
  CaretMoved();
}

// The character before the caret, or the one at it at the start of the text.
TFormulaLink::TCaretTarget TFormulaLink::CaretTarget() const {
  const TElement &Root = FLayout.Root();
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

// The element the status line's message is about: the state's name for status 6, and the call
// it stands in (the name's parent) for status 14.
const TElement *TFormulaLink::OffendingElement() const {
  const TFormulaFault *Fault = FState->Fault();
  if (Fault == nullptr || Fault->Name.Empty() ||
      (Fault->Status != stUnknownName && Fault->Status != stWrongArgCount))
    return nullptr;
  const TElement *Name = ElementAt(FLayout.Root(), Fault->Name.First);
  if (Name == nullptr || Fault->Status == stUnknownName)
    return Name;
  return Name->Parent;
}

void TFormulaLink::CaretMoved() {
  const TCaretTarget Target = CaretTarget();
  if (Target.Partner != FPartner) {
    FPartner = Target.Partner;
    FEdit->update();
  }
  if (Target.Element != FHighlight) {
    FHighlight = Target.Element;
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
  DrawPicture(FLayout.Root(), Canvas, Marks);
}

bool TFormulaLink::GoToFault() {
  if (!FFault)
    return false;
  FEdit->setFocus();
  FEdit->setCursorPosition(static_cast<int>(FFault->End));
  return true;
}

bool TFormulaLink::Clicked(int X, int Y, bool Double) {
  const TElement *E = FFatal ? nullptr : ElementAtPoint(FLayout.Root(), X, Y);
  if (E == nullptr)
    return false;
  const TTypedRange Range = FState->TypedRangeOf(E->Span.First, E->Span.Last);
  FEdit->setFocus();
  if (Double)
    FEdit->setSelection(static_cast<int>(Range.Begin), static_cast<int>(Range.End - Range.Begin));
  else
    FEdit->setCursorPosition(static_cast<int>(Range.Begin));
  return true;
}

// Over what the edit drew: the wavy underline under the fault (a short one after the text
// when the fault is at its end) and a see-through box on the partner parenthesis. Positions
// are measured on a line laid out as the edit lays out its own, from where the edit draws its
// caret, so they scroll with the text; they are whole pixels, as the caret is.
void TFormulaLink::PaintEditMarks() const {
  if (!FFault && !FPartner)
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
  if (FFault) {
    // At the end of the text the edit scrolls its caret to its right edge: the short line
    // after the text then moves left as far as it must to stay in sight.
    const int Width = Metrics.averageCharWidth();
    const bool AtEnd = FFault->Begin == FFault->End;
    const int Left =
        AtEnd ? std::min(XOf(FFault->Begin), FEdit->width() - 1 - Width) : XOf(FFault->Begin);
    const int Right = AtEnd ? Left + Width : XOf(FFault->End) - 1;
    const int Y = std::min(Caret.top() + Metrics.ascent() + 2, FEdit->height() - 2);
    QPolygon Wave;
    for (int X = Left; X < Right; X += 2)
      Wave << QPoint(X, (X - Left) % 4 == 0 ? Y + 1 : Y - 1);
    Wave << QPoint(Right, (Right - Left) % 4 < 2 ? Y + 1 : Y - 1);
    Painter.setPen(QPen(QColorOf(Colors.Fault), 1));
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
