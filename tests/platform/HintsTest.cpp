// Tests of hints as tooltips.
#include "platform/qt/Hints.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace zelmora;

TEST(HintsTest, ShortHintIsTheTextBeforeTheFirstBar) {
  EXPECT_EQ(ShortHint(QStringLiteral("a|b|c")), QStringLiteral("a"));
  EXPECT_EQ(ShortHint(QStringLiteral("abc")), QStringLiteral("abc"));
  EXPECT_EQ(ShortHint(QStringLiteral("|b")), QString());
}

TEST(HintsTest, TooltipShowsTheMarkerAndEscapesTheText) {
  QLabel Label;
  const QString Raw = QStringLiteral("a<b&c") + QChar(HintMarker) + QStringLiteral("  d|long");
  SetHint(&Label, Raw);
  EXPECT_EQ(Hint(&Label), Raw);
  const QString Tip = Label.toolTip();
  EXPECT_TRUE(Tip.contains(QStringLiteral("a&lt;b&amp;c"))) << Tip.toStdString();
  EXPECT_TRUE(Tip.contains(QChar(HintMarkerGlyph)));
  EXPECT_FALSE(Tip.contains(QChar(HintMarker)));
  EXPECT_TRUE(Tip.contains(QStringLiteral("  d")));
  EXPECT_FALSE(Tip.contains(QStringLiteral("long")));
}

TEST(HintsTest, EmptyShortHintRemovesTheTooltip) {
  QLabel Label;
  SetHint(&Label, QStringLiteral("x|"));
  ASSERT_FALSE(Label.toolTip().isEmpty());
  SetHint(&Label, QStringLiteral("|only long"));
  EXPECT_TRUE(Label.toolTip().isEmpty());
  EXPECT_EQ(Hint(&Label), QStringLiteral("|only long"));
}
