// Tests of what the form adds around the edit: cleaned pastes and drops, the selection on
// opening, the placeholder, the hint's second line, the minimum size, the focused OK.
#include "BeepCounter.h"
#include "FormFixture.h"

#include "platform/qt/Hints.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>

using namespace zelmora;

namespace {

// The fixture adds a beep count to the form's helpers. Each test gets a fresh object, so the count
// starts anew with each.
class EditHelpTest : public FormFixture {
protected:
  /// The beeps since the last call.
  int Beeps() {
    // The counter is read once and that same value becomes the next baseline, so no beep is
    // counted twice or lost between two reads.
    const int Heard = test::BeepsHeard();
    const int Since = Heard - FHeard;
    FHeard = Heard;
    return Since;
  }

private:
  // The counter runs on from test to test, so the baseline is taken at construction and beeps
  // heard earlier do not count.
  int FHeard = test::BeepsHeard();
};

} // namespace

// The row with room for 8 characters shows the order: "x+" and "sin(x)" fill it exactly, so a
// break turned into a space before the limit applied would not fit. With room for 5, "x+" leaves
// three places and "123456" gives "123".
TEST_F(EditHelpTest, PasteBecomesOneLineBeforeTheLengthLimit) {
  const struct {
    QString Pasted;
    int32_t MaxLen;
    QString Result;
    int Beeps;
  } Cases[] = {
      {u"sin(x)\n"_qs, 255, u"x+sin(x)"_qs, 0},
      {u"sin(x)\r\n\r\n"_qs, 8, u"x+sin(x)"_qs, 0}, // the breaks at the end never count
      {u"1\t+\r\n2\r3\n4"_qs, 255, u"x+1 + 2 3 4"_qs, 0},
      {u"1|2|"_qs, 255, u"x+1*ABS(2)"_qs, 0}, // paired bars
      {u"|"_qs, 255, u"x+"_qs, 1},            // unpaired: nothing pasted, a beep
      {u"√x²−½\n"_qs, 255, u"x+SQRT(SQR(x))-(1/2)"_qs, 0},
      {u"∑x"_qs, 255, u"x+?x"_qs, 1},    // a character lost beeps
      {u"123456"_qs, 5, u"x+123"_qs, 0}, // then the limit cuts
      {u"1\u20282"_qs, 255, u"x+1 2"_qs, 0},
  };
  Open(QString());
  for (const auto &Row : Cases) {
    SCOPED_TRACE(Row.Pasted.toStdString());
    (void)Beeps();
    Form->SetFormula("x+", Row.MaxLen);
    // Dropping any selection and moving to the end makes the paste append to "x+" instead of
    // replacing it.
    Edit()->end(false);
    QApplication::clipboard()->setText(Row.Pasted);
    QTest::keyClick(Edit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Edit()->text(), Row.Result);
    EXPECT_EQ(Beeps(), Row.Beeps);
  }
}

