// The formula dialog: EditFormula and TFmlForm with its translate-and-draw pipeline.
#include "dialog/FmlUnit.h"

#include "FaultHint.h"
#include "FormAccessibility.h"
#include "FormulaCopy.h"
#include "ui_FmlUnit.h"

#include "FormulaLink.h"

#include "dialog/About.h"
#include "dialog/Resources.h"
#include "language/ConfigFile.h"
#include "language/FaultHelp.h"
#include "language/ITParser.h"
#include "language/ItpUtils.h"
#include "language/MarkerOffset.h"
#include "language/NameTablesScope.h"
#include "language/TokenMap.h"
#include "language/Translation.h"
#include "platform/Canvas.h"
#include "platform/qt/Application.h"
#include "platform/qt/CodePage.h"
#include "platform/qt/FormLook.h"
#include "platform/qt/Help.h"
#include "platform/qt/Hints.h"
#include "platform/qt/PaintBoxColors.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/SystemMenu.h"
#include "platform/qt/WidgetPlatform.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QValidator>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace zelmora {

/// Refuses, with a beep, an edit that adds a "|": what a paste or a drop would bring in
/// (a typed "|" never gets this far). Bars that the text already held may stay.
class TBarGuard : public QValidator {
public:
  using QValidator::QValidator;
  qsizetype Allowed = 0; ///< The bars of the text last accepted.

  State validate(QString &Input, int & /*Pos*/) const override {
    if (Input.count(QChar(u'|')) <= Allowed)
      return Acceptable;
    MessageBeep(0);
    return Invalid;
  }
};

static constexpr int32_t MinPaintBoxSize = 40;
static constexpr uint16_t VK_F1 = 112;
static constexpr char16_t Bar = u'|';

// The classic virtual key code of a function key; 0 for every other key.
static uint16_t VirtualKeyOf(int Key) {
  if (Key >= Qt::Key_F1 && Key <= Qt::Key_F24)
    return static_cast<uint16_t>(VK_F1 + (Key - Qt::Key_F1));
  return 0;
}

TFmlForm::TFmlForm(QWidget *Owner)
    : QDialog(Owner), FUi(std::make_unique<Ui::FmlForm>()),
      FCanvas(std::make_unique<TQtCanvas>(QFont())), FLayout(FCanvas.get()) {
  // The form from its resource, with what a .ui file cannot say: fonts in pixels, colours.
  FUi->setupUi(this);
  InitDialogResources();
  setWindowIcon(QIcon(QStringLiteral(":/icons/Zelmora.xpm")));
  SetPixelFont(this, 10);
  SetPixelFont(FUi->FormulaEdit, 13);
  SetPixelFont(FUi->OkBtn, 11);
  SetPixelFont(FUi->CancelBtn, 10);
  SetPixelFont(FUi->StatusLine, 10);
  FUi->FormulaPaintBox->setFont(PaintBoxFont());
  FillBackgrounds();
  DescribeFormControls(*FUi, FLayout.Root());
  FBarGuard = new TBarGuard(FUi->FormulaEdit);
  FUi->FormulaEdit->setValidator(FBarGuard);
  for (QWidget *Child : findChildren<QWidget *>())
    Child->installEventFilter(this);
  installEventFilter(this);
  AddEditHelp();
  connect(FUi->FormulaEdit, &QLineEdit::textChanged, this, [this] {
    FBarGuard->Allowed = FUi->FormulaEdit->text().count(QChar(Bar));
    FitEditLimit();
    try {
      FormulaEditChange();
    } catch (const std::exception &Error) {
      ShowException(this, Error);
    }
  });
  FormCreate();
  FLink = std::make_unique<TFormulaLink>(FUi->FormulaEdit, FUi->FmlScrollBox, FUi->FormulaPaintBox,
                                         FLayout);

  std::strncpy(FHelpFileName, "ZELMORA.HLP", sizeof FHelpFileName - 1);
}

TFmlForm::~TFmlForm() = default;

// The backgrounds are copies of palette colours: run again when the palette changes, so that a
// scheme switched while the form is open reaches the paint box, and its ink with it. Setting
// the colours a second time changes nothing and sends no event.
void TFmlForm::FillBackgrounds() {
  FillBackground(this, QPalette::Base);
  FillBackground(FUi->FmlScrollBox->viewport(), QPalette::Base);
  FillBackground(FUi->BottomPanel, QPalette::Button);
  FillBackground(FUi->Shape1, QPalette::Base);
}

