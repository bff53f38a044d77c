// Tests of the caller's capacity in the form: a longer text from the caller is shown whole and
// cannot be taken back until it fits, and typing never lengthens a text past the capacity.
#include "FormFixture.h"

#include "platform/qt/Hints.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>

#include <string>

namespace zelmora {

namespace {

class CapacityTest : public FormFixture {
protected:
  /// The status line and the hint show \p Text over the capacity \p Capacity, marked after
  /// the last character that fits; OK is disabled.
  void ExpectTooLong(const QString &Text, int Capacity) {
    EXPECT_EQ(Edit()->text(), Text);
    EXPECT_FALSE(Ok()->isEnabled());
    EXPECT_EQ(Status()->text(), QStringLiteral("Expression is too long"));
    EXPECT_EQ(Hint(Status()),
              Text.left(Capacity) + QChar(HintMarker) + Text.mid(Capacity) + QStringLiteral("|"));
  }
  void ExpectFits(const QString &Text) {
    EXPECT_EQ(Edit()->text(), Text);
    EXPECT_TRUE(Ok()->isEnabled());
    EXPECT_EQ(Status()->text(), QString());
    EXPECT_TRUE(Hint(Status()).isEmpty());
  }
};

/// A valid formula of 252 characters and 45 tokens: two more characters fill what the
/// translator reads.
QString LongFormula() {
  return QStringLiteral("1234567890+").repeated(22) + QStringLiteral("1234567890");
}

} // namespace

TEST_F(CapacityTest, CallersLongerTextIsShownWholeWithOkDisabled) {
  const struct {
    QString Text;
    int Capacity;
  } Rows[] = {
      {QStringLiteral("x+10"), 3},
      {QStringLiteral("sin(x)+cos(x)"), 6},
      {QStringLiteral("x"), 0},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Text.toStdString());
    Open(Row.Text, Row.Capacity);
    ExpectTooLong(Row.Text, Row.Capacity);
    EXPECT_NE(Form->Root().Count, 0) << "the formula is drawn";
  }
}

TEST_F(CapacityTest, TypingCannotLengthenPastTheCapacityOrTheTextsLength) {
  Open(QStringLiteral("x+10"), 3);
  Edit()->end(false);
  QTest::keyClicks(Edit(), QStringLiteral("5"));
  Edit()->home(false);
  QTest::keyClicks(Edit(), QStringLiteral("y"));
  ExpectTooLong(QStringLiteral("x+10"), 3);

  Edit()->setSelection(2, 2); // "10" becomes "7": a replacement may shorten
  QTest::keyClicks(Edit(), QStringLiteral("7"));
  ExpectFits(QStringLiteral("x+7"));
  Edit()->end(false);
  QTest::keyClicks(Edit(), QStringLiteral("89"));
  ExpectFits(QStringLiteral("x+7")); // once it fits, the capacity holds

  Open(QStringLiteral("x+10"), 3);
  Edit()->end(false);
  QTest::keyClick(Edit(), Qt::Key_Backspace);
  ExpectFits(QStringLiteral("x+1"));
  QTest::keyClicks(Edit(), QStringLiteral("0"));
  ExpectFits(QStringLiteral("x+1")); // a text cut to fit cannot grow back
}

// Neither a drop nor an undo lengthens a text over the capacity: undo once brought back the
// caller's text past the edit's check, after which drops and typing went unchecked.
TEST_F(CapacityTest, NoEditLengthensATextOverTheCapacity) {
  Open(QStringLiteral("abcdefg"), 0);
  Edit()->selectAll();
  QTest::keyClicks(Edit(), QStringLiteral("2"));
  QTest::keyClick(Edit(), Qt::Key_Z, Qt::ControlModifier);
  QMimeData Dragged;
  Dragged.setText(QStringLiteral("12345678"));
  const QPoint At(2, Edit()->height() / 2);
  QDragEnterEvent Enter(At, Qt::CopyAction, &Dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Edit(), &Enter);
  QDropEvent Dropped(QPointF(At), Qt::CopyAction, &Dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Edit(), &Dropped);
  QTest::keyClicks(Edit(), QStringLiteral("z"));
  EXPECT_EQ(Edit()->text(), QStringLiteral("2"));
  ExpectTooLong(QStringLiteral("2"), 0);
}

TEST_F(CapacityTest, AtMost255CharactersOfTheCallersText) {
  const QString Blanks(299, QLatin1Char(' '));
  Open(QStringLiteral("x") + Blanks, 255);
  ExpectFits(QStringLiteral("x") + Blanks.left(254));
}

// The translator reads 254 characters: the 255th is refused, not taken and shown as a fault.
TEST_F(CapacityTest, TheEditNeverTakesACharacterThatMakesTheTextTooLong) {
  const QString Long = LongFormula();
  Open(Long);
  Edit()->end(false);
  QTest::keyClicks(Edit(), QStringLiteral("+12"));
  ExpectFits(Long + QStringLiteral("+1"));
}

TEST_F(CapacityTest, APasteCutToFitSaysSo) {
  const QString Long = LongFormula();
  const struct {
    QString Text;
    int Capacity;
    QString Pasted;
    QString Result;
  } Cases[] = {
      {QStringLiteral("x"), 5, QStringLiteral("+12345"), QStringLiteral("x+123")},
      {Long, 255, QStringLiteral("+12345"), Long + QStringLiteral("+1")},
  };
  for (const auto &Row : Cases) {
    SCOPED_TRACE(Row.Capacity);
    Open(Row.Text, Row.Capacity);
    Edit()->end(false);
    QApplication::clipboard()->setText(Row.Pasted);
    QTest::keyClick(Edit(), Qt::Key_V, Qt::ControlModifier);
    ExpectFits(Row.Result);
    QLabel *Line = Notice();
    ASSERT_NE(Line, nullptr);
    EXPECT_TRUE(Line->isVisible());
    EXPECT_TRUE(Line->text().contains(QStringLiteral("длиннее")));
    Line->hide();
  }
}

} // namespace zelmora
