// Tests of the formula form: the pipeline, painting, the status line and its hint, keys.
#include "FormFixture.h"

#include "BeepCounter.h"
#include "language/FuncOper.h"

#include "platform/qt/Application.h"
#include "platform/qt/Help.h"
#include "platform/qt/Hints.h"
#include "platform/qt/SystemMenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollArea>

#include <vector>

using namespace zelmora;

namespace {

// Long enough that the drawing is well over 40 units wide, so the tree and not the minimum size of
// the paint box decides the measures.
constexpr const char *TestFormula = "sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)";

/// Counts the events of one type that reach a widget; for key presses only those of one key.
class TEventCounter : public QObject {
public:
  // Filters see an event before its target does. The counter is no child of the target, so it can
  // live on a test's stack; Qt drops the filter when either object goes.
  TEventCounter(QObject *Target, QEvent::Type Type, int Key = 0) : FType(Type), FKey(Key) {
    Target->installEventFilter(this);
  }
  int Count = 0;

protected:
  bool eventFilter(QObject *, QEvent *Event) override {
    // The type is compared first, so the cast to a key event is reached only for events of FType.
    // A nonzero Key therefore needs a key event type; with the default 0 the cast is skipped.
    if (Event->type() == FType && (FKey == 0 || static_cast<QKeyEvent *>(Event)->key() == FKey))
      ++Count;
    // False lets the event go on to the widget, so counting changes nothing in what is tested.
    return false;
  }

private:
  QEvent::Type FType;
  int FKey;
};

/// Whether the hourglass is up at each change of a button's enabled state.
class TCursorAtOkChange : public QObject {
public:
  explicit TCursorAtOkChange(QObject *Button) { Button->installEventFilter(this); }
  // One entry per actual change, in order: setEnabled with the state the button already has sends
  // no event.
  std::vector<bool> Hourglass;

protected:
  bool eventFilter(QObject *, QEvent *Event) override {
    if (Event->type() == QEvent::EnabledChange) {
      // The event is sent from inside setEnabled, so this reads the cursor in force at the very
      // moment of the change. Without an override cursor the pointer is null, which counts as no
      // hourglass.
      const QCursor *Cursor = QApplication::overrideCursor();
      Hourglass.push_back(Cursor != nullptr && Cursor->shape() == Qt::WaitCursor);
    }
    return false;
  }
};

/// Counts the pixels of \p Image with exactly the colour \p Color.
int PixelsOf(const QImage &Image, QColor Color) {
  // The comparison is exact, so blended pixels at the edge of a smoothed glyph are not counted and
  // the result is a lower bound of the ink.
  int Found = 0;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X)
      Found += Image.pixelColor(X, Y) == Color;
  return Found;
}

class FmlFormTest : public FormFixture {};

} // namespace

TEST_F(FmlFormTest, TestFormulaOpensDrawnWithOkEnabled) {
  Open(QString::fromLatin1(TestFormula));
  EXPECT_TRUE(Ok()->isEnabled());
  EXPECT_EQ(Form->Root().Count, 1);
  EXPECT_TRUE(Status()->text().isEmpty());
  EXPECT_TRUE(Hint(Status()).isEmpty());
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Формула"));

  int32_t Right = 0;
  int32_t Bottom = 0;
  // Right and Bottom are filled by reference and measured from the paint box's corner, not from
  // the root's own position at 4, 4. The frame's last column is Right itself, hence a box of Right
  // + 1.
  Form->Root().GetExtent(Right, Bottom);
  EXPECT_EQ(Form->Root().X, 4);
  EXPECT_EQ(Form->Root().Y, 4);
  EXPECT_EQ(PaintBox()->size(), QSize(Right + 1, Bottom + 1)) << "the tree and its frame";
  EXPECT_GT(Right, 100) << "drawn in the paint box's 21-pixel font";

  // The formula in black inside its red frame, one pixel outside the formula's box.
  const QImage Picture = PaintBox()->grab().toImage();
  // The frame runs from column 3 to column Right, which makes Right - 2 pixels a side. With Right
  // = 104 the top and bottom sides alone give 204, over the required 200; a higher device ratio
  // only adds to that.
  EXPECT_GT(PixelsOf(Picture, Qt::red), 2 * (Right - 4));
  EXPECT_GT(PixelsOf(Picture, Qt::black), 50);
  // The root starts at 4, 4, so the frame's corner lies at 3, 3. UnitPixel converts units to
  // device pixels, which keeps the check valid on a scaled screen.
  EXPECT_EQ(UnitPixel(Picture, 3, 3), qRgb(0xFF, 0, 0));
  EXPECT_EQ(UnitPixel(Picture, Right, Bottom), qRgb(0xFF, 0, 0));
}

