// Tests of the About box, alone and through the form's system command 1.
#include "FormFixture.h"

#include "dialog/About.h"

#include <QApplication>
#include <QTimer>

#include <functional>

using namespace zelmora;

namespace {

class AboutTest : public FormFixture {};

/// Runs \p Act on the About box once the modal loop runs; returns whether it was found.
void WhenAboutShows(const std::function<void(TAboutBox &)> &Act, bool &Found) {
  QTimer::singleShot(0, [Act, &Found] {
    auto *Box = qobject_cast<TAboutBox *>(QApplication::activeModalWidget());
    Found = Box != nullptr;
    if (Box)
      Act(*Box);
  });
}

} // namespace

TEST_F(AboutTest, ShowsNameVersionAndIcon) {
  TAboutBox Box;
  EXPECT_EQ(Box.windowTitle(), QStringLiteral("О программе"));
  EXPECT_EQ(Box.size(), QSize(305, 113));
  EXPECT_EQ(Box.findChild<QLabel *>("ProductName")->text(), QStringLiteral("Zelmora"));
  EXPECT_EQ(Box.findChild<QLabel *>("Version")->text(), QStringLiteral("Version 1.01"));
  const QLabel *Icon = Box.findChild<QLabel *>("ProgramIcon");
  ASSERT_FALSE(Icon->pixmap().isNull());
  EXPECT_EQ(Icon->pixmap().size(), QSize(32, 32));
}

TEST_F(AboutTest, CommandOneShowsItModallyAndEveryWayClosesIt) {
  const std::function<void(TAboutBox &)> Closers[] = {
      [](TAboutBox &Box) { QTest::keyClick(&Box, Qt::Key_Escape); },
      [](TAboutBox &Box) { QTest::keyClick(&Box, Qt::Key_Return); },
      [](TAboutBox &Box) { Box.findChild<QPushButton *>("Button1")->click(); },
      [](TAboutBox &Box) { Box.close(); },
  };
  Open(QStringLiteral("x"));
  for (const auto &Close : Closers) {
    bool Found = false;
    WhenAboutShows(Close, Found);
    Form->WMSysCommand(1);
    EXPECT_TRUE(Found);
    EXPECT_EQ(Form->findChild<TAboutBox *>(), nullptr) << "destroyed when it closes";
    EXPECT_TRUE(Form->isVisible());
  }
}