TEST_F(EditHelpTest, PasteReplacesTheSelectionAndCanBeUndone) {
  Open(u"sin(x)"_qs);
  // The opened text is still wholly selected, so the paste replaces it; a single Ctrl+Z must then
  // bring back the old text.
  QApplication::clipboard()->setText(u"cos(x)\n"_qs);
  QTest::keyClick(Edit(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Edit()->text(), u"cos(x)"_qs);
  EXPECT_TRUE(Ok()->isEnabled());
  QTest::keyClick(Edit(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Edit()->text(), u"sin(x)"_qs);
}

TEST_F(EditHelpTest, CtrlYAndCtrlShiftZBothRedo) {
  const QKeyCombination Redos[] = {Qt::ControlModifier | Qt::Key_Y,
                                   Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z};
  Open(u"sin(x)"_qs);
  QApplication::clipboard()->setText(u"cos(x)"_qs);
  QTest::keyClick(Edit(), Qt::Key_V, Qt::ControlModifier);
  for (const QKeyCombination Redo : Redos) {
    SCOPED_TRACE(QKeySequence(Redo).toString().toStdString());
    // Each round undoes the paste and redoes it, so the next key combination starts from "cos(x)"
    // again.
    QTest::keyClick(Edit(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(Edit()->text(), u"sin(x)"_qs);
    QTest::keyClick(Edit(), Redo.key(), Redo.keyboardModifiers());
    EXPECT_EQ(Edit()->text(), u"cos(x)"_qs);
  }
}

TEST_F(EditHelpTest, ContextMenuPasteAndDropAreCleanedToo) {
  Open(u"x"_qs);
  Edit()->end(false);
  QApplication::clipboard()->setText(u"+½\n"_qs);
  QContextMenuEvent Context(QContextMenuEvent::Mouse, QPoint(2, 2),
                            Edit()->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(Edit(), &Context);
  // The menu is looked up after the event returns, so it must open without blocking in a loop of
  // its own.
  auto *Menu = Form->findChild<QMenu *>(QStringLiteral("SystemMenu"));
  ASSERT_NE(Menu, nullptr);
  QAction *Paste = nullptr;
  // The action is recognised by the paste shortcut within its text, which does not depend on the
  // dialog's language.
  for (QAction *Action : Menu->actions())
    if (Action->text().contains(
            QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText)))
      Paste = Action;
  ASSERT_NE(Paste, nullptr);
  Paste->trigger();
  Menu->close();
  EXPECT_EQ(Edit()->text(), u"x+(1/2)"_qs);
  EXPECT_EQ(Beeps(), 0);

  // The drag events keep only a pointer to this data, so it must outlive both sends.
  QMimeData Dragged;
  Dragged.setText(u"*2\t·π\r\n"_qs);
  // Two pixels inside the right edge lies beyond the short text, so the drop lands at its end.
  const QPoint End(Edit()->width() - 2, Edit()->height() / 2);
  QDragEnterEvent Enter(End, Qt::CopyAction, &Dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Edit(), &Enter);
  QDropEvent Drop(QPointF(End), Qt::CopyAction, &Dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Edit(), &Drop);
  EXPECT_EQ(Edit()->text(), u"x+(1/2)*2 *PI"_qs);
  EXPECT_EQ(Beeps(), 0);
}

TEST_F(EditHelpTest, OpensWithTheWholeTextSelectedFromItsStart) {
  Open(u"sin(x)"_qs);
  EXPECT_EQ(Edit()->selectedText(), u"sin(x)"_qs);
  EXPECT_EQ(Edit()->cursorPosition(), 0) << "the formula shows from its start";
  QTest::keyClicks(Edit(), u"2"_qs);
  EXPECT_EQ(Edit()->text(), u"2"_qs) << "typing replaces it";
  Form->SetFormula("sin(x)", 255);
  // End clears the selection, so the formula survives where a typed character would have replaced
  // it.
  QTest::keyClick(Edit(), Qt::Key_End);
  EXPECT_EQ(Edit()->text(), u"sin(x)"_qs) << "End keeps it";
  EXPECT_FALSE(Edit()->hasSelectedText());
}

TEST_F(EditHelpTest, EmptyEditShowsAPlaceholderThatIsNoText) {
  Open(QString());
  EXPECT_EQ(Edit()->placeholderText(), u"Введите формулу, например sin(x)/2"_qs);
  EXPECT_TRUE(Edit()->text().isEmpty());
  EXPECT_FALSE(Ok()->isEnabled());
  EXPECT_TRUE(Status()->text().isEmpty());
}

// The marker stands right after the faulty part: after the name in "sqtr(x)", after the whole call
// in "sin(x,x)", after the sign in "x^2". The break and second line appear only when there is help
// to give, so "foo", with no similar name, has none.
TEST_F(EditHelpTest, HintGainsASecondLineForUnknownNamesAndCounts) {
  const QChar Mark(HintMarker);
  const QChar Break(HintLineBreak);
  const struct {
    QString Text;
    QString Message;
    QString Hint;
  } Cases[] = {
      {u"sqtr(x)"_qs, u"Unknown identifier"_qs,
       u"sqtr"_qs + Mark + u"(x)"_qs + Break + u"Возможно, имелось в виду: SQR, SQRT|"_qs},
      {u"foo"_qs, u"Unknown identifier"_qs, u"foo"_qs + Mark + u"|"_qs},
      {u"sin(x,x)"_qs, u"Wrong number of arguments"_qs,
       u"sin(x,x)"_qs + Mark + Break + u"SIN принимает 1 аргумент|"_qs},
      {u"pi(x)"_qs, u"Wrong number of arguments"_qs,
       u"pi(x)"_qs + Mark + Break + u"PI не принимает аргументов|"_qs},
      {u"x^2"_qs, u"Illegal symbol"_qs, u"x^"_qs + Mark + u"2|"_qs},
  };
  Open(QString());
  for (const auto &Row : Cases) {
    SCOPED_TRACE(Row.Text.toStdString());
    Edit()->setText(Row.Text);
    EXPECT_EQ(Status()->text(), Row.Message) << "the status line keeps its message";
    EXPECT_EQ(Hint(Status()), Row.Hint);
  }
}

TEST_F(EditHelpTest, MinimumSizeKeepsEveryControlInSight) {
  Open(u"foo"_qs);
  // Qt raises a size below the minimum to the minimum, so the checks below see the smallest form a
  // user can get.
  Form->resize(10, 10);
  QCoreApplication::processEvents();
  EXPECT_GE(Form->width(), 300);
  EXPECT_GE(Form->height(), 150);
  QWidget *Panel = Child<QWidget>("BottomPanel");
  for (QWidget *Control : {static_cast<QWidget *>(Ok()), static_cast<QWidget *>(Cancel())}) {
    SCOPED_TRACE(Control->objectName().toStdString());
    // A control's geometry is in its parent's coordinates, so this comparison holds only while the
    // buttons are direct children of the panel.
    EXPECT_TRUE(Panel->rect().contains(Control->geometry()));
  }
  EXPECT_GE(Edit()->width(), 200);
  // Only the first word of "Unknown identifier" must fit; the rest may be cut at this size.
  const int FirstWord = Status()->fontMetrics().horizontalAdvance(u"Unknown"_qs);
  EXPECT_LE(Status()->x() + FirstWord, Panel->width());
}

TEST_F(EditHelpTest, FocusedOkLooksDifferent) {
  // The formula must leave OK enabled, since a disabled button cannot take the focus.
  Open(u"x"_qs);
  Ok()->setFocus();
  QCoreApplication::processEvents();
  ASSERT_TRUE(Ok()->hasFocus());
  const QImage Focused = Ok()->grab().toImage();
  Edit()->setFocus();
  QCoreApplication::processEvents();
  // Text and size are the same in both pictures, so a difference comes from the focus.
  const QImage Unfocused = Ok()->grab().toImage();
  EXPECT_NE(Focused, Unfocused);
}
