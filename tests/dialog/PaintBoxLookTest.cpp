// Tests of the paint box's look on the desktop's colour scheme and on dense screens: a light
// scheme draws in black and red as always, a dark one in light ink that reads, and strokes are
// as many device pixels wide as the screen has per unit (run again under QT_SCALE_FACTOR=1.5 and
// 2).
#include "FormFixture.h"

#include "language/ITParser.h"
#include "platform/ColorContrast.h"
#include "platform/qt/FormLook.h"
#include "platform/qt/PaintBoxColors.h"
#include "platform/qt/QtCanvas.h"
#include "typeset/FormulaLayout.h"
#include "typeset/FunctionNameElement.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <climits>
#include <map>

using namespace zelmora;

namespace {

constexpr const char *TestFormula = "sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)";

/// The application's palette for the scope: a form takes the colours it has when it is made.
class TApplicationPalette {
public:
  explicit TApplicationPalette(const QPalette &Palette) : FSaved(QApplication::palette()) {
    QApplication::setPalette(Palette);
  }
  TApplicationPalette(const TApplicationPalette &) = delete;
  TApplicationPalette &operator=(const TApplicationPalette &) = delete;
  ~TApplicationPalette() { QApplication::setPalette(FSaved); }

private:
  QPalette FSaved;
};

/// A dark scheme as dark desktop themes have it: light text on dark grey.
QPalette DarkPalette() {
  QPalette Dark;
  Dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  Dark.setColor(QPalette::WindowText, Qt::white);
  Dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
  Dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
  Dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  Dark.setColor(QPalette::ButtonText, Qt::white);
  return Dark;
}

std::map<QRgb, int> ColorCounts(const QImage &Image) {
  std::map<QRgb, int> Counts;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X)
      ++Counts[Image.pixel(X, Y) | 0xFF000000];
  return Counts;
}

TColor ColorOfPixel(QRgb Pixel) { return ColorOf(QColor::fromRgb(Pixel)); }

/// The first bracketed element of the tree under \p E, depth first; nil when none.
const TElement *FirstBracketed(const TElement &E) {
  if (E.Bracketed)
    return &E;
  for (int32_t I = 0; I < E.Count; ++I)
    if (const TElement *Found = FirstBracketed(*E.Child(I)))
      return Found;
  return nullptr;
}

class PaintBoxLookTest : public FormFixture {
protected:
  QImage Picture() const { return PaintBox()->grab().toImage(); }
};

} // namespace

TEST_F(PaintBoxLookTest, LightSchemeKeepsBlackAndRedWhateverItsTextColour) {
  Open(QString::fromLatin1(TestFormula));
  const QImage Default = Picture();
  const std::map<QRgb, int> Counts = ColorCounts(Default);
  EXPECT_GT(Counts.at(qRgb(0, 0, 0)), 50) << "bars and root strokes in black";
  EXPECT_GT(Counts.at(qRgb(0xFF, 0, 0)), 2 * (Default.width() - 4)) << "the red frame";

  // A light scheme whose text is coloured: the formula stays black, every pixel as it was.
  QPalette Tinted = QApplication::palette();
  Tinted.setColor(QPalette::Text, Qt::darkBlue);
  Tinted.setColor(QPalette::WindowText, Qt::darkGreen);
  const TApplicationPalette Light(Tinted);
  Form = std::make_unique<TFmlForm>();
  Open(QString::fromLatin1(TestFormula));
  EXPECT_TRUE(Picture() == Default);
}

TEST_F(PaintBoxLookTest, DarkSchemeDrawsLightInkThatReads) {
  const TApplicationPalette Dark(DarkPalette());
  Form = std::make_unique<TFmlForm>();
  Open(QString::fromLatin1(TestFormula));
  const QImage Drawn = Picture();
  if (const QByteArray Folder = qgetenv("ZELMORA_SCREENSHOTS"); !Folder.isEmpty())
    Drawn.save(QString::fromLocal8Bit(Folder) + QStringLiteral("/dark-palette.png"));

  const std::map<QRgb, int> Counts = ColorCounts(Drawn);
  const TColor Background = ColorOf(QColor(0x2A, 0x2A, 0x2A));
  const TColor Ink = ColorOf(QColor(0xEE, 0xEE, 0xEE));
  ASSERT_TRUE(Counts.contains(qRgb(0x2A, 0x2A, 0x2A))) << "the box shows the scheme's base";
  // Bars and root strokes are drawn without smoothing, in the ink itself; text is smoothed
  // towards the background, so no pixel is darker than the background.
  EXPECT_GT(Counts.at(qRgb(0xEE, 0xEE, 0xEE)), 100);
  EXPECT_GE(ContrastRatio(Ink, Background), TextContrast);
  EXPECT_GT(Counts.at(QColor(0xFF, 0x66, 0x66).rgb()), 2 * (Drawn.width() - 4))
      << "the frame in the red that reads on dark";
  EXPECT_GE(ContrastRatio(clLightRed, Background), 3.0) << "what a frame needs to be seen";
  for (const auto &[Pixel, Count] : Counts) {
    SCOPED_TRACE(QColor::fromRgb(Pixel).name().toStdString());
    EXPECT_GE(RelativeLuminance(ColorOfPixel(Pixel)), RelativeLuminance(Background));
  }
}

