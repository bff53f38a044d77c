// Tests of the application services: screen cursor, beep, title and the toolkit's texts.
#include "platform/qt/Application.h"

#include "BeepCounter.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QTranslator>

#include <memory>

#include <gtest/gtest.h>

using namespace zelmora;

// The override cursors stack: one restore taking the hourglass away shows it was set once.
TEST(ApplicationTest, HourglassIsAnOverrideCursorSetOnce) {
  SetScreenCursor(crHourGlass);
  SetScreenCursor(crHourGlass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  SetScreenCursor(crDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  QApplication::setOverrideCursor(QCursor(Qt::CrossCursor)); // another's, which stays
  SetScreenCursor(crDefault);
  ASSERT_NE(QApplication::overrideCursor(), nullptr) << "the shape in force: nothing restored";
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
  QApplication::restoreOverrideCursor();
}

TEST(ApplicationTest, BeepSoundsTheToolkitsBeep) {
  const int Before = test::BeepsHeard();
  MessageBeep(0);
  EXPECT_EQ(test::BeepsHeard(), Before + 1);
}

TEST(ApplicationTest, TitleIsTheApplicationName) {
  SetApplicationTitle("Zelmora");
  EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Zelmora"));
}

// The edit's own context menu speaks the dialog's language, not the toolkit's default English.
TEST(ApplicationTest, ToolkitTextsInRussian) {
  const std::unique_ptr<QTranslator> Translator(LoadToolkitTranslation("ru"));
  ASSERT_NE(Translator, nullptr) << "the toolkit's translations (scripts/install-deps)";
  QLineEdit Edit;
  const std::unique_ptr<QMenu> Menu(Edit.createStandardContextMenu());
  ASSERT_FALSE(Menu->actions().isEmpty());
  EXPECT_TRUE(Menu->actions().front()->text().startsWith(QStringLiteral("&Отменить")))
      << Menu->actions().front()->text().toStdString();
  EXPECT_EQ(LoadToolkitTranslation("no-such-language"), nullptr);
}
