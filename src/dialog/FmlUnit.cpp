// The formula form TFmlForm with its translate-and-draw pipeline.
#include "dialog/FmlUnit.h"

#include "BarRule.h"
#include "Completion.h"
#include "DialogLanguage.h"
#include "FormAccessibility.h"
#include "FormulaCopy.h"
#include "FormulaLink.h"
#include "FormulaState.h"
#include "LengthGuard.h"
#include "Notice.h"
#include "PasteFilter.h"
#include "StatusLine.h"
#include "ui_FmlUnit.h"

#include "dialog/About.h"
#include "dialog/Resources.h"
#include "language/FuncOper.h"
#include "language/ItpUtils.h"
#include "platform/Canvas.h"
#include "platform/qt/Application.h"
#include "platform/qt/CodePage.h"
#include "platform/qt/DialogTranslator.h"
#include "platform/qt/FormLook.h"
#include "platform/qt/Help.h"
#include "platform/qt/Hints.h"
#include "platform/qt/PaintBoxColors.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/SystemMenu.h"

#include <QAction>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <utility>

namespace zelmora {

static constexpr int32_t MinPaintBoxSize = 40;
// The red frame runs this far outside the formula's box, so that it covers no stroke of it.
static constexpr int32_t FrameGap = 1;
static constexpr uint16_t VK_F1 = 112;
// The edit, both buttons and the status line's first words ("Unknown identifier") fit; the
// completion list has some rows above the edit.
static constexpr QSize MinimumFormSize(300, 150);

// The classic virtual key code of a function key; 0 for every other key.
static uint16_t VirtualKeyOf(int Key) {
  if (Key >= Qt::Key_F1 && Key <= Qt::Key_F24)
    return static_cast<uint16_t>(VK_F1 + (Key - Qt::Key_F1));
  return 0;
}

TFmlForm::TFmlForm(QWidget *Owner, TLanguage Language)
    : QDialog(Owner), FNames(NamesInForce()), FUi(std::make_unique<Ui::FmlForm>()),
      FCanvas(std::make_unique<TQtCanvas>(QFont())), FLayout(FCanvas.get()),
      FPreview(FCanvas.get()), FLanguage(Language) {
  // The form from its resource in its language, with what a .ui file cannot say: fonts in
  // pixels, colours. The translator first: every part the form makes finds it.
  InitDialogResources();
  FTexts = new TDialogTranslator(this, TranslationFileOf(Language));
  FUi->setupUi(this);
  FTexts->TranslateForm(this, "FmlForm");
  setWindowIcon(QIcon(QStringLiteral(":/icons/Zelmora.xpm")));
  SetPixelFont(this, 10);
  SetPixelFont(FUi->FormulaEdit, 13);
  SetPixelFont(FUi->OkBtn, 11);
  SetPixelFont(FUi->CancelBtn, 10);
  SetPixelFont(FUi->StatusLine, 10);
  FUi->FormulaPaintBox->setFont(PaintBoxFont());
  FillBackgrounds();
  FStatusLine = std::make_unique<TStatusLine>(FUi->StatusLine);
  DescribeFormControls(*FUi, *FTexts);
  FBarGuard = new TBarGuard(FUi->FormulaEdit);
  FLengthGuard = new TLengthGuard(FUi->FormulaEdit, *FBarGuard);
  FUi->FormulaEdit->setValidator(FLengthGuard);
  // The empty edit's, until its first change.
  FState = MakeFormulaState(QString(), FCapacity, *FTexts);
  // Key preview: the form sees every child's events first; the edit's go through one route.
  for (QWidget *Child : findChildren<QWidget *>())
    Child->installEventFilter(this);
  installEventFilter(this);
  FormCreate();
  FLink = std::make_unique<TFormulaLink>(FUi->FormulaEdit, FUi->FmlScrollBox, FUi->FormulaPaintBox,
                                         FLayout, FPreview, FState);
  AddEditHelp();
  QLineEdit *Edit = FUi->FormulaEdit;
  connect(Edit, &QLineEdit::textEdited, this, [this] { FEdited = true; }); // before textChanged
  connect(Edit, &QLineEdit::textChanged, this, &TFmlForm::EditTextChanged);
  connect(Edit, &QLineEdit::cursorPositionChanged, this, [this] {
    FLink->CaretMoved();
    FCompletion->CaretMoved();
  });

  std::strncpy(FHelpFileName, "ZELMORA.HLP", sizeof FHelpFileName - 1);
}

// The children outlive the form's own fields and the parts the edit owns: no event of theirs may
// reach the form while they are destroyed.
TFmlForm::~TFmlForm() {
  for (QWidget *Child : findChildren<QWidget *>())
    Child->removeEventFilter(this);
}

// The backgrounds are copies of palette colours: run again when the palette changes, so that a
// scheme switched while the form is open reaches the paint box, and its ink with it. Setting
// the colours a second time changes nothing and sends no event.
void TFmlForm::FillBackgrounds() {
  FillBackground(this, QPalette::Base);
  FillBackground(FUi->FmlScrollBox->viewport(), QPalette::Base);
  FillBackground(FUi->BottomPanel, QPalette::Button);
  FillBackground(FUi->Shape1, QPalette::Base);
}

void TFmlForm::AddEditHelp() {
  QLineEdit *Edit = FUi->FormulaEdit;
  FPaste = new TPasteFilter(Edit, *FLengthGuard, [this](const QString &Text) { ShowNotice(Text); });
  FCompletion = new TCompletion(Edit, this, FUi->FormulaPaintBox->font().family(), FState);
  Edit->setPlaceholderText(FTexts->translate("TFmlForm", "Введите формулу, например sin(x)/2"));
  setMinimumSize(MinimumFormSize);
  // The focused OK gets a frame in the highlight colour; the unfocused keeps the style's look.
  FUi->OkBtn->setStyleSheet(QStringLiteral(
      "QPushButton:focus { border: 2px solid palette(highlight); border-radius: 3px; "
      "background: palette(button); padding: 2px; }"));
}

// Made at the first notice, so that screen readers find no empty alert in a form without one.
void TFmlForm::ShowNotice(const QString &Text) {
  if (FNotice == nullptr)
    FNotice = new TNotice(this, FUi->BottomPanel);
  FNotice->Show(Text);
}

void TFmlForm::SetBindings(const TBindings *Bindings) {
  FBindings = Bindings;
  if (Bindings != nullptr)
    FUi->OkBtn->setAccessibleDescription(
        FTexts->translate("TFmlForm", "Принять формулу; доступна, пока в формуле нет ошибок и "
                                      "программа может её вычислить"));
}

void TFmlForm::SetFormula(std::string_view Text, int32_t MaxLen) {
  const QString Formula = FromCodePage(Text.substr(0, MaxTextLength));
  FBarGuard->Accepted(Formula);
  FLengthGuard->Accepted(Text.substr(0, MaxTextLength));
  FCapacity = std::clamp<int32_t>(MaxLen, 0, MaxTextLength);
  // Cut to the capacity, a caller's text would change its meaning without a word: it is shown
  // whole, and the pipeline keeps OK disabled while it does not fit.
  FUi->FormulaEdit->setMaxLength(MaxTextLength);
  FUi->FormulaEdit->setText(Formula);
  FitEditLimit();
  // All selected, so that typing replaces it, with the caret at the start, so that the formula
  // shows from its start.
  FUi->FormulaEdit->setSelection(static_cast<int>(Formula.size()),
                                 -static_cast<int>(Formula.size()));
}

// Within the capacity the edit's own limit cuts what is typed or pasted, as ever. A caller's
// text over it is shown whole, and the limit follows the text down as it is shortened, so that
// nothing can lengthen it again, an undo included. Setting the limit resets the edit's undo and
// caret, so it is set only when it changes (never while the text fits) and the caret is kept.
void TFmlForm::FitEditLimit() {
  QLineEdit *Edit = FUi->FormulaEdit;
  const int Limit = std::max<int>(FCapacity, static_cast<int>(FState->Typed.size()));
  if (Edit->maxLength() != Limit) {
    const int Caret = Edit->cursorPosition();
    Edit->setMaxLength(Limit);
    Edit->setCursorPosition(Caret);
  }
}

std::string TFmlForm::Formula() const { return FState->Bytes; }

void TFmlForm::FormCreate() {
  FSystemMenu = new TSystemMenu(this, [this](uint32_t Command) { WMSysCommand(Command); });
  FSystemMenu->Append(MF_SEPARATOR, 0, QString());
  FSystemMenu->Append(MF_STRING, 1, FTexts->translate("TFmlForm", "&О программе..."));
  FSystemMenu->Append(MF_STRING, 2, FTexts->translate("TFmlForm", "&Справка"));
  // F1 is the form's key (FormKeyDown); in the menu it is shown, and works while the menu is.
  QAction *Help = FSystemMenu->Items().back();
  Help->setShortcut(QKeySequence(Qt::Key_F1));
  Help->setShortcutContext(Qt::WidgetShortcut);
  Help->setShortcutVisibleInContextMenu(true);
  FCopy = new TFormulaCopy(this, *FSystemMenu, *FCanvas, FLayout,
                           [this](const QString &Text) { ShowNotice(Text); });
}

void TFmlForm::WMSysCommand(uint32_t Command) {
  if (Command == 1) {
    const auto Box = std::make_unique<TAboutBox>(this);
    Box->exec();
  } else if (Command == 2) {
    ShowHelp();
  }
}

void TFmlForm::ShowHelp() {
  WinHelp(this, FindHelpFile(FHelpFileName, FLanguage), HELP_CONTEXT, HelpContext);
}

void TFmlForm::FormKeyDown(uint16_t &Key, Qt::KeyboardModifiers Shift) {
  if (Key == VK_F1 && !(Shift & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier))) {
    ShowHelp();
    Key = 0;
  }
}

