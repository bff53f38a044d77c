// Tests of the form's Copy commands: the clipboard item's formats read back, the items' state.
#include "FormFixture.h"

#include "export/Latex.h"
#include "export/MathMl.h"
#include "platform/qt/SystemMenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QXmlStreamReader>

#include <cmath>

namespace zelmora {

namespace {

const QString TestFormula =
    QStringLiteral("sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)");

class FormulaCopyTest : public FormFixture {
protected:
  // The clipboard is shared by the whole process, so an item left by an earlier test could pass
  // for the one this test copies.
  void SetUp() override {
    FormFixture::SetUp();
    QGuiApplication::clipboard()->clear();
  }

  /// The context-menu item with \p Text among the form's own.
  QAction *Item(const QString &Text) const {
    // Compared with the mnemonic's "&" included. The actions stay the form's own, so the pointer
    // is good as long as the form.
    for (QAction *A : Form->SystemMenu().WindowActions())
      if (A->text() == Text)
        return A;
    ADD_FAILURE() << Text.toStdString();
    return nullptr;
  }
  QAction *CopyFormula() const { return Item(QStringLiteral("&Копировать формулу")); }
  QAction *CopyLatex() const { return Item(QStringLiteral("Копировать как &LaTeX")); }
  QAction *CopyMathMl() const { return Item(QStringLiteral("Копировать как &MathML")); }

  /// The clipboard's item; an empty one when it holds none.
  static const QMimeData &Clipboard() {
    // Static, because the function returns a reference that must outlive the call.
    static const QMimeData None;
    // The item belongs to the clipboard and goes when the contents change, so a test that copies
    // again has to call this again and not keep the reference.
    const QMimeData *Data = QGuiApplication::clipboard()->mimeData();
    return Data != nullptr ? *Data : None;
  }