void TFmlForm::SetFormula(std::string_view Text, int32_t MaxLen) {
  const QString Formula = FromCodePage(Text.substr(0, 255));
  FBarGuard->Allowed = Formula.count(QChar(Bar));
  FCapacity = std::clamp(MaxLen, 0, 255);
  // Cut to the capacity, a caller's text would change its meaning without a word: it is shown
  // whole, and the pipeline keeps OK disabled while it does not fit.
  FUi->FormulaEdit->setMaxLength(255);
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
  const int Limit = std::max<int>(FCapacity, static_cast<int>(Edit->text().size()));
  if (Edit->maxLength() != Limit) {
    const int Caret = Edit->cursorPosition();
    Edit->setMaxLength(Limit);
    Edit->setCursorPosition(Caret);
  }
}

std::string TFmlForm::Formula() const { return ToCodePage(FUi->FormulaEdit->text()); }

void TFmlForm::FormCreate() {
  FSystemMenu = new TSystemMenu(this, [this](uint32_t Command) { WMSysCommand(Command); });
  FSystemMenu->Append(MF_SEPARATOR, 0, QString());
  FSystemMenu->Append(MF_STRING, 1, QStringLiteral("О программе..."));
  FSystemMenu->Append(MF_STRING, 2, QStringLiteral("Справка"));
  FCopy = new TFormulaCopy(this, *FSystemMenu, *FCanvas, FLayout);
}

void TFmlForm::WMSysCommand(uint32_t Command) {
  if (Command == 1) {
    const auto Box = std::make_unique<TAboutBox>(this);
    Box->exec();
  } else if (Command == 2) {
    ShowHelp();
  }
}

void TFmlForm::ShowHelp() { WinHelp(this, FHelpFileName, HELP_CONTEXT, HelpContext); }

void TFmlForm::FormKeyDown(uint16_t &Key, Qt::KeyboardModifiers Shift) {
  if (Key == VK_F1 && !(Shift & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier))) {
    ShowHelp();
    Key = 0;
  }
}

void TFmlForm::FormClose() { WinHelp(this, FHelpFileName, HELP_QUIT, 0); }

void TFmlForm::done(int Result) {
  FormClose();
  QDialog::done(Result);
}

void TFmlForm::FormulaEditKeyPress(QChar &Key) {
  if (Key == QChar(Bar)) {
    MessageBeep(0);
    Key = QChar(u'\0');
  }
}

void TFmlForm::BottomPanelResize() {
  QLineEdit *Edit = FUi->FormulaEdit;
  Edit->resize(FUi->BottomPanel->width() - Edit->x(), Edit->height());
}