void TFmlForm::FormClose() { WinHelp(this, FindHelpFile(FHelpFileName, FLanguage), HELP_QUIT, 0); }

void TFmlForm::done(int Result) {
  FormClose();
  QDialog::done(Result);
}

void TFmlForm::FormulaEditKeyPress(QChar &Key) { RefuseBarKey(Key); }

void TFmlForm::BottomPanelResize() {
  QLineEdit *Edit = FUi->FormulaEdit;
  Edit->resize(FUi->BottomPanel->width() - Edit->x(), Edit->height());
}

namespace {

/// The hourglass of the first build: shown for the scope while \p FirstBuild is set, and then
/// taken away with the flag cleared, also when an exception leaves the build (steps 6, 12).
class TFirstBuildCursor {
public:
  explicit TFirstBuildCursor(bool &FirstBuild) : FFirstBuild(FirstBuild), FShown(FirstBuild) {
    if (FShown)
      SetScreenCursor(crHourGlass);
  }
  TFirstBuildCursor(const TFirstBuildCursor &) = delete;
  TFirstBuildCursor &operator=(const TFirstBuildCursor &) = delete;
  ~TFirstBuildCursor() {
    if (FShown) {
      FFirstBuild = false;
      SetScreenCursor(crDefault);
    }
  }

private:
  bool &FFirstBuild;
  const bool FShown;
};

} // namespace