TEST_F(FmlFormTest, EditingRunsThePipeline) {
  struct Case {
    const char *Start;
    const char *Typed;
    const char *Message;
    bool OkEnabled;
    bool TreeKept;  ///< A fatal status keeps the previous tree (and, drawn, its paint box).
    bool Completed; ///< The unfinished text is drawn completed, the tree kept for Copy.
  };
  // Start is set in one go and Typed follows key by key. Where Start itself is unfinished, as
  // "sin(x", the kept tree is still the one of 1/(x+1) from the opening, and an empty Typed checks
  // just that.
  const Case Cases[] = {
      {"x", "+1", "", true, false, false},
      {"x", "+", "Expected: operand", false, true, true},
      {"sin(x", "", "Expected: \")\"", false, true, true},
      {"x", "^", "Illegal symbol", false, true, false},
      {"x+", "foo", "Unknown identifier", false, false, false},
      {"sin(x", ",x)", "Wrong number of arguments", false, false, false},
      {"x+", "x", "", true, false, false},
  };
  for (const Case &Row : Cases) {
    SCOPED_TRACE(std::string(Row.Start) + Row.Typed);
    Open(QStringLiteral("1/(x+1)")); // a tree larger than 40 x 40
    Edit()->setText(QString::fromLatin1(Row.Start));
    // Taken after Start has run, so an equal address later means that the typed keys left the tree
    // alone. The opening formula guarantees that there is a child to point to.
    const TElement *Before = Form->Root().Child(0);
    const QSize BoxBefore = PaintBox()->size();
    // setText leaves the caret at the end, so the keys append. The text changes once per key:
    // "foo" after "x+" passes through "x+f" and "x+fo" before the state checked below.
    QTest::keyClicks(Edit(), QString::fromLatin1(Row.Typed));
    EXPECT_EQ(Status()->text(), QString::fromLatin1(Row.Message));
    EXPECT_EQ(Ok()->isEnabled(), Row.OkEnabled);
    if (Row.TreeKept) {
      // Fatal for the test, because the next line reads the first child.
      ASSERT_EQ(Form->Root().Count, 1);
      EXPECT_EQ(Form->Root().Child(0), Before);
      // The form draws from a second root while a completed drawing is up, and from the kept one
      // otherwise; comparing addresses tells which.
      EXPECT_EQ(&Form->DrawnRoot() != &Form->Root(), Row.Completed);
      EXPECT_EQ(Form->DrawnRoot().Count, 1);
      if (!Row.Completed) { // the completed drawing is the box's measure
        EXPECT_EQ(PaintBox()->size(), BoxBefore);
      }
    } else {
      EXPECT_EQ(Form->Root().Count, 1) << "drawn, statuses 6 and 14 included";
      EXPECT_NE(PaintBox()->size(), BoxBefore);
    }
  }
}

TEST_F(FmlFormTest, EmptyFormulaRunsOnceAtFirstPaintAndDrawsNothing) {
  Open(QString());
  // An empty text is no error but no formula either: no tree, OK disabled, and yet no message or
  // hint.
  EXPECT_EQ(Form->Root().Count, 0);
  EXPECT_FALSE(Ok()->isEnabled());
  EXPECT_TRUE(Status()->text().isEmpty());
  EXPECT_TRUE(Hint(Status()).isEmpty());
  EXPECT_EQ(PaintBox()->size(), QSize(40, 40));
  const QImage Picture = PaintBox()->grab().toImage();
  EXPECT_EQ(PixelsOf(Picture, Qt::red), 0);
  EXPECT_EQ(PixelsOf(Picture, Qt::black), 0);
}

