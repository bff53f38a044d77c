// Tests of hints as tooltips.
#include "platform/qt/Hints.h"

#include "platform/ColorContrast.h"
#include "platform/qt/PaintBoxColors.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace zelmora;

// The tooltip is the application's: each test gives back the palette it found and leaves no tip
// on the screen, also when a check stops it halfway.
class HintsTest : public testing::Test {
protected:
  void TearDown() override {
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); })) << "the tip fades out";
    QToolTip::setPalette(FPalette);
  }

private:
  const QPalette FPalette = QToolTip::palette();
};

TEST_F(HintsTest, ShortHintIsTheTextBeforeTheFirstBar) {
  EXPECT_EQ(ShortHint(QStringLiteral("a|b|c")), QStringLiteral("a"));
  EXPECT_EQ(ShortHint(QStringLiteral("abc")), QStringLiteral("abc"));
  EXPECT_EQ(ShortHint(QStringLiteral("|b")), QString());
}

TEST_F(HintsTest, TooltipShowsTheMarkerAndEscapesTheText) {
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

// The marker is 3:1 and more on the tooltip's background, light or dark.
TEST_F(HintsTest, MarkerReadsOnLightAndDarkTooltips) {
  for (const QColor Base :
       {QColor(0xFF, 0xFF, 0xDC), QColor(0x2A, 0x2A, 0x2A), QColor(Qt::black)}) {
    SCOPED_TRACE(Base.name().toStdString());
    QPalette Palette = QToolTip::palette();
    Palette.setColor(QPalette::ToolTipBase, Base);
    QToolTip::setPalette(Palette);
    QLabel Label;
    SetHint(&Label, QStringLiteral("x") + QChar(HintMarker) + QStringLiteral("+|"));
    const QString Tip = Label.toolTip();
    const qsizetype At = Tip.indexOf(QStringLiteral("color:"));
    ASSERT_GE(At, 0) << Tip.toStdString();
    const QColor Marker(Tip.mid(At + 6, 7));
    ASSERT_TRUE(Marker.isValid());
    EXPECT_GE(ContrastRatio(ColorOf(Marker), ColorOf(Base)), 3.0);
  }
}

TEST_F(HintsTest, EmptyShortHintRemovesTheTooltip) {
  QLabel Label;
  SetHint(&Label, QStringLiteral("x|"));
  ASSERT_FALSE(Label.toolTip().isEmpty());
  SetHint(&Label, QStringLiteral("|only long"));
  EXPECT_TRUE(Label.toolTip().isEmpty());
  EXPECT_EQ(Hint(&Label), QStringLiteral("|only long"));
}

// A formula of 255 characters on one line would run off the screen and hide the marker; the
// test formula stays on one line. The screen is a small one stated here, not the test
// platform's: that one is 800 pixels wide, which at two pixels to a unit is narrower than a
// real screen.
TEST_F(HintsTest, LongHintGoesOnInLinesWithinTheScreen) {
  constexpr int SmallScreenWidth = 640; // units: 640 pixels at one to a unit, 1280 at two
  QLabel Label;
  Label.resize(100, 20);
  Label.show();
  const struct {
    QString Formula;
    bool OneLine;
  } Cases[] = {
      {QStringLiteral("sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)+"), true},
      {QStringLiteral("sin(x)+").repeated(36) + QStringLiteral("x^"), false},
  };
  for (const auto &Row : Cases) {
    SCOPED_TRACE(Row.Formula.toStdString());
    SetHint(&Label, Row.Formula + QChar(HintMarker) + QStringLiteral("2|"));
    QToolTip::showText(Label.mapToGlobal(QPoint(0, 0)), Label.toolTip(), &Label);
    QLabel *Tip = nullptr;
    for (QWidget *Top : QApplication::topLevelWidgets())
      if (Top->inherits("QTipLabel") && Top->isVisible())
        Tip = qobject_cast<QLabel *>(Top);
    ASSERT_NE(Tip, nullptr);
    EXPECT_LE(Tip->width(), SmallScreenWidth);
    EXPECT_EQ(Tip->height() < 2 * Tip->fontMetrics().height(), Row.OneLine);
    QToolTip::hideText();
  }
}

TEST_F(HintsTest, LineBreaksStartLinesOfTheirOwn) {
  QLabel Label;
  SetHint(&Label, QStringLiteral("sqtr") + QChar(HintMarker) + QChar(HintLineBreak) +
                      QStringLiteral("second <line>|"));
  const QString Tip = Label.toolTip();
  EXPECT_TRUE(Tip.contains(QStringLiteral("<br>second &lt;line&gt;"))) << Tip.toStdString();
  EXPECT_FALSE(Tip.contains(QChar(HintLineBreak)));
}

// Qt updates a tooltip only when the pointer moves; a hint that changes under a showing tooltip
// must reach it, and one that empties must take it away. Another widget's tooltip stays.
TEST_F(HintsTest, ShowingTooltipFollowsTheHint) {
  QLabel Label;
  QLabel Other;
  Label.resize(100, 20);
  Label.show();
  SetHint(&Label, QStringLiteral("old|"));
  QToolTip::showText(Label.mapToGlobal(QPoint(0, 0)), Label.toolTip(), &Label);
  ASSERT_TRUE(QToolTip::isVisible());
  SetHint(&Label, QStringLiteral("new|"));
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), Label.toolTip());
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("new")));
  SetHint(&Other, QStringLiteral("other|"));
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("new")));
  SetHint(&Label, QString());
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); })) << "the tip fades out";
}
