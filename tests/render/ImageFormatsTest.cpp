// Tests of the renderer's svg, png and trace formats, run as a program without a display.
#include "FileText.h"

#include <QByteArray>
#include <QImage>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <string>

namespace {

const std::string TestFormula = "sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)";

struct TOutput {
  int Exit = -1;
  std::string Bytes;
  std::string Err;
};

/// Runs the renderer without a display, with \p Environment (assignments for env) and \p Args,
/// on \p Formula, or in batch mode on the lines of \p Batch when given, and collects what it
/// wrote to standard output and error.
TOutput Render(const std::string &Environment, const std::string &Args, const std::string &Formula,
               const char *Batch = nullptr) {
  const std::string Base = testing::TempDir() + "images-" + std::to_string(getpid());
  std::ofstream(Base + ".in", std::ios::binary) << (Batch ? Batch : "");
  const std::string Command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                              Environment + " " ZELMORA_BIN_DIR "/zelmora-render --no-config " +
                              Args + (Batch ? "" : " '" + Formula + "'") + " <" + Base + ".in >" +
                              Base + ".out 2>" + Base + ".err";
  const int Status = std::system(Command.c_str());
  TOutput Output;
  Output.Exit = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
  Output.Bytes = zelmora::test::ReadFile(Base + ".out");
  Output.Err = zelmora::test::ReadFile(Base + ".err");
  for (const char *Suffix : {".in", ".out", ".err"})
    std::remove((Base + Suffix).c_str());
  return Output;
}

QImage Png(const std::string &Bytes) {
  return QImage::fromData(QByteArray(Bytes.data(), static_cast<qsizetype>(Bytes.size())), "PNG");
}

bool IsWhite(const QImage &Image, int X, int Y) { return Image.pixel(X, Y) == qRgb(255, 255, 255); }

bool HasInk(const QImage &Image) {
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X)
      if (!IsWhite(Image, X, Y))
        return true;
  return false;
}

} // namespace

TEST(ImageFormatsTest, TestFormulaAsPngAndSvgOfOneSize) {
  const TOutput Png = Render("", "--format png", TestFormula);
  ASSERT_EQ(Png.Exit, 0) << Png.Err;
  EXPECT_EQ(Png.Err, "");
  const QImage Image = ::Png(Png.Bytes);
  ASSERT_FALSE(Image.isNull());
  EXPECT_GT(Image.width(), 200);
  EXPECT_GT(Image.height(), 60);
  EXPECT_TRUE(HasInk(Image));
  for (int I = 0; I < 4; ++I) // the margin
    EXPECT_TRUE(IsWhite(Image, I, I) &&
                IsWhite(Image, Image.width() - 1 - I, Image.height() - 1 - I));

  const TOutput Svg = Render("", "--format svg", TestFormula);
  ASSERT_EQ(Svg.Exit, 0) << Svg.Err;
  EXPECT_EQ(Svg.Bytes.rfind("<?xml", 0), 0u);
  const std::string ViewBox = "viewBox=\"0 0 " + std::to_string(Image.width()) + " " +
                              std::to_string(Image.height()) + "\"";
  EXPECT_NE(Svg.Bytes.find(ViewBox), std::string::npos) << ViewBox;
  EXPECT_NE(Svg.Bytes.find("<title>" + TestFormula + "</title>"), std::string::npos);
  EXPECT_NE(Svg.Bytes.find("font-family=\"Times New Roman\" font-size=\"21\" font-weight=\"700\" "
                           "font-style=\"italic\""),
            std::string::npos)
      << "sin, a function name, in bold italic";
  EXPECT_NE(Svg.Bytes.find("</svg>"), std::string::npos);
}

// The formula is the user's text: in the title it is escaped, and a control character, which
// XML does not allow at all, is replaced.
TEST(ImageFormatsTest, SvgIsWellFormedWhateverTheFormula) {
  const TOutput Svg = Render("", "--format svg", "x<1&\"2]]>\x01\xC0");
  EXPECT_EQ(Svg.Exit, 2);
  QXmlStreamReader Xml(QByteArray::fromStdString(Svg.Bytes));
  QString Title;
  while (!Xml.atEnd())
    if (Xml.readNext() == QXmlStreamReader::StartElement && Xml.name() == u"title")
      Title = Xml.readElementText();
  EXPECT_FALSE(Xml.hasError()) << Xml.errorString().toStdString();
  EXPECT_EQ(Title, u"x<1&\"2]]>\uFFFD\u0410"_qs);
}

