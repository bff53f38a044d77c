// Tests of the About box, alone and through the form's system command 1.
#include "FormFixture.h"
#include "ModalDriver.h"

#include "dialog/About.h"

#include <functional>

using namespace zelmora;

namespace {

// Checks the About box built directly, for its texts, size and icon, and then opened through the
// form, for the ways it closes. The second test hands its closing action over before the command
// runs, because the box is modal and holds up the caller while it is shown.
class AboutTest : public FormFixture {};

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
    // Stays false if no box appears, so a command that does nothing fails the test instead of
    // passing unnoticed.
    bool Found = false;
    test::WhenModalShows<TAboutBox>(Close, &Found);
    Form->WMSysCommand(1);
    EXPECT_TRUE(Found);
    // The box must be gone before the next closer runs, since each round opens a new one.
    EXPECT_EQ(Form->findChild<TAboutBox *>(), nullptr) << "destroyed when it closes";
    EXPECT_TRUE(Form->isVisible());
  }
}
