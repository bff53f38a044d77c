// Tests of WinHelp: topics by context number, HELP_QUIT, missing files and topics, files that
// go beyond what the window lays out.
#include "platform/qt/Help.h"

#include "TableDepth.h"

#include "platform/RunTime.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextFrame>
#include <QWidget>

#include <fstream>

#include <gtest/gtest.h>

using namespace zelmora;

namespace {

class HelpTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Path = Dir.filePath(QStringLiteral("TEST.HLP")).toStdString();
    std::ofstream(Path) << "<html><head><title>Test help</title></head><body>"
                           "<a name=\"context-1\"></a><h1>One</h1>"
                           "<a name=\"context-2\"></a><h1>Two</h1></body></html>";
  }
  /// The warning boxes WinHelp left open over Window.
  QMessageBox *Message() const {
    return Window.findChild<QMessageBox *>(QStringLiteral("HelpMessage"));
  }

  QTemporaryDir Dir;
  std::string Path;
  QWidget Window;
};

} // namespace

TEST_F(HelpTest, ContextShowsTheTopicAndQuitClosesIt) {
  ASSERT_TRUE(WinHelp(&Window, Path, HELP_CONTEXT, 2));
  QPointer<THelpWindow> Help = HelpWindowOf(&Window);
  ASSERT_TRUE(Help);
  EXPECT_TRUE(Help->isVisible());
  EXPECT_EQ(Help->Context(), 2u);
  EXPECT_EQ(Help->windowTitle(), QStringLiteral("Test help"));
  EXPECT_TRUE(Help->toPlainText().contains(QStringLiteral("Two")));

  // A second call reuses the window.
  ASSERT_TRUE(WinHelp(&Window, Path, HELP_CONTEXT, 1));
  EXPECT_EQ(HelpWindowOf(&Window), Help.data());
  EXPECT_EQ(Help->Context(), 1u);

  // HELP_QUIT for another file leaves it; for its own file closes it.
  EXPECT_TRUE(
      WinHelp(&Window, Dir.filePath(QStringLiteral("OTHER.HLP")).toStdString(), HELP_QUIT, 0));
  EXPECT_TRUE(Help);
  EXPECT_TRUE(WinHelp(&Window, Path, HELP_QUIT, 0));
  EXPECT_FALSE(Help);
  EXPECT_EQ(HelpWindowOf(&Window), nullptr);
  EXPECT_EQ(Message(), nullptr);
}

TEST_F(HelpTest, EscClosesTheHelpWindow) {
  ASSERT_TRUE(WinHelp(&Window, Path, HELP_CONTEXT, 2));
  QPointer<THelpWindow> Help = HelpWindowOf(&Window);
  QTest::keyClick(Help, Qt::Key_Escape);
  EXPECT_FALSE(Help->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Help);
}

TEST_F(HelpTest, HomeAndEndGoToTheTopicsStartAndEnd) {
  std::string Long = "<html><body><a name=\"context-2\"></a><h1>Two</h1>";
  for (int Line = 0; Line < 200; ++Line)
    Long += "<p>line</p>";
  std::ofstream(Path) << Long << "</body></html>";
  ASSERT_TRUE(WinHelp(&Window, Path, HELP_CONTEXT, 2));
  THelpWindow *Help = HelpWindowOf(&Window);
  ASSERT_NE(Help, nullptr);
  QScrollBar *Bar = Help->verticalScrollBar();
  ASSERT_GT(Bar->maximum(), 0);
  const struct {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    bool AtEnd;
  } Cases[] = {{Qt::Key_End, Qt::NoModifier, true},
               {Qt::Key_Home, Qt::NoModifier, false},
               {Qt::Key_End, Qt::ControlModifier, true},
               {Qt::Key_Home, Qt::ControlModifier, false}};
  for (const auto &Row : Cases) {
    SCOPED_TRACE(Row.Key);
    Bar->setValue(Bar->maximum() / 2);
    QTest::keyClick(Help, Row.Key, Row.Modifiers);
    EXPECT_EQ(Bar->value(), Row.AtEnd ? Bar->maximum() : Bar->minimum());
  }
}

TEST_F(HelpTest, MissingFileOrTopicTellsTheUser) {
  const std::string Missing = Dir.filePath(QStringLiteral("NONE.HLP")).toStdString();
  EXPECT_FALSE(WinHelp(&Window, Missing, HELP_CONTEXT, 2));
  EXPECT_EQ(HelpWindowOf(&Window), nullptr);
  ASSERT_NE(Message(), nullptr);
  EXPECT_TRUE(Message()->text().contains(QString::fromStdString(Missing)));

  // The next failure reuses the box that the user has not closed yet.
  EXPECT_FALSE(WinHelp(&Window, Path, HELP_CONTEXT, 7));
  EXPECT_EQ(HelpWindowOf(&Window), nullptr);
  EXPECT_EQ(Window.findChildren<QMessageBox *>().size(), 1);
  ASSERT_NE(Message(), nullptr);
  EXPECT_TRUE(Message()->text().contains(QStringLiteral("7")));
}

