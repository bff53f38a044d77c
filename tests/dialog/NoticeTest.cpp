// Tests of the form's notices: where they show, what a screen reader finds (the offscreen
// platform sends no accessibility events, so the alert itself is not heard here), how long they
// stay, and the notices the form gives (a paste changed, refused or cut, a copy of an earlier
// one).
#include "BeepCounter.h"
#include "FormFixture.h"

#include "Notice.h"
#include "platform/qt/SystemMenu.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>

using namespace zelmora;

namespace {

// Adds to the form fixture a way to reach the copy command, which the tests trigger directly
// instead of opening a menu.
class NoticeTest : public FormFixture {
protected:
  // Finds the action by its exact label, the "&" of its mnemonic included, so a changed label
  // gives nullptr. Callers assert on the result before they trigger it.
  QAction *CopyItem() const {
    for (QAction *Item : Form->SystemMenu().WindowActions())
      if (Item->text() == QStringLiteral("&Копировать формулу"))
        return Item;
    return nullptr;
  }
};

} // namespace

TEST_F(NoticeTest, ShowsAboveTheEditIsHeardAndReplacesTheOneBefore) {
  Open(QStringLiteral("x"));
  EXPECT_EQ(Notice(), nullptr) << "no empty alert before the first notice";
  Form->ShowNotice(QStringLiteral("Первое"));
  Form->ShowNotice(QStringLiteral("Второе"));
  QLabel *Line = Notice();
  ASSERT_NE(Line, nullptr);
  EXPECT_TRUE(Line->isVisible());
  EXPECT_EQ(Line->text(), QStringLiteral("Второе"));
  const QWidget *Panel = Child<QWidget>("BottomPanel");
  // QRect::bottom() is the last row inside the rectangle (top + height - 1), so one more is the
  // first row below the notice, which must be the panel's top.
  EXPECT_EQ(Line->geometry().bottom() + 1, Panel->y()) << "just above the edit's panel";
  EXPECT_LE(Line->geometry().right(), Form->width());
  QAccessibleInterface *Spoken = QAccessible::queryAccessibleInterface(Line);
  ASSERT_NE(Spoken, nullptr);
  EXPECT_EQ(Spoken->role(), QAccessible::AlertMessage);
  EXPECT_EQ(Spoken->text(QAccessible::Name), QStringLiteral("Второе"));
}

TEST_F(NoticeTest, GoesAfterItsTimeAndFollowsTheFormsSize) {
  Open(QStringLiteral("x"));
  // A notice of the test's own, with a time short enough to run out well within the wait below.
  TNotice Line(Form.get(), Child<QWidget>("BottomPanel"), 50);
  Line.Show(QStringLiteral("Коротко"));
  EXPECT_TRUE(Line.isVisible());
  Form->resize(Form->width() + 40, Form->height() + 30);
  // Lets the events that follow the resize be handled before the notice's position is read.
  QApplication::processEvents();
  EXPECT_EQ(Line.geometry().bottom() + 1, Child<QWidget>("BottomPanel")->y());
  // Runs the event loop, so the notice's timing can proceed, and returns as soon as the line is
  // hidden; 5000 ms is only the upper limit.
  EXPECT_TRUE(QTest::qWaitFor([&Line] { return !Line.isVisible(); }, 5000));
}

TEST_F(NoticeTest, APasteSaysWhatItChangedLostOrRefused) {
  const struct {
    QString Pasted;
    QString Text;
    QString Notice; // empty: none shown
    // Counts the "x+" already there: a limit of 9 leaves 7 characters, so "123456789" is cut to
    // "1234567". The limit applies after replacement: with 6, four are left and "(1/2)" loses its
    // bracket.
    int32_t MaxLen = 255;
  } Cases[] = {
      {u"2·π−√x"_qs, u"x+2*PI-SQRT(x)"_qs,
       u"При вставке изменено: «·» → «*», «π» → «PI», «−» → «-», «√» → «SQRT(...)»"_qs},
      {u"сos(х)\u00a0+∑"_qs, u"x+cos(x) +?"_qs,
       u"При вставке изменено: «с» → «c», «х» → «x», U+00A0 → « », «∑» → «?»"_qs},
      {u"1\u200b"_qs, u"x+1"_qs, u"При вставке изменено: U+200B → убран"_qs},
      {u"|x-1|"_qs, u"x+ABS(x-1)"_qs, u"При вставке изменено: «|...|» → «ABS(...)»"_qs},
      {u"1|2"_qs, u"x+"_qs, u"Знаки «|» не составляют пар: текст не вставлен"_qs},
      {u"123456789"_qs, u"x+1234567"_qs,
       u"Формула не может быть длиннее: вставлено только начало текста"_qs, 9},
      {u"½"_qs, u"x+(1/2"_qs,
       u"При вставке изменено: «½» → «(1/2)»; Формула не может быть длиннее: вставлено только "
       u"начало текста"_qs,
       6},
      {u"3"_qs, u"x+3"_qs, QString()},
  };
  Open(QString());
  for (const auto &Row : Cases) {
    SCOPED_TRACE(Row.Pasted.toStdString());
    Form->SetFormula("x+", Row.MaxLen);
    // Puts the cursor at the end without selecting, so the paste is added after "x+" and replaces
    // nothing.
    Edit()->end(false);
    // Hides what an earlier row left, so that a notice visible below can only come from this row's
    // paste.
    if (Notice() != nullptr)
      Notice()->hide();
    QApplication::clipboard()->setText(Row.Pasted);
    QTest::keyClick(Edit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Edit()->text(), Row.Text);
    const bool Shown = Notice() != nullptr && Notice()->isVisible();
    EXPECT_EQ(Shown ? Notice()->text() : QString(), Row.Notice);
    // Replacements and cutting must undo together with the paste. After the refused "1|2" the text
    // is still "x+", and undo must leave it so.
    QTest::keyClick(Edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Edit()->text(), u"x+"_qs) << "one step of undo";
  }
}

TEST_F(NoticeTest, CopyWhileTheDrawingIsOfAnEarlierTextSaysWhichFormula) {
  Open(QStringLiteral("sin(x)"));
  ASSERT_NE(CopyItem(), nullptr);
  CopyItem()->trigger();
  // Tests for no notice at all, not a hidden one: none has been given since the form was opened.
  EXPECT_EQ(Notice(), nullptr) << "the drawing is the edit's text";
  QTest::keyClick(Edit(), Qt::Key_End);
  QTest::keyClick(Edit(), '+'); // unfinished: drawn completed, the copy still of "sin(x)"
  CopyItem()->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("sin(x)"));
  ASSERT_NE(Notice(), nullptr);
  EXPECT_TRUE(Notice()->isVisible());
  EXPECT_TRUE(Notice()->text().startsWith(QStringLiteral("Формула не закончена")));
  EXPECT_TRUE(Notice()->text().endsWith(QStringLiteral("sin(x)")));
  // The text is now "sin(x)+)", which has no completion, so both the drawing and the copy stay
  // with "sin(x)" and only the notice's wording differs.
  QTest::keyClick(Edit(), ')'); // fatal: the drawing stays that of "sin(x)"
  CopyItem()->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("sin(x)"));
  EXPECT_EQ(Notice()->text(), QStringLiteral("Скопирована формула до ошибки: sin(x)"));
}
