// Tests of the system-menu items in the context menu.
#include "platform/qt/SystemMenu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <vector>

#include <gtest/gtest.h>

using namespace zelmora;

namespace {

// Drives a TSystemMenu on a real window holding a line edit, which has a context menu of its own,
// and a plain widget, which has none. The constructor appends a separator and two items, and the
// menu's callback collects the ids sent in Ids. Tests trigger items directly or send mouse and key
// events, then look at the popup that is open. The destructor closes a popup left by a check that
// stopped a test halfway, so that the next test does not find it.
class SystemMenuTest : public testing::Test {
protected:
  SystemMenuTest() {
    auto *Layout = new QVBoxLayout(&Window);
    Edit = new QLineEdit(&Window);
    Plain = new QWidget(&Window);
    Layout->addWidget(Edit);
    Layout->addWidget(Plain);
    Menu = new TSystemMenu(&Window, [this](uint32_t Id) { Ids.push_back(Id); });
    Menu->Append(MF_SEPARATOR, 0, QString());
    Menu->Append(MF_STRING, 1, QStringLiteral("About"));
    Menu->Append(MF_STRING, 2, QStringLiteral("Help"));
    Window.show();
  }
  ~SystemMenuTest() override {
    if (QWidget *Popup = QApplication::activePopupWidget())
      Popup->close();
  }
  /// The context menu now open; nil when none.
  static QMenu *OpenMenu() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }
  static QStringList Texts(const QMenu *Open) {
    QStringList Result;
    // A separator shows up here as an empty text, which is why the expected lists hold QString().
    for (const QAction *Item : Open->actions())
      Result << Item->text();
    return Result;
  }

  QWidget Window;
  QLineEdit *Edit = nullptr;
  QWidget *Plain = nullptr;
  TSystemMenu *Menu = nullptr;
  std::vector<uint32_t> Ids;
};

} // namespace

TEST_F(SystemMenuTest, ItemsSendTheirIds) {
  ASSERT_EQ(Menu->Items().size(), 3);
  EXPECT_TRUE(Menu->Items()[0]->isSeparator());
  // The separator was appended with id 0, yet triggering it must send nothing; the other two
  // arrive in the order triggered, 2 before 1.
  Menu->Items()[0]->trigger();
  Menu->Items()[2]->trigger();
  Menu->Items()[1]->trigger();
  EXPECT_EQ(Ids, (std::vector<uint32_t>{2, 1}));
}

TEST_F(SystemMenuTest, RightClickOpensTheItemsAndAnEditKeepsItsOwn) {
  QContextMenuEvent OnPlain(QContextMenuEvent::Mouse, QPoint(1, 1), Plain->mapToGlobal(QPoint()));
  // sendEvent returns once the event is handled, so the menu must be open by then without waiting
  // for it to be closed.
  QApplication::sendEvent(Plain, &OnPlain);
  ASSERT_NE(OpenMenu(), nullptr);
  EXPECT_EQ(Texts(OpenMenu()), (QStringList{QString(), "About", "Help"}));
  // Closed before the second event, or OpenMenu could find this menu instead of the edit's.
  OpenMenu()->close();

  QContextMenuEvent OnEdit(QContextMenuEvent::Mouse, QPoint(1, 1), Edit->mapToGlobal(QPoint()));
  QApplication::sendEvent(Edit, &OnEdit);
  ASSERT_NE(OpenMenu(), nullptr);
  const QStringList EditTexts = Texts(OpenMenu());
  // The edit's own commands come first, so there are more entries than the three appended, and
  // ours are the last two.
  EXPECT_GT(EditTexts.size(), 3);
  EXPECT_EQ(EditTexts.mid(EditTexts.size() - 2), (QStringList{"About", "Help"}));
}

TEST_F(SystemMenuTest, KeyboardGesturesOpenTheMenu) {
  struct Case {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    bool Opens;
  };
  // F10 opens the menu with Shift but not alone or with Ctrl; the Menu key needs no modifier.
  const Case Cases[] = {
      {Qt::Key_F10, Qt::ShiftModifier, true},
      {Qt::Key_Menu, Qt::NoModifier, true},
      {Qt::Key_F10, Qt::NoModifier, false},
      {Qt::Key_F10, Qt::ControlModifier, false},
  };
  for (const Case &Row : Cases) {
    SCOPED_TRACE(QKeySequence(Row.Key | Row.Modifiers).toString().toStdString());
    QTest::keyClick(Edit, Row.Key, Row.Modifiers);
    EXPECT_EQ(OpenMenu() != nullptr, Row.Opens);
    // A menu left open would make the next row see a popup that its own key did not open.
    if (OpenMenu())
      OpenMenu()->close();
  }
}

// The window's own commands follow the appended items after a separator, and send no id.
TEST_F(SystemMenuTest, WindowActionsFollowTheItems) {
  QAction Copy(QStringLiteral("Copy"));
  int Copied = 0;
  QObject::connect(&Copy, &QAction::triggered, [&] { ++Copied; });
  Menu->AddWindowAction(&Copy);
  // The window's action is kept apart from the appended items, so Items() still counts three; it
  // appears only in the opened menu.
  EXPECT_EQ(Menu->Items().size(), 3);
  QContextMenuEvent OnPlain(QContextMenuEvent::Mouse, QPoint(1, 1), Plain->mapToGlobal(QPoint()));
  QApplication::sendEvent(Plain, &OnPlain);
  ASSERT_NE(OpenMenu(), nullptr);
  EXPECT_EQ(Texts(OpenMenu()), (QStringList{QString(), "About", "Help", QString(), "Copy"}));
  // The last entry is Copy: its own signal fires once and the id callback stays silent.
  OpenMenu()->actions().back()->trigger();
  EXPECT_EQ(Copied, 1);
  EXPECT_TRUE(Ids.empty());
}