// A scheme switched while the form is open: the box takes the new base and the ink that goes
// with it, as a form opened in that scheme draws, both ways.
TEST_F(PaintBoxLookTest, SchemeSwitchedWhileOpenIsDrawnAsOneOpenedInIt) {
  Open(QString::fromLatin1(TestFormula));
  const QImage Light = Picture();
  QImage SwitchedToDark;
  QImage OpenedDark;
  {
    const TApplicationPalette Dark(DarkPalette());
    QCoreApplication::processEvents(); // a window hears of the change through the event loop
    SwitchedToDark = Picture();
    std::unique_ptr<TFmlForm> Switched = std::move(Form);
    Form = std::make_unique<TFmlForm>();
    Open(QString::fromLatin1(TestFormula));
    OpenedDark = Picture();
    Form = std::move(Switched);
  }
  QCoreApplication::processEvents();
  EXPECT_TRUE(ColorCounts(SwitchedToDark).contains(qRgb(0x2A, 0x2A, 0x2A)))
      << "the box shows the new scheme's base";
  EXPECT_TRUE(SwitchedToDark == OpenedDark);
  EXPECT_TRUE(Picture() == Light) << "and back to the light scheme";
}

TEST_F(PaintBoxLookTest, StrokesAreAsWideAsThePixelRatio) {
  Open(QStringLiteral("sin(1/(x+1))"));
  const QImage Drawn = Picture();
  const double Ratio = Drawn.devicePixelRatio();
  const int32_t Expected = StrokeWidthFor(Ratio);
  const TElement *Bracketed = FirstBracketed(Form->Root());
  ASSERT_NE(Bracketed, nullptr);
  const int32_t BracketWidth = Bracketed->LeftBracketWidth(Bracketed->LineTop, Bracketed->Height);

  // Across the middle half of the opening parenthesis the arc runs nearly upright: each row of
  // device pixels crosses it once, as many pixels wide as the pen (one more where it bends).
  const auto Device = [Ratio](int32_t Units) { return static_cast<int>(Units * Ratio); };
  const QRgb Ink = qRgb(0, 0, 0);
  int Thinnest = INT_MAX;
  int Widest = 0;
  for (int Y = Device(Bracketed->Y + Bracketed->Height / 4);
       Y < Device(Bracketed->Y + 3 * Bracketed->Height / 4); ++Y) {
    int Run = 0;
    for (int X = Device(Bracketed->X); X < Device(Bracketed->X + BracketWidth); ++X)
      Run += (Drawn.pixel(X, Y) | 0xFF000000) == Ink;
    Thinnest = std::min(Thinnest, Run);
    Widest = std::max(Widest, Run);
  }
  EXPECT_EQ(Thinnest, Expected);
  EXPECT_LE(Widest, Expected + 1);
  // Positions stay in units: the tree is placed as a canvas on no device places it, the box is
  // as large as the tree and its picture Ratio times that.
  TQtCanvas Canvas(PaintBoxFont());
  TFormulaLayout Layout(&Canvas);
  TExprParser Parser;
  TranslateFormula(Parser, "sin(1/(x+1))");
  Layout.Build(Parser);
  Parser.Done();
  Layout.PlaceAtMargin();
  const TExtent Extent = Layout.Extent();
  // The box is as large as the tree and the frame one unit outside it; its picture Ratio
  // times that.
  EXPECT_EQ(PaintBox()->size(), QSize(Extent.Right + 1, Extent.Bottom + 1));
  EXPECT_EQ(Bracketed->X, FirstBracketed(Layout.Root())->X);
  EXPECT_EQ(Drawn.size(), QSize(Extent.Right + 1, Extent.Bottom + 1) * Ratio);
}

