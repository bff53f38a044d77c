// The formula dialog: EditFormula and TFmlForm with its translate-and-draw pipeline.
#include "dialog/FmlUnit.h"

#include "ui_FmlUnit.h"

#include "dialog/About.h"
#include "dialog/Resources.h"
#include "language/ConfigFile.h"
#include "language/FuncOper.h"
#include "language/ITParser.h"
#include "language/ItpUtils.h"
#include "language/MarkerOffset.h"
#include "platform/Canvas.h"
#include "platform/RunTime.h"
#include "platform/qt/Application.h"
#include "platform/qt/CodePage.h"
#include "platform/qt/FormLook.h"
#include "platform/qt/Help.h"
#include "platform/qt/Hints.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/SystemMenu.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QValidator>

#include <algorithm>
#include <cstring>
#include <optional>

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

namespace {

/// Runs a cleanup when the scope is left, an exception included.
template <typename F> class TScopeExit {
public:
  explicit TScopeExit(F Fn) : FFn(std::move(Fn)) {}
  ~TScopeExit() { FFn(); }
  TScopeExit(const TScopeExit &) = delete;
  TScopeExit &operator=(const TScopeExit &) = delete;

private:
  F FFn;
};

} // namespace

static constexpr int32_t MinPaintBoxSize = 40;
static constexpr int32_t TreeMargin = 4;
static constexpr uint16_t VK_F1 = 112;
static constexpr char16_t Bar = u'|';

static TColor ColorOf(const QColor &Color) {
  return static_cast<TColor>(Color.red()) | static_cast<TColor>(Color.green()) << 8 |
         static_cast<TColor>(Color.blue()) << 16;
}

// The classic virtual key code of a function key; 0 for every other key.
static uint16_t VirtualKeyOf(int Key) {
  if (Key >= Qt::Key_F1 && Key <= Qt::Key_F24)
    return static_cast<uint16_t>(VK_F1 + (Key - Qt::Key_F1));
  return 0;
}

TFmlForm::TFmlForm(QWidget *Owner) : QDialog(Owner), FUi(std::make_unique<Ui::FmlForm>()) {
  // The form from its resource, with what a .ui file cannot say: fonts in pixels, colours.
  FUi->setupUi(this);
  InitDialogResources();
  setWindowIcon(QIcon(QStringLiteral(":/icons/Zelmora.xpm")));
  SetPixelFont(this, 10);
  SetPixelFont(FUi->FormulaEdit, 13);
  SetPixelFont(FUi->OkBtn, 11);
  SetPixelFont(FUi->CancelBtn, 10);
  SetPixelFont(FUi->StatusLine, 10);
  SetPixelFont(FUi->FormulaPaintBox, 21);
  FillBackground(this, QPalette::Base);
  FillBackground(FUi->FmlScrollBox->viewport(), QPalette::Base);
  FillBackground(FUi->BottomPanel, QPalette::Button);
  FillBackground(FUi->Shape1, QPalette::Base);
  FBarGuard = new TBarGuard(FUi->FormulaEdit);
  FUi->FormulaEdit->setValidator(FBarGuard);
  for (QWidget *Child : findChildren<QWidget *>())
    Child->installEventFilter(this);
  installEventFilter(this);
  connect(FUi->FormulaEdit, &QLineEdit::textChanged, this, [this] {
    FBarGuard->Allowed = FUi->FormulaEdit->text().count(QChar(Bar));
    try {
      FormulaEditChange();
    } catch (const std::exception &Error) {
      ShowException(this, Error);
    }
  });
  FormCreate();

  FCanvas = std::make_unique<TQtCanvas>(QFont());
  std::strncpy(FHelpFileName, "ZELMORA.HLP", sizeof FHelpFileName - 1);
}

TFmlForm::~TFmlForm() { FRoot.Done(); }

void TFmlForm::SetFormula(std::string_view Text, int32_t MaxLen) {
  const QString Formula = FromCodePage(Text);
  FBarGuard->Allowed = Formula.count(QChar(Bar));
  FUi->FormulaEdit->setMaxLength(std::clamp(MaxLen, 0, 255));
  FUi->FormulaEdit->setText(Formula);
  FUi->FormulaEdit->setCursorPosition(0); // show the formula from its start
}

std::string TFmlForm::Formula() const { return ToCodePage(FUi->FormulaEdit->text()); }

