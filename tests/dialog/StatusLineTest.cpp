// Tests of the status line at the form's minimum width: a message with no room is elided, and
// the whole of it is in the accessible name and, above the unchanged hint, in the tooltip.
#include "FormFixture.h"

#include "platform/qt/Hints.h"

using namespace zelmora;

namespace {

using StatusLineTest = FormFixture;

/// The tooltip SetHint alone gives \p Hint.
QString TooltipOfHint(const QString &Hint) {
  QLabel Label;
  SetHint(&Label, Hint);
  return Label.toolTip();
}

} // namespace

TEST_F(StatusLineTest, AMessageWithoutRoomIsElidedAndWholeInItsTooltip) {
  struct Case {
    bool Minimum; ///< At the form's minimum size, else wide.
    QString Text;
    QString Message;
    bool Elided;
  };
  const Case Cases[] = {
      {true, QStringLiteral("1x"), QStringLiteral("Expression incorrectly terminated"), true},
      {true, QStringLiteral("x^"), QStringLiteral("Illegal symbol"), false},
      {false, QStringLiteral("1x"), QStringLiteral("Expression incorrectly terminated"), false},
      {true, QStringLiteral("foo"), QStringLiteral("Unknown identifier"), false},
  };
  Open(QString());
  for (const Case &Row : Cases) {
    SCOPED_TRACE(Row.Text.toStdString());
    Form->resize(Row.Minimum ? Form->minimumSize() : QSize(600, 241));
    QCoreApplication::processEvents();
    Edit()->setText(Row.Text);
    const QString Hint = zelmora::Hint(Status());
    ASSERT_FALSE(Hint.isEmpty());
    const QWidget *Panel = Status()->parentWidget();
    EXPECT_LE(Status()->geometry().right(), Panel->width() - 1) << "the label fits";
    EXPECT_EQ(Status()->accessibleName(), Row.Message);
    if (Row.Elided) {
      EXPECT_TRUE(Status()->text().endsWith(QChar(0x2026))) << Status()->text().toStdString();
      EXPECT_TRUE(Row.Message.startsWith(Status()->text().chopped(1)));
      EXPECT_EQ(Status()->toolTip(), TooltipOfHint(Row.Message + QChar(HintLineBreak) + Hint));
    } else {
      EXPECT_EQ(Status()->text(), Row.Message);
      EXPECT_EQ(Status()->toolTip(), TooltipOfHint(Hint));
    }
  }
}

// The elision follows the width: a resize alone cuts the message or gives it back whole, and
// the tooltip's heading with it; the hint itself never changes.
TEST_F(StatusLineTest, AResizeElidesAfresh) {
  Open(QStringLiteral("1x"));
  const QString Hint = zelmora::Hint(Status());
  const QString Message = QStringLiteral("Expression incorrectly terminated");
  Form->resize(Form->minimumSize());
  QCoreApplication::processEvents();
  EXPECT_NE(Status()->text(), Message);
  EXPECT_EQ(Status()->toolTip(), TooltipOfHint(Message + QChar(HintLineBreak) + Hint));
  Form->resize(600, 241);
  QCoreApplication::processEvents();
  EXPECT_EQ(Status()->text(), Message);
  EXPECT_EQ(Status()->toolTip(), TooltipOfHint(Hint));
  EXPECT_EQ(zelmora::Hint(Status()), Hint);
}
