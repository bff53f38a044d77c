// Tests of the application services: screen cursor, beep, title and help file.
#include "platform/qt/Application.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTranslator>

#include <memory>

#include <vector>

#include <gtest/gtest.h>

using namespace zelmora;

TEST(ApplicationTest, HourglassIsAnOverrideCursorSetOnce) {
  std::vector<TCursor> Seen;
  SetScreenCursorObserver([&Seen](TCursor Cursor) { Seen.push_back(Cursor); });
  SetScreenCursor(crHourGlass);
  SetScreenCursor(crHourGlass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  EXPECT_EQ(ScreenCursor(), crHourGlass);
  SetScreenCursor(crDefault);
  SetScreenCursor(crDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  SetScreenCursorObserver({});
  EXPECT_EQ(Seen, (std::vector<TCursor>{crHourGlass, crDefault}));
}

TEST(ApplicationTest, BeepReachesTheObserver) {
  int Beeps = 0;
  SetBeepObserver([&Beeps] { ++Beeps; });
  MessageBeep(0);
  SetBeepObserver({});
  MessageBeep(0);
  EXPECT_EQ(Beeps, 1);
}

TEST(ApplicationTest, TitleAndHelpFile) {
  SetApplicationTitle("Zelmora");
  SetApplicationHelpFile("ZELMORA.HLP");
  EXPECT_EQ(ApplicationTitle(), "Zelmora");
  EXPECT_EQ(ApplicationHelpFile(), "ZELMORA.HLP");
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