// The trace names the fraction bar's line; the PNG has exactly its pixels, the end point left
// out as the canvas draws lines.
TEST(ImageFormatsTest, BarOfOneHalfAsTracedAndDrawn) {
  const TOutput Trace = Render("", "--format trace", "1/2");
  ASSERT_EQ(Trace.Exit, 0) << Trace.Err;
  std::smatch Bar;
  ASSERT_TRUE(
      std::regex_search(Trace.Bytes, Bar, std::regex("MoveTo (\\d+) (\\d+)\nLineTo (\\d+) \\2\n")))
      << Trace.Bytes;
  const int X0 = std::stoi(Bar[1]), Y = std::stoi(Bar[2]), X1 = std::stoi(Bar[3]);
  EXPECT_NE(Trace.Bytes.find("TextOut 4 4 \"1\"\n"), std::string::npos) << "moved by the margin";
  EXPECT_EQ(Trace.Bytes.substr(Trace.Bytes.size() - 2), "\n\n");

  const QImage Image = Png(Render("", "--format png", "1/2").Bytes);
  ASSERT_FALSE(Image.isNull());
  ASSERT_LT(X1, Image.width());
  for (int X = X0; X < X1; ++X)
    EXPECT_EQ(Image.pixel(X, Y), qRgb(0, 0, 0)) << X;
  EXPECT_TRUE(IsWhite(Image, X1, Y));
  EXPECT_TRUE(IsWhite(Image, X0 - 1, Y));
  EXPECT_TRUE(IsWhite(Image, X0, Y - 1) && IsWhite(Image, X0, Y + 1));
}

// The canvas is kept through a batch, but each formula starts from the state the paint box's
// canvas has before its first build: sin(x) leaves it italic, and -x would then lose its first
// style change.
TEST(ImageFormatsTest, EachFormulaOfABatchStartsAlike) {
  const std::string Alone = Render("", "--format trace --", "-x").Bytes;
  ASSERT_EQ(Alone.rfind("SetFontStyle italic\n", 0), 0u) << Alone;
  const std::string Batch = Render("", "--format trace", "", "-x\nsin(x)\n-x\n").Bytes;
  ASSERT_GT(Batch.size(), 2 * Alone.size());
  EXPECT_EQ(Batch.substr(0, Alone.size()), Alone);
  EXPECT_EQ(Batch.substr(Batch.size() - Alone.size()), Alone);
}

// --metrics font lays out as the pictures do: each number of the json tree, moved by the margin,
// is where the trace draws it, as wide as the trace measured it.
TEST(ImageFormatsTest, FontMetricsTreeIsTheDrawnLayout) {
  const TOutput Json = Render("", "--metrics font", "12/(x+3)");
  ASSERT_EQ(Json.Exit, 0) << Json.Err;
  const nlohmann::json Tree = nlohmann::json::parse(Json.Bytes)["tree"];
  EXPECT_EQ(Tree["type"], "TOperationElement");
  const std::string Trace = Render("", "--format trace", "12/(x+3)").Bytes;
  int Numbers = 0;
  const std::function<void(const nlohmann::json &)> Check = [&](const nlohmann::json &E) {
    for (const nlohmann::json &Child : E["children"])
      Check(Child);
    if (E["kind"] != 0 || !E["children"].empty() || E["text"] == ", ")
      return;
    ++Numbers;
    const std::string Text = E["text"];
    SCOPED_TRACE(Text);
    const int X = E["x"].get<int>() + 4, Y = E["y"].get<int>() + E["lineTop"].get<int>() + 4;
    EXPECT_NE(Trace.find("TextOut " + std::to_string(X) + " " + std::to_string(Y) + " \"" + Text +
                         "\"\n"),
              std::string::npos);
    EXPECT_NE(
        Trace.find("TextWidth \"" + Text + "\" " + std::to_string(E["width"].get<int>()) + "\n"),
        std::string::npos);
    EXPECT_GT(E["width"].get<int>(), static_cast<int>(Text.size())) << "not character cells";
  };
  Check(Tree);
  EXPECT_EQ(Numbers, 2);
  EXPECT_TRUE(nlohmann::json::parse(Render("", "--metrics font", "12/").Bytes)["tree"].is_null());
}

// Pictures need no display: a platform named in QT_QPA_PLATFORM that cannot start, or does not
// exist, once aborted the program and left an empty file; they are drawn offscreen instead.
TEST(ImageFormatsTest, PicturesWhateverPlatformIsNamed) {
  const std::string Path = testing::TempDir() + "images-o-" + std::to_string(getpid());
  const TOutput Expected = Render("", "--format png", "sqrt(x)");
  ASSERT_EQ(Expected.Exit, 0);
  for (const char *Platform : {"xcb", "wayland", "no-such-platform"})
    for (const char *Args : {"--format png", "--format svg", "--format trace", "--metrics font"}) {
      SCOPED_TRACE(testing::Message() << Platform << " " << Args);
      std::remove(Path.c_str());
      const TOutput Output = Render(std::string("QT_QPA_PLATFORM=") + Platform,
                                    std::string(Args) + " -o " + Path, "sqrt(x)");
      EXPECT_EQ(Output.Exit, 0);
      EXPECT_EQ(Output.Err, "");
      const std::string Written = zelmora::test::ReadFile(Path);
      EXPECT_FALSE(Written.empty());
      if (std::string(Args) == "--format png") {
        EXPECT_EQ(Written, Expected.Bytes) << "the same picture as offscreen";
      }
    }
  std::remove(Path.c_str());
}

