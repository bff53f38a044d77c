// Tests of the application services: screen cursor, beep, title and help file.
#include "platform/qt/Application.h"

#include <QApplication>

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
