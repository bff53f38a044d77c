// The completion list: which name the caret is on, the rows, the keys, the accepted name.
#include "Completion.h"

#include "FaultHint.h"
#include "FormulaState.h"
#include "language/FuncOper.h"
#include "platform/ColorContrast.h"
#include "platform/qt/Application.h"
#include "platform/qt/DialogTranslator.h"
#include "platform/qt/PaintBoxColors.h"

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>

namespace zelmora {

// The rows shown at once; more scroll.
static constexpr int VisibleRows = 8;
static constexpr int NamePixels = 16;
// Room left and right of a cell's text.
static constexpr int CellMargin = 6;

// Letters, digits and "_" make a name, as the tokenizer reads one after upper-casing.
static bool IsNameChar(QChar C) {
  return (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z') || (C >= u'0' && C <= u'9') ||
         C == u'_';
}

static bool IsLowerLatin(QChar C) { return C >= u'a' && C <= u'z'; }
static bool IsUpperLatin(QChar C) { return C >= u'A' && C <= u'Z'; }

static bool TakesArguments(const TNameRow &Row) {
  return Row.Kind == nkFunction || Row.Kind == nkAnyCount;
}

// What the drawing shows: the name in lower case, a function with a dot per argument.
static QString ShownName(const TNameRow &Row) {
  QString Name = QString::fromLatin1(Row.Name).toLower();
  if (Row.Kind == nkAnyCount)
    return Name + QStringLiteral("(…)");
  if (Row.Kind == nkFunction) {
    QStringList Dots;
    for (int I = 0; I < Row.ArgCount; ++I)
      Dots.append(QStringLiteral("·"));
    return Name + u'(' + Dots.join(QStringLiteral(", ")) + u')';
  }
  return Name;
}

static QString KindText(const TNameRow &Row, const TDialogTranslator &Texts) {
  switch (Row.Kind) {
  case nkFunction:
    return Texts.translate("TCompletion", "функция, %1")
        .arg(ArgumentCountText(Row.ArgCount, Texts));
  case nkAnyCount:
    return Texts.translate("TCompletion", "функция, любое число аргументов");
  case nkConstant:
    return Texts.translate("TCompletion", "константа");
  case nkVariable:
    return Texts.translate("TCompletion", "переменная");
  case nkOperatorWord:
    return Texts.translate("TCompletion", "операция");
  }
  return QString();
}

// The font styles of the drawing: functions bold italic, names italic, operator words plain.
static QFont NameFont(const QString &Family, const TNameRow &Row) {
  QFont Font(Family);
  Font.setPixelSize(NamePixels);
  if (NamesInForce().SyntaxHighlight && Row.Kind != nkOperatorWord) {
    Font.setItalic(true);
    Font.setBold(TakesArguments(Row));
  }
  return Font;
}

// The kind column's grey: the palette's disabled text where it reads on the list's base
// (Fusion's #BEBEBE on white does not, 1.86:1), else moved toward the text colour until it does.
static QColor KindColor(const QPalette &Palette) {
  const TColor Base = ColorOf(Palette.color(QPalette::Base));
  const QColor Text = Palette.color(QPalette::Text);
  const QColor From = Palette.color(QPalette::Disabled, QPalette::Text);
  QColor Grey = From;
  for (int Step = 1; Step <= 10 && ContrastRatio(ColorOf(Grey), Base) < TextContrast; ++Step) {
    const float Weight = static_cast<float>(Step) / 10.0F;
    const auto Mix = [Weight](float A, float B) { return A + (B - A) * Weight; };
    Grey.setRgbF(Mix(From.redF(), Text.redF()), Mix(From.greenF(), Text.greenF()),
                 Mix(From.blueF(), Text.blueF()));
  }
  return Grey;
}

TCompletion::TCompletion(QLineEdit *Edit, QWidget *Form, const QString &NameFamily,
                         const std::unique_ptr<const TFormulaState> &State)
    : QObject(Edit), FEdit(Edit), FForm(Form), FState(State), FList(new QTreeWidget(Form)),
      FNameFamily(NameFamily), FNames(NamesInForce()) {
  FList->setObjectName(QStringLiteral("CompletionList"));
  const TDialogTranslator &Texts = TDialogTranslator::TextsOf(Form);
  FList->setAccessibleName(Texts.translate("TCompletion", "Подходящие имена"));
  FList->setColumnCount(2);
  FList->setHeaderLabels({Texts.translate("TCompletion", "Имя"),
                          Texts.translate("TCompletion", "Что это")}); // for screen readers
  FList->setHeaderHidden(true);
  FList->setRootIsDecorated(false);
  FList->setFocusPolicy(Qt::NoFocus);
  FList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FList->setSelectionMode(QAbstractItemView::SingleSelection);
  FList->hide();
  connect(FList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *Item) {
    Choose(FList->indexOfTopLevelItem(Item));
    Accept();
  });
  FForm->installEventFilter(this);
}

const QString &TCompletion::Text() const { return FState->Typed; }

void TCompletion::Changed(bool Edited) {
  if (Edited)
    Update(true);
}

void TCompletion::CaretMoved() { Update(false); }

bool TCompletion::IsOpen() const { return FList->isVisible(); }

int TCompletion::CurrentRow() const {
  return IsOpen() ? FList->indexOfTopLevelItem(FList->currentItem()) : -1;
}

bool TCompletion::FindName() {
  const QString &Text = this->Text();
  const qsizetype Caret = std::clamp<qsizetype>(FEdit->cursorPosition(), 0, Text.size());
  qsizetype Start = Caret;
  while (Start > 0 && IsNameChar(Text[Start - 1]))
    --Start;
  qsizetype End = Caret;
  while (End < Text.size() && IsNameChar(Text[End]))
    ++End;
  // "12", "1E5", "2.5E": a run that starts with a digit or follows a point is a number.
  if ((Start < End && Text[Start].isDigit()) || (Start > 0 && Text[Start - 1] == u'.'))
    return false;
  FStart = Start;
  FLength = End - Start;
  FPrefix = Text.mid(Start, Caret - Start);
  FAtEnd = Caret == End;
  return true;
}

void TCompletion::Open() {
  FExplicit = true;
  Update(true);
}

void TCompletion::Close() {
  FExplicit = false;
  FChosen = false;
  FList->hide();
}

// The list opens by itself only at the end of a name being typed, and not for a name that is
// already whole and alone (so that Enter after a typed variable still presses OK); Ctrl+Space
// opens it anywhere but in a number.
void TCompletion::Update(bool Typed) {
  if (FAccepting || (!Typed && !IsOpen()))
    return;
  const TNameScopeInForce Names(FNames);
  if (!FindName()) {
    Close();
    return;
  }
  std::vector<TNameRow> Rows = NamesStartingWith(FPrefix.toLatin1().toStdString());
  const bool Whole = Rows.size() == 1 &&
                     FPrefix.compare(QString::fromLatin1(Rows[0].Name), Qt::CaseInsensitive) == 0;
  if (Rows.empty() || (!FExplicit && (FPrefix.isEmpty() || !FAtEnd || Whole))) {
    Close();
    return;
  }
  if (!IsOpen() || Rows.size() != FRows.size() ||
      !std::equal(Rows.begin(), Rows.end(), FRows.begin(),
                  [](const TNameRow &A, const TNameRow &B) { return A.Name == B.Name; })) {
    FRows = std::move(Rows);
    Fill();
  }
  Place();
}

void TCompletion::Fill() {
  FList->clear();
  const QColor Grey = KindColor(FList->palette());
  const QFontMetrics KindMetrics(FList->font());
  const TDialogTranslator &Texts = TDialogTranslator::TextsOf(FForm);
  int NameWidth = 0;
  int KindWidth = 0;
  for (const TNameRow &Row : FRows) {
    const QString Name = ShownName(Row);
    const QString Kind = KindText(Row, Texts);
    const QFont Font = NameFont(FNameFamily, Row);
    auto *Item = new QTreeWidgetItem(FList, {Name, Kind});
    Item->setFont(0, Font);
    Item->setForeground(1, Grey);
    NameWidth = std::max(NameWidth, QFontMetrics(Font).horizontalAdvance(Name));
    KindWidth = std::max(KindWidth, KindMetrics.horizontalAdvance(Kind));
  }
  FList->setColumnWidth(0, NameWidth + 2 * CellMargin);
  FList->setColumnWidth(1, KindWidth + 2 * CellMargin);
  FChosen = false;
  Choose(WholeWordRow());
}

// Inside a word ("sqr|t"), the row of the whole word, as Accept replaces the whole word.
int TCompletion::WholeWordRow() const {
  const QString Word = Text().mid(FStart, FLength);
  for (size_t I = 0; I < FRows.size(); ++I)
    if (Word.compare(QString::fromLatin1(FRows[I].Name), Qt::CaseInsensitive) == 0)
      return static_cast<int>(I);
  return 0;
}

// Above the edit, from the caret on, inside the form.
void TCompletion::Place() {
  const QPoint EditTop = FEdit->mapTo(FForm, QPoint(0, 0));
  const int Frame = 2 * FList->frameWidth();
  const int Shown = std::min<int>(VisibleRows, static_cast<int>(FRows.size()));
  const int Height = std::clamp(Shown * FList->sizeHintForRow(0) + Frame, 0, EditTop.y());
  int Width = Frame + FList->columnWidth(0) + FList->columnWidth(1);
  if (static_cast<int>(FRows.size()) > Shown)
    Width += FList->verticalScrollBar()->sizeHint().width();
  Width = std::min(Width, FForm->width());
  const int Caret = FEdit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
  const int Left = std::clamp(EditTop.x() + Caret, 0, FForm->width() - Width);
  FList->setGeometry(Left, EditTop.y() - Height, Width, Height);
  FList->raise();
  FList->show();
}

void TCompletion::Choose(int Row) {
  if (Row >= 0 && Row < FList->topLevelItemCount())
    FList->setCurrentItem(FList->topLevelItem(Row));
}

void TCompletion::Move(int Row) {
  Choose(Row);
  FChosen = true;
}

// The typed name's case is kept: "sq" becomes "sqrt", "SQ" "SQRT"; with nothing typed, the
// case of the last letter before it, lower case in a text without letters.
static bool WantsLowerCase(const QString &Text, qsizetype Start, const QString &Prefix) {
  if (std::any_of(Prefix.begin(), Prefix.end(), IsLowerLatin))
    return true;
  if (std::any_of(Prefix.begin(), Prefix.end(), IsUpperLatin))
    return false;
  for (qsizetype I = Start; I > 0; --I) {
    if (IsLowerLatin(Text[I - 1]))
      return true;
    if (IsUpperLatin(Text[I - 1]))
      return false;
  }
  return true;
}

void TCompletion::Accept() {
  const int Row = CurrentRow();
  if (Row < 0 || Row >= static_cast<int>(FRows.size())) {
    Close();
    return;
  }
  const TNameRow Name = FRows[static_cast<size_t>(Row)];
  Close();
  const QString Text = this->Text(); // a copy: the insert below makes the next state
  QString Insert = QString::fromLatin1(Name.Name);
  if (WantsLowerCase(Text, FStart, FPrefix))
    Insert = Insert.toLower();
  const qsizetype End = FStart + FLength;
  const bool OpenFollows = End < Text.size() && Text[End] == u'(';
  if (TakesArguments(Name) && !OpenFollows)
    Insert += u'(';
  if (Text.size() - FLength + Insert.size() > FEdit->maxLength()) {
    MessageBeep(0); // half a name would be a new fault
    return;
  }
  FAccepting = true;
  FEdit->setSelection(static_cast<int>(FStart), static_cast<int>(FLength)); // within maxLength
  FEdit->insert(Insert);
  if (TakesArguments(Name) && OpenFollows)
    FEdit->setCursorPosition(static_cast<int>(FStart + Insert.size() + 1));
  FAccepting = false;
}

bool TCompletion::HandleKey(QKeyEvent *Key) {
  const bool Plain = (Key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (Key->key() == Qt::Key_Space && Key->modifiers() == Qt::ControlModifier) {
    Open();
    return true;
  }
  if (!IsOpen() || !Plain)
    return false;
  const int Last = static_cast<int>(FRows.size()) - 1;
  switch (Key->key()) {
  case Qt::Key_Up:
    Move(std::max(CurrentRow() - 1, 0));
    return true;
  case Qt::Key_Down:
    Move(std::min(CurrentRow() + 1, Last));
    return true;
  case Qt::Key_PageUp:
    Move(std::max(CurrentRow() - VisibleRows, 0));
    return true;
  case Qt::Key_PageDown:
    Move(std::min(CurrentRow() + VisibleRows, Last));
    return true;
  case Qt::Key_Return:
  case Qt::Key_Enter:
    if (!FExplicit && !FChosen)
      return false; // the default button's
    Accept();
    return true;
  case Qt::Key_Tab:
    Accept();
    return true;
  case Qt::Key_Escape:
    Close();
    return true;
  default:
    return false;
  }
}

bool TCompletion::EditEvent(QEvent *Event) {
  if (Event->type() == QEvent::KeyPress)
    return HandleKey(static_cast<QKeyEvent *>(Event));
  if (Event->type() == QEvent::FocusOut)
    Close();
  return false;
}

bool TCompletion::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == FForm && Event->type() == QEvent::Resize && IsOpen())
    Place();
  return QObject::eventFilter(Watched, Event);
}

} // namespace zelmora
