// The renderer's paint box: the Qt application, the layout by the dialog's rules, painting.
#include "PaintBox.h"

#include "language/ITParser.h"
#include "platform/qt/FormLook.h"
#include "platform/qt/Picture.h"
#include "typeset/MarkedDraw.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace zelmora {

// Qt's notice that it made a runtime folder of its own says nothing about the picture, and a
// command-line tool's standard error is for the user's errors.
static QtMessageHandler QtHandler = nullptr;

static void FilterQtMessage(QtMsgType Type, const QMessageLogContext &Context,
                            const QString &Message) {
  if (Message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
    return;
  if (Type == QtFatalMsg) { // Qt would abort next: say why in one line, as bad usage does
    std::fprintf(stderr, "zelmora-render: Qt cannot run: %s\n",
                 qPrintable(Message.section(QLatin1Char('\n'), 0, 0)));
    std::fflush(stderr);
    std::_Exit(64);
  }
  if (QtHandler)
    QtHandler(Type, Context, Message);
}

void StartGuiApplication() {
  if (QGuiApplication::instance() != nullptr)
    return;
  QtHandler = qInstallMessageHandler(FilterQtMessage);
  // A picture needs no display, so always the offscreen platform, whatever QT_QPA_PLATFORM
  // says: a platform that cannot start (xcb without a display) would abort the program.
  static int Argc = 3;
  static char Name[] = "zelmora-render";
  static char PlatformOption[] = "-platform";
  static char Offscreen[] = "offscreen";
  static char *Argv[] = {Name, PlatformOption, Offscreen, nullptr};
  static QGuiApplication Application(Argc, Argv);
}

// One canvas for the whole run keeps its fonts and measured widths from formula to formula, as
// the paint box keeps its canvas; the application must exist before the canvas's first font.
static TQtCanvas &PaintBoxCanvas() {
  StartGuiApplication();
  static TQtCanvas Canvas(PaintBoxFont());
  return Canvas;
}

// Each formula starts from the state the paint box's canvas has before its first build, so
// that no formula's picture or trace depends on the one before.
static TQtCanvas &FreshPaintBoxCanvas() {
  TQtCanvas &Canvas = PaintBoxCanvas();
  Canvas.SetFontStyle(0);
  Canvas.SetPenColor(clBlack);
  Canvas.SetBrushStyle(bsSolid);
  Canvas.SetBrushColor(clWhite);
  Canvas.SetBkMode(OPAQUE);
  Canvas.MoveTo(0, 0);
  return Canvas;
}

// With a recorder, the layout reaches the canvas through it; the reset above is not recorded.
TPaintBoxFormula::TPaintBoxFormula(bool Record)
    : FCanvas(FreshPaintBoxCanvas()),
      FRecorder(Record ? std::optional<TRecordingCanvas>(&FCanvas) : std::nullopt),
      FLayout(FRecorder ? static_cast<TCanvas *>(&*FRecorder) : &FCanvas) {}

TPaintBoxFormula::TPaintBoxFormula(const TExprParser &Parser, bool Record)
    : TPaintBoxFormula(Record) {
  FLayout.Build(Parser);
}

TPaintBoxFormula::TPaintBoxFormula(const TTextCompletion &Completion) : TPaintBoxFormula(false) {
  FLayout.Build(Completion);
  FCompleted = true;
}

TPaintBoxFormula DrawnFormula(const TFormulaResult &Result) {
  if (const TTextCompletion *Completion = DrawnCompletion(Result))
    return TPaintBoxFormula(*Completion);
  return TPaintBoxFormula(Result.Parser);
}

void TPaintBoxFormula::PlaceInMargin() { FLayout.PlaceAtMargin(); }

static QSize PictureSize(const TFormulaLayout &Layout) {
  const TExtent Extent = Layout.PictureExtent();
  return {Extent.Right, Extent.Bottom};
}

QImage TPaintBoxFormula::Image(int Scale) {
  return PictureImage(FCanvas, PictureSize(FLayout), Scale, [this] { DrawTree(); });
}

QByteArray TPaintBoxFormula::Svg(int Scale, const QString &Title) {
  return SvgPicture(FCanvas, PictureSize(FLayout), Scale, Title, [this] { DrawTree(); });
}

// The canvas gets the paint box's state as the dialog hands it over before a paint.
void TPaintBoxFormula::DrawTree() {
  FCanvas.SetFontColor(clBlack);
  TCanvas &Canvas = FRecorder ? static_cast<TCanvas &>(*FRecorder) : FCanvas;
  Canvas.SetFontStyle(0);
  Canvas.SetBrushColor(clWhite);
  Canvas.SetPenColor(clBlack);
  if (!FCompleted)
    return FLayout.Draw();
  TPictureMarks Marks; // black ink, what was added grey
  Marks.AddedClosings = FLayout.AddedClosings();
  DrawPicture(FLayout.Root(), Canvas, Marks);
}

std::string TPaintBoxFormula::Trace() const { return FRecorder ? FRecorder->LogText() : ""; }

} // namespace zelmora