TEST_F(FmlFormTest, SmallFormulaGetsTheMinimumBoxAndSameSizeOnlyRepaints) {
  Open(QStringLiteral("1"));
  EXPECT_EQ(PaintBox()->size(), QSize(40, 40));
  // Both counters are installed after Open, so the resizing and painting of the first show are not
  // counted.
  const TEventCounter Resizes(PaintBox(), QEvent::Resize);
  const TEventCounter Paints(PaintBox(), QEvent::Paint);
  // "1" and "2" both fit the 40 x 40 minimum, so no resize comes along to cause a repaint; the
  // form has to ask for one itself.
  Edit()->setText(QStringLiteral("2"));
  // A requested repaint waits in the event queue. Sending the posted events and then running the
  // loop for a moment lets it arrive; several requests may merge, so at least one paint is
  // expected.
  QCoreApplication::sendPostedEvents();
  QTest::qWait(20);
  EXPECT_EQ(Resizes.Count, 0);
  EXPECT_GE(Paints.Count, 1);
  EXPECT_EQ(PaintBox()->size(), QSize(40, 40));
}

TEST_F(FmlFormTest, HintMarksTheTypedCharacter) {
  const QChar Mark(HintMarker);
  struct Case {
    QString Text;
    QString Hint;
  };
  // The marker stands right after the character complained about, and blanks count as typed: in "x
  // ^2" it follows character 5. The closing bar ends the hint, and a correct text has none.
  const Case Cases[] = {
      {QStringLiteral("x+1"), QString()},
      {QStringLiteral(".5"), QStringLiteral(".") + Mark + QStringLiteral("5|")},
      {QStringLiteral("x^2"), QStringLiteral("x^") + Mark + QStringLiteral("2|")},
      {QStringLiteral("x   ^2"), QStringLiteral("x   ^") + Mark + QStringLiteral("2|")},
      {QStringLiteral("2--x^1"), QStringLiteral("2--x^") + Mark + QStringLiteral("1|")},
      {QStringLiteral("x+--"), QStringLiteral("x+--") + Mark + QStringLiteral("|")},
      {QStringLiteral("Ж"), QStringLiteral("Ж") + Mark + QStringLiteral("|")},
      // A Cyrillic letter stays illegal; the hint's second line says what was probably meant.
      {QStringLiteral("х+1"),
       QStringLiteral("х") + Mark + QStringLiteral("+1\nCyrillic х: did you mean x?|")},
      {QStringLiteral("ышт(ч)"),
       QStringLiteral("ы") + Mark +
           QStringLiteral("шт(ч)\nCyrillic layout ышт(ч): did you mean sin(x)?|")},
  };
  // The form is opened once and the rows follow one another in it, so each hint must replace the
  // one before.
  Open(QString());
  for (const Case &Row : Cases) {
    SCOPED_TRACE(Row.Text.toStdString());
    Edit()->setText(Row.Text);
    EXPECT_EQ(Hint(Status()), Row.Hint);
    EXPECT_EQ(Status()->toolTip().isEmpty(), Row.Hint.isEmpty());
  }
}

TEST_F(FmlFormTest, BarIsRefusedWithABeepTypedPastedOrDropped) {
  // The count of beeps runs on across tests, so this test looks at the difference from its own
  // start.
  const int Before = test::BeepsHeard();
  const auto Beeps = [Before] { return test::BeepsHeard() - Before; };
  Open(QStringLiteral("x"));
  Edit()->end(false);
  QTest::keyClicks(Edit(), QStringLiteral("|"));
  EXPECT_EQ(Edit()->text(), QStringLiteral("x"));
  EXPECT_EQ(Beeps(), 1);

  // A paste with a bar in it is refused whole: "x" stays "x" and does not become "x+1" or "x+12".
  QApplication::clipboard()->setText(QStringLiteral("+1|2"));
  Edit()->paste();
  EXPECT_EQ(Edit()->text(), QStringLiteral("x"));
  EXPECT_EQ(Beeps(), 2);

  // The events merely borrow the data, and sendEvent returns after they are handled, so an object
  // on the stack lives long enough.
  QMimeData Dragged;
  Dragged.setText(QStringLiteral("|"));
  QDragEnterEvent Enter(QPoint(2, 2), Qt::CopyAction, &Dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Edit(), &Enter);
  QDropEvent Drop(QPointF(2, 2), Qt::CopyAction, &Dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Edit(), &Drop);
  EXPECT_EQ(Edit()->text(), QStringLiteral("x"));
  // Entering and dropping make one beep together, from 2 to 3.
  EXPECT_EQ(Beeps(), 3);

  // The counterpart: text without a bar is pasted as usual and the count stays at 3.
  QApplication::clipboard()->setText(QStringLiteral("+12"));
  Edit()->end(false);
  Edit()->paste();
  EXPECT_EQ(Edit()->text(), QStringLiteral("x+12"));
  EXPECT_EQ(Beeps(), 3);
}