TEST_F(HelpTest, QuitWithoutHelpAndUnknownCommandsAreHarmless) {
  EXPECT_TRUE(WinHelp(&Window, Path, HELP_QUIT, 0));
  EXPECT_FALSE(WinHelp(&Window, Path, 0x0F, 0));
  EXPECT_EQ(HelpWindowOf(&Window), nullptr);
}

TEST(HelpPathTest, RelativeNamesAreLookedForBesideTheExecutable) {
  EXPECT_EQ(FindHelpFile("ZELMORA.HLP"), ExecutableDir() + "ZELMORA.HLP");
  EXPECT_EQ(FindHelpFile("/tmp/X.HLP"), "/tmp/X.HLP");
}

// An installed program lies in bin/ and its help files in share/zelmora/ beside bin/; a file
// beside the program still comes first, and the language's file before the dialog's own.
TEST(HelpPathTest, AnInstalledHelpFileIsFoundInShareZelmora) {
  QTemporaryDir Root;
  ASSERT_TRUE(Root.isValid());
  const std::string Bin = Root.filePath("bin").toStdString() + "/";
  const std::string Share = Root.filePath("share/zelmora").toStdString() + "/";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Bin)));
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Share)));
  EXPECT_EQ(FindHelpFileIn(Bin, "X.HLP"), Bin + "X.HLP"); // neither: the message names beside
  std::ofstream(Share + "X.HLP") << "<p>installed</p>";
  EXPECT_EQ(FindHelpFileIn(Bin, "X.HLP"), Share + "X.HLP");
  std::ofstream(Bin + "X.HLP") << "<p>beside</p>";
  EXPECT_EQ(FindHelpFileIn(Bin, "X.HLP"), Bin + "X.HLP");

  // English looks for X.en.HLP beside and installed first, then X.HLP as Russian does;
  // Russian never reads the English file.
  constexpr TLanguage En = TLanguage::English;
  EXPECT_EQ(FindHelpFileIn(Bin, "X.HLP", En), Bin + "X.HLP"); // no English file: the Russian
  std::ofstream(Share + "X.en.HLP") << "<p>installed</p>";
  EXPECT_EQ(FindHelpFileIn(Bin, "X.HLP", En), Share + "X.en.HLP");
  std::ofstream(Bin + "X.en.HLP") << "<p>beside</p>";
  EXPECT_EQ(FindHelpFileIn(Bin, "X.HLP", En), Bin + "X.en.HLP");
  EXPECT_EQ(FindHelpFileIn(Bin, "X.HLP"), Bin + "X.HLP");
  EXPECT_EQ(FindHelpFile(Bin + "X.HLP", En), Bin + "X.en.HLP"); // absolute: beside it
  EXPECT_EQ(FindHelpFile(Bin + "Y.HLP", En), Bin + "Y.HLP");
  std::ofstream(Bin + "NOEXT.en") << "<p>beside</p>";
  EXPECT_EQ(FindHelpFileIn(Bin, "NOEXT", En), Bin + "NOEXT.en");
}

// 20 nested tables froze the window for many seconds and 3,000 overflowed the stack in the
// toolkit's layout; the window now lays out no more than two levels.
TEST(HelpWindowTest, ShowsAFileOfNestedTables) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  QWidget Window;
  for (const int Levels : {20, 3000}) {
    SCOPED_TRACE(Levels);
    const std::string Path = Dir.filePath(QStringLiteral("NESTED%1.HLP").arg(Levels)).toStdString();
    std::ofstream File(Path);
    File << "<a name=\"context-2\"></a><h1>Nested</h1>";
    for (int I = 0; I < Levels; ++I)
      File << "<table border=1><tr><td>cell";
    for (int I = 0; I < Levels; ++I)
      File << "</td></tr></table>";
    File.close();
    ASSERT_TRUE(WinHelp(&Window, Path, HELP_CONTEXT, 2));
    THelpWindow *Help = HelpWindowOf(&Window);
    ASSERT_NE(Help, nullptr);
    EXPECT_EQ(TableDepth(Help->document()->rootFrame()), 2);
    EXPECT_EQ(Help->toPlainText().count(QStringLiteral("cell")), Levels);
  }
}