void TFmlForm::EditTextChanged() {
  const TNameScopeInForce Names(FNames);
  const bool Edited = std::exchange(FEdited, false);
  try {
    FormulaEditChange();
  } catch (const std::exception &Error) {
    ShowException(this, Error);
  }
  FBarGuard->Accepted(FState->Typed);
  FLengthGuard->Accepted(FState->Bytes);
  FitEditLimit();
  FCompletion->Changed(Edited);
}

void TFmlForm::FormulaEditChange() {
  // Steps 1 and 2: the text read and converted once, and translated, into the state that the
  // form's parts read; its translator object is finalised with it, on every way out.
  FState = MakeFormulaState(FUi->FormulaEdit->text(), FCapacity, *FTexts, FBindings);
  const TFormulaState &State = *FState;
  const TExprParser &Parser = State.Parser;
  if (Parser.IsFatal()) {
    FUi->OkBtn->setEnabled(false);
    // An unfinished text is drawn completed; any other keeps the picture it has.
    if (State.Completion) {
      FPreview.Build(*State.Completion);
      FPreview.PlaceAtMargin();
      FitPaintBox(FPreview);
    } else if (FPreview.Root().Count != 0) {
      FPreview.Clear();
      FitPaintBox(FLayout);
    }
  } else {
    const TFirstBuildCursor Hourglass(FFirstBuild);
    FPreview.Clear();
    FLayout.Build(Parser, State.Tokens);
    FLayout.PlaceAtMargin();
    FCopy->Built(State);
    FitPaintBox(FLayout);
    FUi->OkBtn->setEnabled(Parser.Status == stOk && FLayout.Root().Count != 0);
  }
  // A caller's text over its capacity is drawn, but cannot be taken back until it fits; with
  // the host's bindings, neither can one that does not compile against them.
  if (State.TooLong || State.CompileError)
    FUi->OkBtn->setEnabled(false);
  FStatusLine->Show(State.Message(), StatusHint());
  FCopy->Changed(State);
  FLink->Translated();
  DescribeFormula(*FUi, Drawn().Root(), State, FLanguage, *FTexts);
}

