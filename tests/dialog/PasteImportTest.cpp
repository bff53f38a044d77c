// Tests of LaTeX and MathML pasted and dropped into the edit: imported by their clipboard type
// or by what a text looks like, refused with a notice, our own Copy taken back as it was typed.
#include "BeepCounter.h"
#include "FormFixture.h"

#include "platform/qt/SystemMenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>

using namespace zelmora;

namespace {

class PasteImportTest : public FormFixture {
protected:
  QString NoticeText() const {
    const QLabel *Line = Notice();
    return Line != nullptr && Line->isVisible() ? Line->text() : QString();
  }
  // Puts \p Data on the clipboard and presses Ctrl+V in the edit.
  void PasteKey(QMimeData *Data) {
    QApplication::clipboard()->setMimeData(Data);
    QTest::keyClick(Edit(), Qt::Key_V, Qt::ControlModifier);
  }
};

QMimeData *Typed(const char *Type, const QString &Source) {
  auto *Data = new QMimeData;
  if (Type == nullptr)
    Data->setText(Source);
  else
    Data->setData(QString::fromLatin1(Type), Source.toUtf8());
  return Data;
}

} // namespace

TEST_F(PasteImportTest, LatexAndMathMlBecomeFormulaText) {
  const struct {
    const char *Type; // nil: plain text
    QString Source;
    QString Result;
  } Cases[] = {
      {"application/x-latex", u"\\frac{1}{x}+\\sin 2x"_qs, u"1/X+SIN(2*X)"_qs},
      {"application/mathml+xml",
       u"<math><msqrt><mi>x</mi></msqrt><mo>\u2212</mo><msup><mi>x</mi><mn>2</mn></msup></math>"_qs,
       u"SQRT(X)-SQR(X)"_qs},
      {nullptr, u"\\left|x\\right| \\cdot \\pi\n"_qs, u"ABS(X)*PI"_qs}, // a web page's LaTeX
      {nullptr, u"<math><mn>2</mn><mi>x</mi></math>"_qs, u"2*X"_qs},
      {nullptr, u"sin(x)"_qs, u"sin(x)"_qs}, // a formula's own text as it was
  };
  Open(QString());
  for (const auto &Row : Cases) {
    SCOPED_TRACE(Row.Source.toStdString());
    Form->SetFormula("", 255);
    PasteKey(Typed(Row.Type, Row.Source));
    EXPECT_EQ(Edit()->text(), Row.Result);
    EXPECT_TRUE(Ok()->isEnabled());
    EXPECT_EQ(NoticeText(), QString());
  }
}

TEST_F(PasteImportTest, WhatTheLanguageCannotSayIsRefusedWithANotice) {
  Open(u"x"_qs);
  Edit()->end(false);
  const int Beeps = test::BeepsHeard();
  PasteKey(Typed("application/x-latex", u"\\int_0^1 x\\,dx"_qs));
  EXPECT_EQ(Edit()->text(), u"x"_qs) << "nothing inserted";
  EXPECT_EQ(NoticeText(), u"Формула не вставлена: интеграл в формуле невозможен («\\int»)"_qs);
  EXPECT_EQ(test::BeepsHeard(), Beeps + 1);
  PasteKey(Typed(nullptr, u"x^{3}"_qs));
  EXPECT_EQ(NoticeText(),
            u"Формула не вставлена: степень, кроме квадрата, в формуле невозможна («^{3}»)"_qs);
}

TEST_F(PasteImportTest, OurOwnCopyComesBackAsTypedAndADropImportsToo) {
  Open(u"sqr(x)/2"_qs);
  QAction *Copy = nullptr;
  for (QAction *Item : Form->SystemMenu().WindowActions())
    if (Item->text() == QStringLiteral("&Копировать формулу"))
      Copy = Item;
  ASSERT_NE(Copy, nullptr);
  Copy->trigger();
  Edit()->selectAll();
  QTest::keyClick(Edit(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Edit()->text(), u"sqr(x)/2"_qs) << "the text beside our MathML, not its import";

  QMimeData Dragged;
  Dragged.setData(QStringLiteral("application/mathml+xml"),
                  "<math><mo>+</mo><mfrac><mn>1</mn><mi>x</mi></mfrac></math>");
  Dragged.setText(u"+ 1 over x"_qs); // a word processor's linear text, not a formula
  const QPoint End(Edit()->width() - 2, Edit()->height() / 2);
  QDragEnterEvent Enter(End, Qt::CopyAction, &Dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Edit(), &Enter);
  QDropEvent Drop(QPointF(End), Qt::CopyAction, &Dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Edit(), &Drop);
  EXPECT_EQ(Edit()->text(), u"sqr(x)/2+(1/X)"_qs) << "a sign binds more tightly than /";
}