TEST(ImageFormatsTest, UntranslatableFormulaGivesTheMarginsAlone) {
  const TOutput Png = Render("", "--format png", "2x)(");
  EXPECT_EQ(Png.Exit, 2);
  const QImage Image = ::Png(Png.Bytes);
  EXPECT_EQ(Image.size(), QSize(8, 8));
  EXPECT_FALSE(HasInk(Image));
  const TOutput Trace = Render("", "--format trace", "");
  EXPECT_EQ(Trace.Exit, 0);
  EXPECT_EQ(Trace.Bytes, "SetFontStyle regular\nSetBrushColor 0xFFFFFF\nSetPenColor 0x000000\n\n");
}

namespace {

/// The length of the first run of ink in row \p Y, from the left.
int FirstInkRun(const QImage &Image, int Y) {
  int X = 0;
  while (X < Image.width() && IsWhite(Image, X, Y))
    ++X;
  int Run = 0;
  while (X + Run < Image.width() && !IsWhite(Image, X + Run, Y))
    ++Run;
  return Run;
}

} // namespace

// --scale N draws for a grid N times as fine: N times the size, every bar N pixels thick and
// fully inked, the arcs' strokes N pixels wide, as heavy as at scale 1.
TEST(ImageFormatsTest, ScaledPngIsSharp) {
  const QImage One = Png(Render("", "--format png", "1/2").Bytes);
  const QImage Two = Png(Render("", "--format png --scale 2", "1/2").Bytes);
  ASSERT_FALSE(One.isNull());
  ASSERT_FALSE(Two.isNull());
  EXPECT_EQ(Two.size(), One.size() * 2);
  // The bar is the row with the longest run of ink at scale 1.
  int BarY = -1, BarLeft = 0, BarLength = 0;
  for (int Y = 0; Y < One.height(); ++Y) {
    for (int X = 0; X < One.width(); ++X) {
      int Run = 0;
      while (X + Run < One.width() && One.pixel(X + Run, Y) == qRgb(0, 0, 0))
        ++Run;
      if (Run > BarLength)
        BarY = Y, BarLeft = X, BarLength = Run;
      X += Run;
    }
  }
  ASSERT_GT(BarLength, 5);
  for (int X = 2 * BarLeft; X < 2 * (BarLeft + BarLength); ++X) {
    SCOPED_TRACE(X);
    EXPECT_EQ(Two.pixel(X, 2 * BarY - 1), qRgb(255, 255, 255));
    EXPECT_EQ(Two.pixel(X, 2 * BarY), qRgb(0, 0, 0));
    EXPECT_EQ(Two.pixel(X, 2 * BarY + 1), qRgb(0, 0, 0));
    EXPECT_EQ(Two.pixel(X, 2 * BarY + 2), qRgb(255, 255, 255));
  }

  // The opening parenthesis is the first ink in the middle row, where its arc runs upright.
  for (const int Scale : {1, 2, 3}) {
    SCOPED_TRACE(Scale);
    const QImage Image =
        Png(Render("", "--format png --scale " + std::to_string(Scale), "(x+1)*2").Bytes);
    ASSERT_FALSE(Image.isNull());
    EXPECT_EQ(FirstInkRun(Image, Image.height() / 2), Scale);
  }
}

TEST(ImageFormatsTest, ScaledSvgKeepsItsUnits) {
  const TOutput One = Render("", "--format svg", "1/2");
  const TOutput Two = Render("", "--format svg --scale 2", "1/2");
  ASSERT_EQ(Two.Exit, 0) << Two.Err;
  const std::regex Size(
      "<svg width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\"\\s+viewBox=\"([^\"]*)\"");
  std::smatch A, B;
  ASSERT_TRUE(std::regex_search(One.Bytes, A, Size));
  ASSERT_TRUE(std::regex_search(Two.Bytes, B, Size));
  EXPECT_EQ(B[3], A[3]) << "the same units";
  EXPECT_NEAR(std::stod(B[1]), 2 * std::stod(A[1]), 0.01);
  EXPECT_NEAR(std::stod(B[2]), 2 * std::stod(A[2]), 0.01);
}

// An unfinished text is drawn with --preview only: 2*(x+ with a box for the missing operand and
// its closing parenthesis grey, as the dialog's kept drawing is.
TEST(ImageFormatsTest, PreviewDrawsTheCompletedFormula) {
  const QImage Plain = ::Png(Render("", "--format png", "2*(x+").Bytes);
  EXPECT_FALSE(HasInk(Plain));
  const TOutput Preview = Render("", "--format png --preview", "2*(x+");
  EXPECT_EQ(Preview.Exit, 2);
  const QImage Image = ::Png(Preview.Bytes);
  ASSERT_FALSE(Image.isNull());
  bool Grey = false;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = Image.width() / 2; X < Image.width(); ++X)
      Grey = Grey || Image.pixel(X, Y) == qRgb(128, 128, 128);
  EXPECT_TRUE(Grey) << "the placeholder's box and the closing parenthesis";
  EXPECT_TRUE(HasInk(Image.copy(0, 0, Image.width() / 4, Image.height()))) << "the 2, in black";
}