void TFmlForm::FormCreate() {
  FSystemMenu = new TSystemMenu(this, [this](uint32_t Command) { WMSysCommand(Command); });
  FSystemMenu->Append(MF_SEPARATOR, 0, QString());
  FSystemMenu->Append(MF_STRING, 1, QStringLiteral("О программе..."));
  FSystemMenu->Append(MF_STRING, 2, QStringLiteral("Справка"));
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

void TFmlForm::FormulaEditChange() {
  TExprParser Parser;
  const TScopeExit Finalise([&Parser] { Parser.Done(); });
  const std::string Text = Formula();
  Parser.Scan(Text);
  if (!Parser.IsFatal())
    Parser.Translate();
  if (Parser.IsFatal()) {
    FUi->OkBtn->setEnabled(false);
  } else {
    const bool Hourglass = FFirstBuild;
    if (Hourglass)
      SetScreenCursor(crHourGlass);
    const TScopeExit Restore([this, Hourglass] {
      if (Hourglass) {
        FFirstBuild = false;
        SetScreenCursor(crDefault);
      }
    });
    FRoot.Reset();
    FRoot.Canvas = FCanvas.get();
    Parser.BuildTree(&FRoot);
    FRoot.MoveBy(TreeMargin, TreeMargin);
    int32_t Right = 0;
    int32_t Bottom = 0;
    FRoot.GetExtent(Right, Bottom);
    Right = Max(Right, MinPaintBoxSize);
    Bottom = Max(Bottom, MinPaintBoxSize);
    QWidget *Box = FUi->FormulaPaintBox;
    if (Box->width() == Right && Box->height() == Bottom)
      Box->update();
    else
      Box->resize(Right, Bottom); // the scroll box places it and repaints
    FUi->OkBtn->setEnabled(Parser.Status == stOk && FRoot.Count != 0);
  }
  const std::string_view Message = Parser.StatusMessage();
  FUi->StatusLine->setText(FromCodePage(Message));
  FUi->StatusLine->adjustSize();
  SetStatusHint(Parser.ErrorPos);
}

void TFmlForm::SetStatusHint(uint8_t ErrorPos) {
  if (ErrorPos == 0) {
    SetHint(FUi->StatusLine, QString());
    return;
  }
  const QString Typed = FUi->FormulaEdit->text();
  auto Offset = static_cast<qsizetype>(MarkerOffset(ToCodePage(Typed), ErrorPos));
  if (Offset > 0 && Offset < Typed.size() && Typed[Offset - 1].isHighSurrogate())
    ++Offset; // keep a character outside the code page whole
  SetHint(FUi->StatusLine,
          Typed.left(Offset) + QChar(HintMarker) + Typed.mid(Offset, 255) + QChar(Bar));
}

void TFmlForm::FormulaPaintBoxPaint() {
  if (FFirstPaint) {
    FFirstPaint = false;
    FormulaEditChange();
  }
  if (FRoot.Count == 0)
    return;
  FCanvas->SetPenColor(clBlack);
  FRoot.Draw();
  int32_t Right = 0;
  int32_t Bottom = 0;
  FRoot.GetExtent(Right, Bottom);
  FCanvas->SetBrushStyle(bsClear);
  FCanvas->SetPenColor(clRed);
  FCanvas->Rectangle(FRoot.X, FRoot.Y, Right, Bottom);
}

// The platform's part of a paint: the canvas gets the paint box's font and colour, then
// the handler draws.
void TFmlForm::PaintFormula() {
  QWidget *Box = FUi->FormulaPaintBox;
  QPainter Painter(Box);
  FCanvas->SetPainter(&Painter);
  FCanvas->SetFont(Box->font());
  FCanvas->SetFontStyle(0);
  FCanvas->SetFontColor(clBlack);
  FCanvas->SetBrushColor(ColorOf(Box->palette().color(QPalette::Window)));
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
                     const TShowModal &ShowModal) {
  // A host without a Qt application gets one for this call.
  static int Argc = 1;
  static char Program[] = "zelmora";
  static char *Argv[] = {Program, nullptr};
  std::optional<QApplication> OwnApplication;
  if (!QCoreApplication::instance()) {
    OwnApplication.emplace(Argc, Argv);
    LoadToolkitTranslation("ru"); // the edit's own menu in the dialog's language
  } else if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
    return false; // a console application cannot show widgets

  // Placed before LoadNameTables, so that tables half made by an exception are freed too.
  const TScopeExit FreeTables([] { FreeNameTables(); });
  const std::string Folder = ExecutableDir();
  LoadNameTables(Folder.empty() ? std::string() : Folder + "formula.cfg");
  RegisterVariables(Names);

  const auto Form = std::make_unique<TFmlForm>();
  Form->SetFormula(S.View(), MaxLen);
  const bool Ok = ShowModal(*Form) == mrOk;
  if (Ok) {
    std::string Text = Form->Formula();
    Text.resize(std::min<size_t>(Text.size(), 255));
    Text.resize(std::min<size_t>(Text.size(), static_cast<size_t>(std::clamp(MaxLen, 0, 255))));
    S.Assign(Text);
  }
  return Ok;
}

bool EditFormula(TFormulaString &S, int32_t MaxLen, std::string_view Names) {
  return EditFormulaWith(S, MaxLen, Names, [](TFmlForm &Form) {
    return Form.exec() == QDialog::Accepted ? mrOk : mrCancel;
  });
}

bool EditFormula(std::string &S, int32_t MaxLen, std::string_view Names) {
  TFormulaString Buffer(S);
  if (!EditFormula(Buffer, MaxLen, Names))
    return false;
  S = Buffer.Str();
  return true;
}

} // namespace zelmora