TEST_F(FmlFormTest, BarInTheCallersTextStaysEditable) {
  // SetFormula does not pass through the refusal of typed input, so the bar gets into the edit. It
  // must then be possible to delete it, and the rest must become a valid formula.
  Open(QStringLiteral("x|"));
  EXPECT_EQ(Status()->text(), QStringLiteral("Illegal symbol"));
  Edit()->end(false);
  QTest::keyClick(Edit(), Qt::Key_Backspace);
  EXPECT_EQ(Edit()->text(), QStringLiteral("x"));
  EXPECT_TRUE(Ok()->isEnabled());
}

TEST_F(FmlFormTest, F1OpensHelpOnlyWithoutModifiers) {
  struct Case {
    Qt::KeyboardModifiers Modifiers;
    bool Help;
  };
  // The row that opens help comes last: the window stays open, so a row after it would find one
  // whatever its own key did.
  const Case Cases[] = {
      {Qt::ShiftModifier, false},
      {Qt::AltModifier, false},
      {Qt::ControlModifier, false},
      {Qt::NoModifier, true},
  };
  Open(QStringLiteral("x"));
  // The edit ignores F1 and hands it on to its parent: seen there means the edit got it.
  const TEventCounter ReachedEdit(Child<QWidget>("BottomPanel"), QEvent::KeyPress, Qt::Key_F1);
  for (const Case &Row : Cases) {
    SCOPED_TRACE(static_cast<int>(Row.Modifiers));
    const int Before = ReachedEdit.Count;
    QTest::keyClick(Edit(), Qt::Key_F1, Row.Modifiers);
    EXPECT_EQ(HelpWindowOf(Form.get()) != nullptr, Row.Help);
    // A plain F1 is taken before it becomes a key press for the edit, so the panel sees none. With
    // a modifier the press reaches the edit, is ignored there and arrives at the panel once.
    EXPECT_EQ(ReachedEdit.Count - Before, Row.Help ? 0 : 1);
  }
  ASSERT_NE(HelpWindowOf(Form.get()), nullptr);
  EXPECT_EQ(HelpWindowOf(Form.get())->Context(), TFmlForm::HelpContext);
  EXPECT_TRUE(HelpWindowOf(Form.get())->toPlainText().contains(QStringLiteral("formula.cfg")));
}

TEST_F(FmlFormTest, HelpCommandAndQuitOnClose) {
  Open(QStringLiteral("x"));
  Form->WMSysCommand(2);
  THelpWindow *Help = HelpWindowOf(Form.get());
  ASSERT_NE(Help, nullptr);
  EXPECT_EQ(Help->Context(), 2u);
  EXPECT_TRUE(Help->isVisible());
  // Closing the form must take its help window along, or the window would outlive the dialog that
  // opened it.
  Form->reject();
  EXPECT_EQ(HelpWindowOf(Form.get()), nullptr);
}

TEST_F(FmlFormTest, SystemMenuHoldsAboutAndHelp) {
  const QList<QAction *> &Items = Form->SystemMenu().Items();
  // Fatal, since the lines below index the list. The form has not been shown yet: the items exist
  // from its construction.
  ASSERT_EQ(Items.size(), 3);
  EXPECT_TRUE(Items[0]->isSeparator());
  EXPECT_EQ(Items[1]->text(), QStringLiteral("&О программе..."));
  EXPECT_EQ(Items[2]->text(), QStringLiteral("&Справка"));
  EXPECT_EQ(Items[2]->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_TRUE(Items[2]->isShortcutVisibleInContextMenu());
  Open(QStringLiteral("x"));
  Items[2]->trigger();
  EXPECT_NE(HelpWindowOf(Form.get()), nullptr);
}

// The captions stay, with a marked letter for Alt.
TEST_F(FmlFormTest, ButtonsHaveMnemonics) {
  EXPECT_EQ(Ok()->text(), QStringLiteral("&OK"));
  EXPECT_EQ(Cancel()->text(), QStringLiteral("О&тмена"));
  EXPECT_EQ(Ok()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_O));
  // The marked letter is Cyrillic, so the test asks for some shortcut and not for a particular
  // key.
  EXPECT_FALSE(Cancel()->shortcut().isEmpty());
}

