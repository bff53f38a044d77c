// Tests of what the formula form gives screen readers: names, descriptions, roles, the drawing
// read out, the status line's hint spoken.
#include "FormFixture.h"

#include "FormAccessibility.h"
#include "platform/qt/DialogTranslator.h"
#include "platform/qt/Hints.h"

#include <QAccessible>
#include <QScrollArea>

using namespace zelmora;

namespace {

class FormAccessibilityTest : public FormFixture {
protected:
  /// What the accessibility layer reports for the form's child \p Name.
  QAccessibleInterface *Accessible(const char *Name) const {
    QAccessibleInterface *Interface = QAccessible::queryAccessibleInterface(Child<QWidget>(Name));
    EXPECT_NE(Interface, nullptr) << Name;
    return Interface;
  }
  QString NameOf(const char *Name) const { return Accessible(Name)->text(QAccessible::Name); }
  QString DescriptionOf(const char *Name) const {
    return Accessible(Name)->text(QAccessible::Description);
  }
};

} // namespace

TEST_F(FormAccessibilityTest, EveryControlHasARussianNameAndTheDrawingIsAGraphic) {
  Open(QStringLiteral("x"));
  struct Case {
    const char *Widget;
    QAccessible::Role Role;
    QString Name;
  };
  const Case Cases[] = {
      {"FormulaEdit", QAccessible::EditableText, QStringLiteral("Формула")},
      {"OkBtn", QAccessible::Button, QStringLiteral("OK")},
      {"CancelBtn", QAccessible::Button, QStringLiteral("Отмена")},
      {"StatusLine", QAccessible::StaticText, QStringLiteral("Сообщений нет")},
      {"FormulaPaintBox", QAccessible::Graphic, QStringLiteral("икс")},
      {"BottomPanel", QAccessible::Border, QStringLiteral("Ввод формулы")},
      {"FmlScrollBox", QAccessible::Client, QStringLiteral("Область рисунка")},
      {"Bevel1", QAccessible::Separator, QString()},
      {"Shape1", QAccessible::Separator, QString()},
  };
  for (const Case &Row : Cases) {
    SCOPED_TRACE(Row.Widget);
    EXPECT_EQ(Accessible(Row.Widget)->role(), Row.Role);
    EXPECT_EQ(NameOf(Row.Widget), Row.Name);
  }
  for (const char *Described : {"FormulaEdit", "OkBtn", "CancelBtn", "FormulaPaintBox"})
    EXPECT_FALSE(DescriptionOf(Described).isEmpty()) << Described;
  const auto *ScrollBox = Child<QScrollArea>("FmlScrollBox");
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(ScrollBox->viewport())
                   ->text(QAccessible::Name)
                   .isEmpty());
}

TEST_F(FormAccessibilityTest, DrawingAndStatusLineFollowEveryRun) {
  struct Case {
    const char *Start;
    const char *Typed;
    QString Drawing;     ///< The drawing's name: the tree drawn, spoken.
    QString DrawingNote; ///< Its description.
    QString Status;
    QString StatusNote;
  };
  const QString Drawn = QStringLiteral("Рисунок формулы");
  const QString Stale = QStringLiteral("Рисунок формулы до ошибки в тексте");
  const QString Unfinished =
      QStringLiteral("Рисунок незаконченной формулы: недостающее дополнено пропусками и скобками");
  const QString NoMessage = QStringLiteral("Сообщений нет");
  const Case Cases[] = {
      {"", "", QStringLiteral("Рисунок пуст"), Drawn, NoMessage, QString()},
      {"sqrt(x)", "/2", QStringLiteral("квадратный корень из икс, делённый на 2"), Drawn, NoMessage,
       QString()},
      // A fatal status keeps the drawing, which now shows an earlier text.
      {"x", ")", QStringLiteral("икс"), Stale, QStringLiteral("Expected: \"(\""),
       QStringLiteral("ошибка после символа 2: x)")},
      // An unfinished text is drawn completed, what it misses spoken as such.
      {"x", "+", QStringLiteral("икс плюс пропуск"), Unfinished,
       QStringLiteral("Expected: operand"), QStringLiteral("ошибка после символа 2: x+")},
      {"sin(x", "", QStringLiteral("синус от икс"), Unfinished, QStringLiteral("Expected: \")\""),
       QStringLiteral("ошибка после символа 5: sin(x")},
      // Statuses 6 and 14 draw the formula.
      {"", "y+1", QStringLiteral("игрек плюс 1"), Drawn, QStringLiteral("Unknown identifier"),
       QStringLiteral("ошибка после символа 1: y+1\nВозможно, имелось в виду: X")},
      {"x+", "+1", QStringLiteral("икс плюс 1"), Drawn, NoMessage, QString()},
  };
  for (const Case &Row : Cases) {
    SCOPED_TRACE(std::string(Row.Start) + Row.Typed);
    Form = std::make_unique<TFmlForm>(); // a drawing of its own, from no earlier row
    Open(QString::fromLatin1(Row.Start));
    QTest::keyClick(Edit(), Qt::Key_End);
    QTest::keyClicks(Edit(), QString::fromLatin1(Row.Typed));
    EXPECT_EQ(NameOf("FormulaPaintBox"), Row.Drawing);
    EXPECT_EQ(DescriptionOf("FormulaPaintBox"), Row.DrawingNote);
    EXPECT_EQ(NameOf("StatusLine"), Row.Status);
    EXPECT_EQ(DescriptionOf("StatusLine"), Row.StatusNote)
        << "plain text, not the tooltip's HTML: " << DescriptionOf("StatusLine").toStdString();
  }
}

TEST(SpokenHintTest, TheMarkerBecomesItsPositionInWords) {
  struct Case {
    QString Typed;
    std::optional<qsizetype> MarkerAt;
    QString HelpLine;
    QString Spoken;
  };
  const Case Cases[] = {
      {QStringLiteral("sin(x"), std::nullopt, QString(), QString()}, // no marker, no hint
      {QStringLiteral("sin(x"), 5, QString(), QStringLiteral("ошибка после символа 5: sin(x")},
      {QStringLiteral("x+*2"), 2, QString(), QStringLiteral("ошибка после символа 2: x+*2")},
      {QStringLiteral("^x"), 0, QString(), QStringLiteral("ошибка в начале: ^x")},
      // A character outside the basic plane is one character, as the user sees it.
      {QStringLiteral("\U0001F600x"), 2, QString(),
       QStringLiteral("ошибка после символа 1: \U0001F600x")},
      // The help follows on a line of its own.
      {QStringLiteral("foo"), 2, QStringLiteral("Неизвестное имя"),
       QStringLiteral("ошибка после символа 2: foo\nНеизвестное имя")},
      // A caller's "|" is spoken with the rest: the description is no hint cut at its bar.
      {QStringLiteral("x|y+"), 4, QString(), QStringLiteral("ошибка после символа 4: x|y+")},
  };
  for (const Case &Row : Cases) {
    SCOPED_TRACE(Row.Typed.toStdString());
    EXPECT_EQ(
        SpokenHint(Row.Typed, Row.MarkerAt, Row.HelpLine, TDialogTranslator::TextsOf(nullptr)),
        Row.Spoken);
  }
}
