// The link between the formula edit and the drawing.
#include "FormulaLink.h"

#include "MarkColors.h"

#include "language/ITParser.h"
#include "platform/qt/CodePage.h"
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

namespace {

/// The count Scan gives a name that no table holds.
constexpr uint8_t UnknownArgCount = 255;

// A range of the edit's text that never ends inside a character outside the code page.
TTypedRange WholeCharacters(const QString &Text, TTypedRange Range) {
  const auto Inside = [&Text](size_t Offset) {
    return Offset > 0 && Offset < static_cast<size_t>(Text.size()) &&
           Text[static_cast<qsizetype>(Offset) - 1].isHighSurrogate();
  };
  if (Inside(Range.Begin))
    --Range.Begin;
  if (Inside(Range.End))
    ++Range.End;
  return Range;
}

// The arguments a call element holds: its argument list alternates arguments and separators.
int32_t ArgumentCount(const TElement &Call) {
  return Call.Count < 2 ? 0 : (Call.Child(1)->Count + 1) / 2;
}

} // namespace

TFormulaLink::TFormulaLink(QLineEdit *Edit, QScrollArea *ScrollBox, QWidget *PaintBox,
                           const TFormulaLayout &Layout)
    : FEdit(Edit), FScrollBox(ScrollBox), FPaintBox(PaintBox), FLayout(Layout) {
  FEdit->installEventFilter(this);
  FPaintBox->installEventFilter(this);
  connect(FEdit, &QLineEdit::cursorPositionChanged, this, &TFormulaLink::CaretMoved);
}

void TFormulaLink::Translated(const TExprParser &Parser, const TTokenMap &Tokens,
                              std::optional<size_t> TooLongAt) {
  const bool WasFatal = FFatal;
  FTyped = ToCodePage(FEdit->text());
  FStatus = TooLongAt ? stTooLong : Parser.Status;
  FFatal = Parser.IsFatal();
  FTokens = Tokens;
  std::optional<TTypedRange> Fault;
  if (TooLongAt) // the character before the marker, as for the translator's faults
    Fault =
        WholeCharacters(FEdit->text(), {*TooLongAt - std::min<size_t>(*TooLongAt, 1), *TooLongAt});
  else if (Parser.Status != stOk && Parser.ErrorPos != 0)
    Fault = WholeCharacters(FEdit->text(), TypedRange(FTyped, Parser.ErrorPos, Parser.ErrorPos));
  if (Fault != FFault) {
    FFault = Fault;
    FEdit->update();
  }
  if (FFatal && !WasFatal)
    FPaintBox->update(); // the kept picture turns grey; a build repaints by itself
  CaretMoved();
}

TTypedRange TFormulaLink::TypedRangeOf(int32_t First, int32_t Last) const {
  return WholeCharacters(FEdit->text(), TypedRange(FTyped, static_cast<size_t>(std::max(First, 1)),
                                                   static_cast<size_t>(std::max(Last, 1))));
}

// The character before the caret, or the one at it at the start of the text.
TFormulaLink::TCaretTarget TFormulaLink::CaretTarget() const {
  const TElement &Root = FLayout.Root();
  if (FFatal || FTyped.empty() || Root.Count == 0)
    return {};
  const size_t Count =
      std::clamp<size_t>(static_cast<size_t>(FEdit->cursorPosition()), 1, FTyped.size());
  const auto Pos = static_cast<int32_t>(NormalizedPos(FTyped, Count));
  const int32_t Index = FTokens.IndexAt(Pos);
  if (!FTokens.Is(Index, "(") && !FTokens.Is(Index, ")"))
    return {ElementAt(Root, Pos), std::nullopt};
  const int32_t Partner = FTokens.Partner(Index);
  if (Partner < 0)
    return {}; // an unmatched parenthesis points at nothing
  const int32_t PartnerPos = FTokens.Token(Partner).Pos;
  return {EnclosedElement(Root, FTokens, std::min(Index, Partner)),
          TypedRangeOf(PartnerPos, PartnerPos)};
}

// The element the status line's message is about: the first unknown name, or the first call
// whose argument count differs from its name's.
const TElement *TFormulaLink::OffendingElement() const {
  if (FStatus != stUnknownName && FStatus != stWrongArgCount)
    return nullptr;
  for (int32_t I = 0; I < FTokens.Count(); ++I) {
    const TToken &Token = FTokens.Token(I);
    if (Token.Kind != tkName)
      continue;
    const TElement *Name = ElementAt(FLayout.Root(), Token.Pos);
    if (Name == nullptr)
      continue;
    const bool Unknown = Token.Arg == UnknownArgCount;
    if (FStatus == stUnknownName && Unknown)
      return Name;
    if (FStatus == stWrongArgCount && !Unknown && Name->Parent != nullptr &&
        ArgumentCount(*Name->Parent) != Token.Arg)
      return Name->Parent;
  }
  return nullptr;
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
  Marks.Highlight = CaretTarget().Element;
  Marks.HighlightColor = Colors.Highlight;
  Marks.Fault = OffendingElement();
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
  const TTypedRange Range = TypedRangeOf(E->Span.First, E->Span.Last);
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

bool TFormulaLink::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == FEdit && Event->type() == QEvent::Paint && !FPaintingEdit) {
    FPaintingEdit = true;
    FEdit->event(Event); // the edit draws itself first, the marks go over it
    FPaintingEdit = false;
    PaintEditMarks();
    return true;
  }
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