  /// The drawn tree's extent with the margin on every side, in units.
  QSize PictureSize() const {
    int32_t Right = 0, Bottom = 0;
    Form->Root().GetExtent(Right, Bottom);
    // The extent counts from the picture's corner and so contains the left and top margins
    // already; one more margin is due on the right and at the bottom.
    return {Right + FormulaMargin, Bottom + FormulaMargin};
  }
};

// The alpha is compared too, so a transparent pixel is not white and a picture without its white
// ground would count as ink.
bool IsWhite(QRgb Pixel) { return Pixel == qRgb(255, 255, 255); }
// Thresholds and not equality, so that darker or slightly blended shades of the frame are caught
// as well: (200, 60, 60) is red, (255, 128, 128) is not.
bool IsRed(QRgb Pixel) { return qRed(Pixel) > 128 && qGreen(Pixel) < 96 && qBlue(Pixel) < 96; }

} // namespace

TEST_F(FormulaCopyTest, ItemsFollowTheFormAndAreEnabledWhileSomethingIsDrawn) {
  QStringList Texts;
  for (const QAction *A : Form->SystemMenu().WindowActions())
    Texts << A->text();
  // Compares the order of the items as well as their texts.
  EXPECT_EQ(Texts, (QStringList{"&Копировать формулу", "Копировать как &LaTeX",
                                "Копировать как &MathML"}));
  EXPECT_EQ(CopyFormula()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
  EXPECT_TRUE(CopyFormula()->isShortcutVisibleInContextMenu());

  // The order of the steps matters, as the edit is not reset between them. "x+" leaves the items
  // disabled because no complete formula precedes it, while "x+1+" still has the tree of "x+1" to
  // copy.
  const struct {
    const char *Text;
    bool Enabled;
  } Steps[] = {
      {"", false},    // nothing to draw
      {"x+", false},  // fatal before anything was drawn
      {"x+1", true},  //
      {"x+1+", true}, // fatal: the last drawing stays, and can be copied
      {"", false},    // an empty formula clears the drawing
  };
  Open(QString());
  for (const auto &Step : Steps) {
    SCOPED_TRACE(Step.Text);
    Edit()->setText(QString::fromLatin1(Step.Text));
    for (QAction *A : Form->SystemMenu().WindowActions())
      EXPECT_EQ(A->isEnabled(), Step.Enabled) << A->text().toStdString();
  }
}

TEST_F(FormulaCopyTest, OneItemWithEveryFormat) {
  Open(TestFormula);
  CopyFormula()->trigger();
  const QMimeData &Data = Clipboard();
  for (const char *Type : {"text/plain", "image/png", "image/svg+xml", "application/mathml+xml",
                           "application/x-latex"})
    EXPECT_TRUE(Data.hasFormat(QString::fromLatin1(Type))) << Type;

  EXPECT_EQ(Data.text(), TestFormula);
  // The export is compared with what the exporter makes of the form's tree, so this checks the
  // wiring; the notation itself is checked on a small formula in the next test.
  EXPECT_EQ(Data.data(QStringLiteral("application/x-latex")).toStdString(), LatexOf(Form->Root()));
  EXPECT_EQ(Data.data(QStringLiteral("application/mathml+xml")).toStdString(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" +
                MathMlOf(Form->Root(), ToCodePage(TestFormula)));

  // PNG: twice the screen's pixels per unit, on white, the margin left free, no red frame.
  const qreal Ratio = 2 * Form->devicePixelRatioF();
  const QImage Png = QImage::fromData(Data.data(QStringLiteral("image/png")), "PNG");
  ASSERT_FALSE(Png.isNull());
  const QSize Size = PictureSize();
  // A fractional size is rounded up so that nothing is cut off: 101 units at a ratio of 2.5 give
  // 252.5, hence 253 pixels.
  EXPECT_EQ(Png.width(), static_cast<int>(std::ceil(Size.width() * Ratio)));
  EXPECT_EQ(Png.height(), static_cast<int>(std::ceil(Size.height() * Ratio)));
  // Left and Top start past the last pixel, so the first ink found replaces them.
  int Left = Png.width(), Top = Png.height(), Ink = 0;
  for (int Y = 0; Y < Png.height(); ++Y)
    for (int X = 0; X < Png.width(); ++X) {
      const QRgb Pixel = Png.pixel(X, Y);
      // Fatal, so that a frame in the picture reports one pixel and not hundreds.
      ASSERT_FALSE(IsRed(Pixel)) << X << ", " << Y;
      if (!IsWhite(Pixel)) {
        Left = std::min(Left, X);
        Top = std::min(Top, Y);
        ++Ink;
      }
    }
  EXPECT_GT(Ink, 1000);
  // The margin is in units and Left in image pixels, hence the factor.
  EXPECT_GE(Left, FormulaMargin * Ratio);
  EXPECT_GE(Top, FormulaMargin * Ratio);
  EXPECT_TRUE(Data.hasImage());

  // SVG: well-formed, one unit to the pixel, as large as the picture.
  QXmlStreamReader Svg(Data.data(QStringLiteral("image/svg+xml")));
  ASSERT_TRUE(Svg.readNextStartElement());
  EXPECT_EQ(Svg.name(), QStringLiteral("svg"));
  EXPECT_EQ(Svg.attributes().value(QStringLiteral("viewBox")).toString(),
            QStringLiteral("0 0 %1 %2").arg(Size.width()).arg(Size.height()));
  int Paths = 0;
  // Reads to the end of the document, because a fault in the markup shows up in hasError only once
  // the reader has reached it. A fault also ends the loop.
  while (!Svg.atEnd())
    if (Svg.readNext() == QXmlStreamReader::StartElement &&
        (Svg.name() == QStringLiteral("path") || Svg.name() == QStringLiteral("text")))
      ++Paths;
  EXPECT_FALSE(Svg.hasError()) << Svg.errorString().toStdString();
  EXPECT_GT(Paths, 5);
}

TEST_F(FormulaCopyTest, LatexAndMathMlAsPlainText) {
  Open(QStringLiteral("sqrt(x)/2"));
  CopyLatex()->trigger();
  // Exactly one format: the source is meant for a text editor, and a picture beside it could be
  // pasted in its place.
  EXPECT_EQ(Clipboard().formats(), QStringList{"text/plain"});
  EXPECT_EQ(Clipboard().text(), QStringLiteral("\\frac{\\sqrt{x}}{2}"));
  CopyMathMl()->trigger();
  EXPECT_EQ(Clipboard().formats(), QStringList{"text/plain"});
  EXPECT_EQ(Clipboard().text(),
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><math "
                           "xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\">"
                           "<semantics><mfrac><msqrt><mi>x</mi></msqrt><mn>2</mn></mfrac>"
                           "<annotation encoding=\"text/plain\">sqrt(x)/2</annotation>"
                           "</semantics></math>"));
}

// What is pasted is what was seen: while the text is fatal, the drawing before it is copied.
TEST_F(FormulaCopyTest, CopiesTheDrawnFormula) {
  Open(QStringLiteral("x+1"));
  Edit()->setText(QStringLiteral("x+1+"));
  CopyFormula()->trigger();
  // The edit holds "x+1+" by now; the copied text has to match the drawing, as do the LaTeX and
  // the annotation below.
  EXPECT_EQ(Clipboard().text(), QStringLiteral("x+1"));
  EXPECT_EQ(Clipboard().data(QStringLiteral("application/x-latex")), QByteArray("x + 1"));
  EXPECT_NE(Clipboard()
                .data(QStringLiteral("application/mathml+xml"))
                .indexOf("<annotation encoding=\"text/plain\">x+1</annotation>"),
            -1);
}

TEST_F(FormulaCopyTest, ShortcutInTheEdit) {
  Open(QStringLiteral("1/x"));
  Edit()->setFocus();
  // The keys go to the edit, which has a copy command of its own on Ctrl+C; the form's shortcut
  // must win and leave the text untouched.
  QTest::keyClick(Edit(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Edit()->text(), QStringLiteral("1/x"));
  EXPECT_EQ(Clipboard().data(QStringLiteral("application/x-latex")), QByteArray("\\frac{1}{x}"));

  // Disabled, the shortcut copies nothing.
  QGuiApplication::clipboard()->clear();
  // Emptying the text clears the drawing and with it disables the items. The clipboard was cleared
  // first, so that the earlier copy cannot be mistaken for a new one.
  Edit()->clear();
  QTest::keyClick(Edit(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(Clipboard().hasFormat(QStringLiteral("application/x-latex")));
}

} // namespace zelmora