TEST_F(FmlFormTest, EnterPressesOkOnlyWhileEnabled) {
  Open(QStringLiteral("x+"));
  // "x+" is unfinished and OK disabled, so Enter must neither accept nor close the form.
  QTest::keyClick(Edit(), Qt::Key_Return);
  EXPECT_TRUE(Form->isVisible());
  Edit()->end(false);
  QTest::keyClicks(Edit(), QStringLiteral("1"));
  QTest::keyClick(Edit(), Qt::Key_Return);
  EXPECT_FALSE(Form->isVisible());
  EXPECT_EQ(Form->result(), QDialog::Accepted);
}

TEST_F(FmlFormTest, EnterOnTheFocusedCancelButtonCancels) {
  Open(QStringLiteral("x"));
  // OK is enabled for "x" and would take Enter from the edit; the focused button has precedence.
  Cancel()->setFocus();
  QTest::keyClick(Cancel(), Qt::Key_Return);
  EXPECT_FALSE(Form->isVisible());
  EXPECT_EQ(Form->result(), QDialog::Rejected);
}

// OK takes its state inside the build's part of the pipeline, so the cursor is read there.
TEST_F(FmlFormTest, HourglassOnlyDuringTheFirstBuild) {
  // Watches from before the first formula, so that the first enabling is seen.
  TCursorAtOkChange Seen(Ok());
  Form->SetFormula("x+", 255);
  Form->SetFormula("(", 255); // fatal runs never reach the build
  Form->SetFormula("x", 255); // the first build enables OK under the hourglass
  Form->SetFormula("x+", 255);
  Form->SetFormula("x+1", 255);
  Open(QStringLiteral("x+2"));
  // OK starts disabled, so "x+" and "(" change nothing. "x" enables it under the hourglass, "x+"
  // disables it and "x+1" enables it without one, and "x+2" leaves it enabled: three changes.
  EXPECT_EQ(Seen.Hourglass, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The first paint runs the pipeline once more, whether or not a change of the text ran it: what
// it sees of the name tables then shows in the status line; a later paint runs nothing.
TEST_F(FmlFormTest, FirstPaintRunsThePipelineOnce) {
  // The hint's second line names the known names near the unknown one.
  Form->SetFormula("y+z", 255);
  EXPECT_EQ(Hint(Status()), QStringLiteral("y") + QChar(HintMarker) + QStringLiteral("+z") +
                                QChar(HintLineBreak) +
                                QStringLiteral("Возможно, имелось в виду: X|"));
  // The text stays as it is, so a moved marker after the paint can come only from another run: Y
  // is known now, and the fault passes from "y" to "z".
  AddName("Y", 0);
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  PaintBox()->repaint();
  EXPECT_EQ(Status()->text(), QStringLiteral("Unknown identifier"));
  EXPECT_EQ(Hint(Status()), QStringLiteral("y+z") + QChar(HintMarker) + QChar(HintLineBreak) +
                                QStringLiteral("Возможно, имелось в виду: X, Y|"));
  // With Z known as well, a further run would clear the message and enable OK. Both staying as
  // they were shows that the second paint ran nothing.
  AddName("Z", 0);
  PaintBox()->repaint();
  EXPECT_EQ(Status()->text(), QStringLiteral("Unknown identifier"));
  EXPECT_FALSE(Ok()->isEnabled());
}

TEST_F(FmlFormTest, FormLayoutFollowsItsResource) {
  Open(QStringLiteral("x"));
  EXPECT_EQ(Form->size(), QSize(365, 214));
  // 4 + 361 = 365, the width of the form.
  EXPECT_EQ(Edit()->geometry(), QRect(4, 3, 361, 20)) << "widened to the panel's edge";
  EXPECT_EQ(Ok()->geometry(), QRect(4, 28, 89, 24));
  EXPECT_EQ(Cancel()->geometry(), QRect(96, 28, 89, 24));
  EXPECT_EQ(Status()->pos(), QPoint(192, 34));
  EXPECT_EQ(Child<QWidget>("BottomPanel")->height(), 56);
  EXPECT_EQ(Edit()->font().pixelSize(), 13);
  EXPECT_TRUE(Edit()->font().bold());
  EXPECT_EQ(PaintBox()->font().pixelSize(), 21);
  EXPECT_EQ(Edit(), QApplication::focusWidget());

  Form->resize(500, 300);
  // The left edge stays at 4 and the right one follows the panel, so the edit is 4 units narrower
  // than the panel at any width.
  EXPECT_EQ(Edit()->width(), Child<QWidget>("BottomPanel")->width() - 4);
}
