// Tests of OK with the host's bindings: enabled only while the text also compiles against them,
// the compiler's message in the status line while it does not.
#include "FormFixture.h"
#include "FormulaState.h"

#include "eval/Bindings.h"
#include "platform/qt/Hints.h"

using namespace zelmora;

namespace {

class ComputableOkTest : public FormFixture {
protected:
  ComputableOkTest() { XBound.AddVariable("X"); }
  TBindings XBound;
  const TBindings None;
};

} // namespace

// The translator's rule holds first and its messages stay; a text it accepts must compile as
// well. The marker follows the item the compiler names, as the translator's follows its token.
TEST_F(ComputableOkTest, OkWaitsForTheTextToCompile) {
  const QChar Mark(HintMarker);
  struct Case {
    const TBindings *Bindings;
    QString Text;
    bool OkEnabled;
    QString Message;
    QString Hint;
  };
  const Case Cases[] = {
      {&XBound, QStringLiteral("1.2.3*x"), false,
       QStringLiteral("Number with more than one point: 1.2.3 at position 1"),
       QStringLiteral("1.2.3") + Mark + QStringLiteral("*x|")},
      {&XBound, QStringLiteral("1.2*x"), true, QString(), QString()},
      {&None, QStringLiteral("2 *  x+1"), false, QStringLiteral("Unknown name: X at position 5"),
       QStringLiteral("2 *  x") + Mark + QStringLiteral("+1|")},
      {&XBound, QStringLiteral("x+"), false, QStringLiteral("Expected: operand"),
       QStringLiteral("x+") + Mark + QStringLiteral("|")},
      {&XBound, QStringLiteral("  "), false, QString(), QString()}, // no 'Empty formula'
      {nullptr, QStringLiteral("1.2.3*x"), true, QString(), QString()},
  };
  for (const Case &Row : Cases) {
    SCOPED_TRACE(Row.Text.toStdString());
    Form = std::make_unique<TFmlForm>();
    Form->SetBindings(Row.Bindings);
    Open(Row.Text);
    EXPECT_EQ(Ok()->isEnabled(), Row.OkEnabled);
    EXPECT_EQ(Form->State().Message(), Row.Message);
    EXPECT_EQ(Status()->accessibleName(),
              Row.Message.isEmpty() ? QStringLiteral("Сообщений нет") : Row.Message);
    EXPECT_EQ(Hint(Status()), Row.Hint);
    EXPECT_EQ(Ok()->accessibleDescription().contains(QStringLiteral("вычислить")),
              Row.Bindings != nullptr);
  }
}

TEST_F(ComputableOkTest, FixingTheTextEnablesOk) {
  Form->SetBindings(&XBound);
  Open(QString());
  QTest::keyClicks(Edit(), QStringLiteral("x*1..5"));
  EXPECT_FALSE(Ok()->isEnabled());
  EXPECT_EQ(Form->State().Message(),
            QStringLiteral("Number with more than one point: 1..5 at position 3"));
  QTest::keyClick(Edit(), Qt::Key_Left);
  QTest::keyClick(Edit(), Qt::Key_Backspace);
  EXPECT_EQ(Edit()->text(), QStringLiteral("x*1.5"));
  EXPECT_TRUE(Ok()->isEnabled());
  EXPECT_EQ(Form->State().Message(), QString());
  EXPECT_EQ(Hint(Status()), QString());
}