// The red frame runs one unit outside the formula's box: the bar of a root on the formula's top
// line stays ink at every pixel ratio (run again under QT_SCALE_FACTOR=1.5 and 2), and the frame
// stands above it and right of the formula.
TEST_F(PaintBoxLookTest, FrameLeavesTheRootsBarInk) {
  Open(QStringLiteral("sqrt(x)+1"));
  const QImage Drawn = Picture();
  const double Ratio = Drawn.devicePixelRatio();
  if (const QByteArray Scale = qgetenv("QT_SCALE_FACTOR"); !Scale.isEmpty()) {
    ASSERT_EQ(Ratio, Scale.toDouble());
  }
  const TElement &Formula = *Form->Root().Child(0);
  const TElement &Call = *Formula.Child(0);
  ASSERT_EQ(Call.Child(0)->Kind, ekRoot);
  const TRootSignPlace Sign = RootSignPlace(*Call.Child(0), Call);
  ASSERT_EQ(Sign.TopY, Formula.Y) << "the bar is on the formula's top line";

  const auto At = [&](int32_t X, int32_t Y) { return UnitPixel(Drawn, X, Y); };
  const QRgb Ink = qRgb(0, 0, 0);
  const QRgb Frame = qRgb(0xFF, 0, 0);
  for (int32_t X = Sign.BarX; X < Sign.BarEndX; ++X) {
    SCOPED_TRACE(X);
    EXPECT_EQ(At(X, Sign.TopY), Ink);
    EXPECT_EQ(At(X, Sign.TopY - 1), Frame);
  }
  const int32_t Right = Formula.X + Formula.Width;
  EXPECT_EQ(At(Right, Formula.Y + Formula.Height / 2), Frame);
  EXPECT_EQ(At(Formula.X - 1, Formula.Y + Formula.Height / 2), Frame);
}

// Lines one unit across are as many device pixels wide as the strokes at every ratio, also one
// of no whole number (run again under QT_SCALE_FACTOR=1.5 and 2), where a unit falls on one
// pixel or two by where it lies: the frame's four sides and a root's bar.
TEST_F(PaintBoxLookTest, LinesAreAsWideAsTheStrokes) {
  Open(QStringLiteral("sqrt(x)+1"));
  Edit()->setCursorPosition(0); // the root highlighted, away from the sides measured
  const QImage Drawn = Picture();
  const double Ratio = Drawn.devicePixelRatio();
  const TElement &Formula = *Form->Root().Child(0);
  const TElement &Call = *Formula.Child(0);
  const TElement &One = *Formula.Child(Formula.Count - 1);
  const TRootSignPlace Sign = RootSignPlace(*Call.Child(0), Call);
  const int32_t Middle = Formula.Y + Formula.Height / 2;
  const int32_t OneX = One.X + One.Width / 2;
  const struct {
    const char *Line;
    int32_t X, Y; // a unit on it
    bool Down;    // measured down a column, else along a row
    QRgb Colour;
  } Cases[] = {
      {"frame's top", OneX, Formula.Y - 1, true, qRgb(0xFF, 0, 0)},
      {"frame's bottom", OneX, Formula.Y + Formula.Height, true, qRgb(0xFF, 0, 0)},
      {"frame's left", Formula.X - 1, Middle, false, qRgb(0xFF, 0, 0)},
      {"frame's right", Formula.X + Formula.Width, Middle, false, qRgb(0xFF, 0, 0)},
      {"root's bar", (Sign.BarX + Sign.BarEndX) / 2, Sign.TopY, true, qRgb(0, 0, 0)},
  };
  for (const auto &Case : Cases) {
    SCOPED_TRACE(Case.Line);
    ASSERT_EQ(UnitPixel(Drawn, Case.X, Case.Y), Case.Colour);
    // The run of its colour through the device pixel under the unit's centre.
    const int Along = static_cast<int>(((Case.Down ? Case.X : Case.Y) + 0.5) * Ratio);
    const int Through = static_cast<int>(((Case.Down ? Case.Y : Case.X) + 0.5) * Ratio);
    const auto Is = [&](int At) {
      const QPoint P = Case.Down ? QPoint(Along, At) : QPoint(At, Along);
      return Drawn.rect().contains(P) && (Drawn.pixel(P) | 0xFF000000) == Case.Colour;
    };
    int First = Through;
    int Last = Through;
    while (Is(First - 1))
      --First;
    while (Is(Last + 1))
      ++Last;
    EXPECT_EQ(Last - First + 1, StrokeWidthFor(Ratio));
  }
}
