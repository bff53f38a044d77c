// Tests of the form's notices: where they show, what a screen reader finds (the offscreen
// platform sends no accessibility events, so the alert itself is not heard here), how long they
// stay, and the notices the form gives (a paste that lost its bars, a copy of an earlier one).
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

class NoticeTest : public FormFixture {
protected:
  QLabel *Notice() const { return Form->findChild<QLabel *>("NoticeLine"); }
  QAction *CopyItem() const {
    for (QAction *Item : Form->SystemMenu().WindowActions())
      if (Item->text() == QStringLiteral("Копировать формулу"))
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
  EXPECT_EQ(Line->geometry().bottom() + 1, Panel->y()) << "just above the edit's panel";
  EXPECT_LE(Line->geometry().right(), Form->width());
  QAccessibleInterface *Spoken = QAccessible::queryAccessibleInterface(Line);
  ASSERT_NE(Spoken, nullptr);
  EXPECT_EQ(Spoken->role(), QAccessible::AlertMessage);
  EXPECT_EQ(Spoken->text(QAccessible::Name), QStringLiteral("Второе"));
}

TEST_F(NoticeTest, GoesAfterItsTimeAndFollowsTheFormsSize) {
  Open(QStringLiteral("x"));
  TNotice Line(Form.get(), Child<QWidget>("BottomPanel"), 50);
  Line.Show(QStringLiteral("Коротко"));
  EXPECT_TRUE(Line.isVisible());
  Form->resize(Form->width() + 40, Form->height() + 30);
  QApplication::processEvents();
  EXPECT_EQ(Line.geometry().bottom() + 1, Child<QWidget>("BottomPanel")->y());
  EXPECT_TRUE(QTest::qWaitFor([&Line] { return !Line.isVisible(); }, 5000));
}

TEST_F(NoticeTest, APasteThatLostItsBarsSaysSo) {
  Open(QStringLiteral("x+"));
  Edit()->end(false);
  const int Beeps = test::BeepsHeard();
  QApplication::clipboard()->setText(QStringLiteral("1|2"));
  QTest::keyClick(Edit(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Edit()->text(), QStringLiteral("x+12"));
  EXPECT_EQ(test::BeepsHeard(), Beeps + 1);
  ASSERT_NE(Notice(), nullptr);
  EXPECT_TRUE(Notice()->isVisible());
  EXPECT_TRUE(Notice()->text().contains(u'|'));

  // A clean paste says nothing.
  Notice()->hide();
  QApplication::clipboard()->setText(QStringLiteral("+3"));
  QTest::keyClick(Edit(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Edit()->text(), QStringLiteral("x+12+3"));
  EXPECT_FALSE(Notice()->isVisible());
}

TEST_F(NoticeTest, CopyWhileTheDrawingIsOfAnEarlierTextSaysWhichFormula) {
  Open(QStringLiteral("sin(x)"));
  ASSERT_NE(CopyItem(), nullptr);
  CopyItem()->trigger();
  EXPECT_EQ(Notice(), nullptr) << "the drawing is the edit's text";
  QTest::keyClick(Edit(), Qt::Key_End);
  QTest::keyClick(Edit(), '+'); // unfinished: drawn completed, the copy still of "sin(x)"
  CopyItem()->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("sin(x)"));
  ASSERT_NE(Notice(), nullptr);
  EXPECT_TRUE(Notice()->isVisible());
  EXPECT_TRUE(Notice()->text().startsWith(QStringLiteral("Формула не закончена")));
  EXPECT_TRUE(Notice()->text().endsWith(QStringLiteral("sin(x)")));
  QTest::keyClick(Edit(), ')'); // fatal: the drawing stays that of "sin(x)"
  CopyItem()->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("sin(x)"));
  EXPECT_EQ(Notice()->text(), QStringLiteral("Скопирована формула до ошибки: sin(x)"));
}