namespace {

/// Finalises the run's translator on every way out of the pipeline (step 15).
class TParserDone {
public:
  explicit TParserDone(TExprParser &Parser) : FParser(Parser) {}
  TParserDone(const TParserDone &) = delete;
  TParserDone &operator=(const TParserDone &) = delete;
  ~TParserDone() { FParser.Done(); }

private:
  TExprParser &FParser;
};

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

void TFmlForm::FormulaEditChange() {
  TExprParser Parser;
  const TParserDone Finalise(Parser);
  const std::string Text = Formula();
  TranslateFormula(Parser, Text);
  // One map of the tokens for the tree's spans and for the link's marks.
  const TTokenMap Tokens = Parser.IsFatal() ? TTokenMap() : TTokenMap(Parser);
  if (Parser.IsFatal()) {
    FUi->OkBtn->setEnabled(false);
  } else {
    const TFirstBuildCursor Hourglass(FFirstBuild);
    FLayout.Build(Parser, Tokens);
    FLayout.PlaceAtMargin();
    FCopy->Built(Text);
    FExtent = FLayout.Extent();
    const int32_t Right = Max(FExtent.Right, MinPaintBoxSize);
    const int32_t Bottom = Max(FExtent.Bottom, MinPaintBoxSize);
    QWidget *Box = FUi->FormulaPaintBox;
    if (Box->width() == Right && Box->height() == Bottom)
      Box->update();
    else
      Box->resize(Right, Bottom); // the scroll box places it and repaints
    FUi->OkBtn->setEnabled(Parser.Status == stOk && FLayout.Root().Count != 0);
  }
  // A caller's text over its capacity is drawn, but cannot be taken back until it fits.
  const bool TooLong = Text.size() > static_cast<size_t>(FCapacity);
  if (TooLong)
    FUi->OkBtn->setEnabled(false);
  const std::string_view Message = TooLong ? StatusMessageOf(stTooLong) : Parser.StatusMessage();
  FUi->StatusLine->setText(FromCodePage(Message));
  FUi->StatusLine->adjustSize();
  if (TooLong)
    SetMarkedHint(FCapacity, QString()); // after the last character that fits
  else
    SetStatusHint(Parser.ErrorPos, FaultHintLine(FaultHelpOf(Parser)));
  FLink->Translated(Parser, Tokens, TooLong ? std::optional<size_t>(FCapacity) : std::nullopt);
  DescribeFormula(*FUi, FLayout.Root(), Parser.IsFatal());
}

void TFmlForm::SetStatusHint(uint8_t ErrorPos, const QString &SecondLine) {
  if (ErrorPos == 0) {
    SetHint(FUi->StatusLine, QString());
    return;
  }
  SetMarkedHint(static_cast<qsizetype>(MarkerOffset(Formula(), ErrorPos)), SecondLine);
}

void TFmlForm::SetMarkedHint(qsizetype Offset, const QString &SecondLine) {
  const QString Typed = FUi->FormulaEdit->text();
  if (Offset > 0 && Offset < Typed.size() && Typed[Offset - 1].isHighSurrogate())
    ++Offset; // keep a character outside the code page whole
  const QString Help = SecondLine.isEmpty() ? QString() : QChar(HintLineBreak) + SecondLine;
  SetHint(FUi->StatusLine,
          Typed.left(Offset) + QChar(HintMarker) + Typed.mid(Offset, 255) + Help + QChar(Bar));
}

void TFmlForm::FormulaPaintBoxPaint() {
  if (FFirstPaint) {
    FFirstPaint = false;
    FormulaEditChange();
  }
  const TElement &Root = FLayout.Root();
  if (Root.Count == 0)
    return;
  FLink->Draw(*FCanvas); // in the ink (dimmed for an earlier text), with the link's marks
  FCanvas->SetBrushStyle(bsClear);
  FCanvas->SetPenColor(PaintBoxColorsOf(FUi->FormulaPaintBox->palette()).Frame);
  FCanvas->Rectangle(Root.X, Root.Y, FExtent.Right, FExtent.Bottom);
}

// The platform's part of a paint: the canvas gets the paint box's font and colours, and strokes
// as heavy in device pixels as the screen is dense; then the handler draws.
void TFmlForm::PaintFormula() {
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
  if (Event->key() == Qt::Key_F3 && Event->modifiers() == Qt::NoModifier && FLink->GoToFault())
    return true;
  if (Watched == FUi->FormulaEdit && !Event->text().isEmpty()) {
    QChar Char = Event->text().contains(QChar(Bar)) ? QChar(Bar) : Event->text().front();
    FormulaEditKeyPress(Char);
    if (Char.isNull())
      return true;
  }
  return false;
}

bool TFmlForm::eventFilter(QObject *Watched, QEvent *Event) {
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
    }
    break;
  default:
    break;
  }
  return QDialog::eventFilter(Watched, Event);
}

bool EditFormulaWith(TFormulaString &S, int32_t MaxLen, std::string_view Names,
                     const TShowModal &ShowModal, TTranslation *Translation) {
  // A host without a Qt application gets one for this call, on a platform known to start.
  const TWidgetPlatform Platform = FindWidgetPlatform();
  if (!Platform.Usable) {
    ReportNoDialog(Platform);
    return false;
  }
  std::optional<TWidgetApplication> OwnApplication;
  if (!Platform.Name.empty()) {
    OwnApplication.emplace(Platform, "zelmora");
    LoadToolkitTranslation("ru"); // the edit's own menu in the dialog's language
  }

  const TNameTablesScope Tables(DefaultConfigPath(), Names);

  const auto Form = std::make_unique<TFmlForm>();
  Form->SetFormula(S.View(), MaxLen);
  const bool Ok = ShowModal(*Form) == mrOk;
  if (Ok) {
    std::string Text = Form->Formula();
    Text.resize(std::min<size_t>(Text.size(), 255));
    Text.resize(std::min<size_t>(Text.size(), static_cast<size_t>(std::clamp(MaxLen, 0, 255))));
    S.Assign(Text);
    if (Translation != nullptr) // while the dialog's names are loaded
      *Translation = TranslationOf(S.View());
  }
  return Ok;
}

static int ExecModal(TFmlForm &Form) { return Form.exec() == QDialog::Accepted ? mrOk : mrCancel; }

bool EditFormula(TFormulaString &S, int32_t MaxLen, std::string_view Names) {
  return EditFormulaWith(S, MaxLen, Names, ExecModal);
}

bool EditFormula(std::string &S, int32_t MaxLen, std::string_view Names) {
  TFormulaString Buffer(S);
  if (!EditFormula(Buffer, MaxLen, Names))
    return false;
  S = Buffer.Str();
  return true;
}

bool EditFormula(std::string &S, int32_t MaxLen, std::string_view Names,
                 TTranslation &Translation) {
  TFormulaString Buffer(S);
  TTranslation Accepted;
  if (!EditFormulaWith(Buffer, MaxLen, Names, ExecModal, &Accepted))
    return false;
  S = Buffer.Str();
  Translation = std::move(Accepted);
  return true;
}

} // namespace zelmora