const TFormulaLayout &TFmlForm::Drawn() const { return FLink->Drawn(); }

// Steps 10 and 11 for the tree drawn now: the box as large as it and its frame, at least 40
// by 40.
void TFmlForm::FitPaintBox(const TFormulaLayout &Layout) {
  FExtent = Layout.Extent();
  const int32_t Right = Max(FExtent.Right + FrameGap, MinPaintBoxSize);
  const int32_t Bottom = Max(FExtent.Bottom + FrameGap, MinPaintBoxSize);
  QWidget *Box = FUi->FormulaPaintBox;
  if (Box->width() == Right && Box->height() == Bottom)
    Box->update();
  else
    Box->resize(Right, Bottom); // the scroll box places it and repaints
}

QString TFmlForm::StatusHint() const {
  const TFormulaFault *Fault = FState->Fault();
  if (Fault == nullptr || !Fault->MarkerAt)
    return QString();
  const QString &Typed = FState->Typed;
  const qsizetype Offset = *Fault->MarkerAt;
  const QString Help =
      Fault->HintLine.isEmpty() ? QString() : QChar(HintLineBreak) + Fault->HintLine;
  return Typed.left(Offset) + QChar(HintMarker) + Typed.mid(Offset, MaxTextLength) + Help +
         QChar(Bar);
}

void TFmlForm::FormulaPaintBoxPaint() {
  if (FFirstPaint) {
    FFirstPaint = false;
    FormulaEditChange();
  }
  const TElement &Root = Drawn().Root();
  if (Root.Count == 0)
    return;
  // The frame first, outside the formula's box: a parenthesis' end that reaches past the box
  // is drawn over it, never under it.
  FCanvas->SetBrushStyle(bsClear);
  FCanvas->SetPenColor(PaintBoxColorsOf(FUi->FormulaPaintBox->palette()).Frame);
  FCanvas->Rectangle(Root.X - FrameGap, Root.Y - FrameGap, FExtent.Right + FrameGap,
                     FExtent.Bottom + FrameGap);
  FLink->Draw(*FCanvas); // in the ink (dimmed for an earlier text), with the link's marks
}

// The platform's part of a paint: the canvas gets the paint box's font and colours, and strokes
// as heavy in device pixels as the screen is dense; then the handler draws.
void TFmlForm::PaintFormula() {
  const TNameScopeInForce Names(FNames);
  QWidget *Box = FUi->FormulaPaintBox;
  const TPaintBoxColors Colors = PaintBoxColorsOf(Box->palette());
  QPainter Painter(Box);
  FCanvas->SetStrokeWidth(StrokeWidthFor(Box->devicePixelRatioF()));
  FCanvas->SetPainter(&Painter);
  FCanvas->SetFont(Box->font());
  FCanvas->SetFontStyle(0);
  FCanvas->SetFontColor(Colors.Ink);
  FCanvas->SetBrushColor(Colors.Background);
  try {
    FormulaPaintBoxPaint();
  } catch (const std::exception &Error) {
    ShowException(this, Error);
  }
  FCanvas->SetPainter(nullptr);
}

bool TFmlForm::FilterKeyPress(QObject *Watched, QKeyEvent *Event) {
  uint16_t Key = VirtualKeyOf(Event->key());
  if (Key != 0) {
    FormKeyDown(Key, Event->modifiers());
    if (Key == 0)
      return true;
  }
  if (Event->key() == Qt::Key_F3 &&
      (Event->modifiers() == Qt::NoModifier || Event->modifiers() == Qt::ShiftModifier) &&
      FLink->GoToFault(Event->modifiers() == Qt::NoModifier))
    return true;
  // Redo is Ctrl+Shift+Z in the edit on every platform; Ctrl+Y too, as people know it.
  if (Watched == FUi->FormulaEdit && Event->key() == Qt::Key_Y &&
      Event->modifiers() == Qt::ControlModifier) {
    FUi->FormulaEdit->redo();
    return true;
  }
  if (Watched == FUi->FormulaEdit && !Event->text().isEmpty()) {
    QChar Char = Event->text().contains(QChar(Bar)) ? QChar(Bar) : Event->text().front();
    FormulaEditKeyPress(Char);
    if (Char.isNull())
      return true;
  }
  return false;
}

bool TFmlForm::RouteEditEvent(QEvent *Event) {
  // The form's filter is on the edit before its parts are made (a part made as the edit's
  // child is an event of the edit already): until they all are, the edit's events are its own.
  if (!FLink || FCompletion == nullptr || FPaste == nullptr)
    return false;
  if (Event->type() == QEvent::Paint)
    return FLink->EditPaint(Event);
  if (FCompletion->EditEvent(Event) || FPaste->EditEvent(Event))
    return true;
  return Event->type() == QEvent::KeyPress &&
         FilterKeyPress(FUi->FormulaEdit, static_cast<QKeyEvent *>(Event));
}

bool TFmlForm::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == FUi->FormulaEdit)
    return RouteEditEvent(Event) || QDialog::eventFilter(Watched, Event);
  switch (Event->type()) {
  case QEvent::KeyPress:
    return FilterKeyPress(Watched, static_cast<QKeyEvent *>(Event));
  case QEvent::Paint:
    if (Watched == FUi->FormulaPaintBox) {
      PaintFormula();
      return true;
    }
    break;
  case QEvent::PaletteChange:
    if (Watched == this)
      FillBackgrounds();
    break;
  case QEvent::Resize:
    if (Watched == FUi->BottomPanel) {
      // The bevel is aligned to the panel's bottom; the edit follows the handler.
      FUi->Bevel1->resize(FUi->BottomPanel->width(), FUi->Bevel1->height());
      BottomPanelResize();
      FStatusLine->Fit();
    }
    break;
  default:
    break;
  }
  return QDialog::eventFilter(Watched, Event);
}

} // namespace zelmora
