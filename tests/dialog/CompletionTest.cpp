// Tests of name completion in the formula edit: when the list opens, what it shows, its keys.
#include "FormFixture.h"

#include "language/FuncOper.h"
#include "language/NameList.h"
#include "platform/ColorContrast.h"
#include "platform/qt/PaintBoxColors.h"

#include <QFont>
#include <QTreeWidget>

#include <vector>

using namespace zelmora;

namespace {

// Drives name completion by sending key strokes to the formula edit and reading the list that
// opens with it. The edit keeps the focus throughout, so keys meant for the list, such as Down,
// Tab or Enter, are sent to the edit too. SetUp adds three names to those already known, and the
// expected rows depend on that set. Many tests run a table of cases on one form, and each case
// sets the text and caret it needs before it looks at the list.
class CompletionTest : public FormFixture {
protected:
  void SetUp() override {
    FormFixture::SetUp();
    // The number is the argument count that the rows display: 2 gives "max(·, ·)", while 255
    // stands for any number and gives "sum(…)".
    AddName("MAX", 2);
    AddName("SUM", 255);
    AddOperatorWord("MOD");
  }

  // The list exists while it is closed too, so a test can ask for its visibility or set its
  // palette before it opens.
  QTreeWidget *List() const { return Child<QTreeWidget>("CompletionList"); }
  /// The names the list shows; empty while it is closed.
  std::vector<QString> Shown() const {
    std::vector<QString> Names;
    if (List()->isVisible())
      for (int I = 0; I < List()->topLevelItemCount(); ++I)
        Names.push_back(List()->topLevelItem(I)->text(0));
    return Names;
  }
  // Sends one key event per character, so the list reacts to each of them as it does for a user;
  // setText would not count as typing.
  void Type(const QString &Text) { QTest::keyClicks(Edit(), Text); }
  void CtrlSpace() { QTest::keyClick(Edit(), Qt::Key_Space, Qt::ControlModifier); }
};

using TNames = std::vector<QString>;

} // namespace

TEST_F(CompletionTest, TypingANameOpensAndNarrowsTheList) {
  // Case does not matter for the match: "SQR" finds the same rows as "sqr" would. In "1+p" the
  // name starts after the operator, so just "p" is looked up.
  const struct {
    QString Typed;
    TNames Names;
  } Cases[] = {
      {QStringLiteral("s"), {u"sin(·)"_qs, u"sqr(·)"_qs, u"sqrt(·)"_qs, u"sum(…)"_qs}},
      {QStringLiteral("sq"), {u"sqr(·)"_qs, u"sqrt(·)"_qs}},
      {QStringLiteral("SQR"), {u"sqr(·)"_qs, u"sqrt(·)"_qs}}, // whole, but not alone
      {QStringLiteral("sqrt"), {}},                           // whole and alone: Enter is OK's
      {QStringLiteral("x"), {}},
      {QStringLiteral("sqz"), {}}, // no known name
      {QStringLiteral("m"), {u"max(·, ·)"_qs, u"mod"_qs}},
      {QStringLiteral("1+p"), {u"pi"_qs}},
      {QStringLiteral("2e"), {}}, // in a number
      {QStringLiteral("1.e"), {}},
      {QStringLiteral("x1+_"), {}}, // no name begins with "_"
      {QStringLiteral("s+"), {}},   // the name has ended
  };
  Open(QString());
  for (const auto &Row : Cases) {
    SCOPED_TRACE(Row.Typed.toStdString());
    // Empties the edit so that the next case starts without the text of the one before.
    Edit()->clear();
    Type(Row.Typed);
    EXPECT_EQ(Shown(), Row.Names);
    EXPECT_EQ(Edit()->text(), Row.Typed) << "the list never changes the text by itself";
  }
}

TEST_F(CompletionTest, RowsShowTheNameAsDrawnAndWhatItIs) {
  Open(QString());
  CtrlSpace();
  // Functions are bold and italic, constants and variables italic, operator words neither.
  const struct {
    QString Name;
    QString Kind;
    bool Bold;
    bool Italic;
  } Cases[] = {
      {u"abs(·)"_qs, u"функция, 1 аргумент"_qs, true, true},
      {u"max(·, ·)"_qs, u"функция, 2 аргумента"_qs, true, true},
      {u"pi"_qs, u"константа"_qs, false, true},
      {u"sum(…)"_qs, u"функция, любое число аргументов"_qs, true, true},
      {u"x"_qs, u"переменная"_qs, false, true},
      {u"mod"_qs, u"операция"_qs, false, false},
  };
  ASSERT_EQ(Shown().size(), ListNames().size()) << "Ctrl+Space with nothing typed: every name";
  for (const auto &Row : Cases) {
    SCOPED_TRACE(Row.Name.toStdString());
    const QList<QTreeWidgetItem *> Found = List()->findItems(Row.Name, Qt::MatchExactly, 0);
    // Exactly one match also shows that a name is not listed twice.
    ASSERT_EQ(Found.size(), 1);
    EXPECT_EQ(Found[0]->text(1), Row.Kind);
    EXPECT_EQ(Found[0]->font(0).bold(), Row.Bold);
    EXPECT_EQ(Found[0]->font(0).italic(), Row.Italic);
  }
  const QRect Area = List()->geometry();
  EXPECT_TRUE(Form->rect().contains(Area)) << "inside the form";
  // mapTo turns the edit's top left corner into the form's coordinates, so that it can be compared
  // with the list's place.
  EXPECT_LE(Area.bottom(), Edit()->mapTo(Form.get(), QPoint(0, 0)).y()) << "above the edit";
}

// The kind column is text: 4.5:1 on the list's base, on a light and a dark scheme.
TEST_F(CompletionTest, KindColumnReadsOnLightAndDarkSchemes) {
  // Neither disabled grey can be used as it is: on its base it reaches only about 1.9:1 on the
  // light scheme and 1.8:1 on the dark one, so the column needs a stronger grey.
  const struct {
    QColor Base, Text, Disabled;
  } Schemes[] = {
      {Qt::white, Qt::black, QColor(0xBE, 0xBE, 0xBE)},
      {QColor(0x2A, 0x2A, 0x2A), Qt::white, QColor(0x50, 0x50, 0x50)},
  };
  for (const auto &Scheme : Schemes) {
    SCOPED_TRACE(Scheme.Base.name().toStdString());
    QPalette Palette = List()->palette();
    Palette.setColor(QPalette::Base, Scheme.Base);
    Palette.setColor(QPalette::Text, Scheme.Text);
    Palette.setColor(QPalette::Disabled, QPalette::Text, Scheme.Disabled);
    List()->setPalette(Palette);
    Open(QString());
    Edit()->clear();
    Type(u"s"_qs);
    ASSERT_FALSE(Shown().empty());
    // Reads the colour set on the row itself, since that is what the kind column is drawn with.
    const QColor Kind = List()->topLevelItem(0)->foreground(1).color();
    EXPECT_GE(ContrastRatio(ColorOf(Kind), ColorOf(Scheme.Base)), TextContrast);
    EXPECT_NE(Kind, Scheme.Text) << "still a grey";
  }
}

TEST_F(CompletionTest, AcceptingPutsTheNameInWithItsParenthesis) {
  // Downs counts the Down keys sent before the accepting key, starting from the chosen row. For
  // "sq" the rows are sqr and sqrt, so one Down takes sqrt and leaves the caret at 5, behind the
  // added "(". In "mx+1" the caret stands after "m", which finds max, and the whole "mx" gives way
  // to "max(".
  const struct {
    QString Text;
    int Caret;
    int Downs;
    Qt::Key Accept;
    QString Result;
    int CaretAfter;
  } Cases[] = {
      {u"sq"_qs, 2, 1, Qt::Key_Return, u"sqrt("_qs, 5},
      {u"SQ"_qs, 2, 0, Qt::Key_Tab, u"SQR("_qs, 4},        // the typed case stays
      {u"1+p"_qs, 3, 0, Qt::Key_Enter, u"1+pi"_qs, 4},     // a constant takes no "("
      {u"s(x)"_qs, 1, 0, Qt::Key_Return, u"sin(x)"_qs, 4}, // a "(" that follows is kept
      {u"mx+1"_qs, 1, 0, Qt::Key_Return, u"max(+1"_qs, 4}, // the whole name is replaced
      {u"X+"_qs, 2, 0, Qt::Key_Return, u"X+ABS("_qs, 6},   // nothing typed: the case before
  };
  Open(QString());
  for (const auto &Row : Cases) {
    SCOPED_TRACE(Row.Text.toStdString());
    // Set the text first: the caret position applies to the new text, and Ctrl+Space looks at the
    // name around that caret.
    Edit()->setText(Row.Text);
    Edit()->setCursorPosition(Row.Caret);
    CtrlSpace();
    ASSERT_TRUE(List()->isVisible());
    for (int I = 0; I < Row.Downs; ++I)
      QTest::keyClick(Edit(), Qt::Key_Down);
    QTest::keyClick(Edit(), Row.Accept);
    EXPECT_EQ(Edit()->text(), Row.Result);
    EXPECT_EQ(Edit()->cursorPosition(), Row.CaretAfter);
    EXPECT_FALSE(List()->isVisible());
    EXPECT_TRUE(Form->isVisible()) << "Enter went to the list, not to OK";
    EXPECT_TRUE(Edit()->hasFocus()) << "Tab went to the list, not to the next control";
  }
}

TEST_F(CompletionTest, UpAndDownChooseWithinTheRows) {
  Open(QString());
  Type(u"s"_qs);
  ASSERT_EQ(Shown().size(), 4u);
  // The index of the chosen row, counted from 0.
  const auto Current = [this] { return List()->indexOfTopLevelItem(List()->currentItem()); };
  EXPECT_EQ(Current(), 0);
  QTest::keyClick(Edit(), Qt::Key_Up);
  EXPECT_EQ(Current(), 0);
  // Five steps for four rows: the choice stops at the last row, index 3, and does not wrap to the
  // first.
  for (int I = 0; I < 5; ++I)
    QTest::keyClick(Edit(), Qt::Key_Down);
  EXPECT_EQ(Current(), 3);
  QTest::keyClick(Edit(), Qt::Key_Up);
  EXPECT_EQ(Current(), 2);
  EXPECT_EQ(Edit()->cursorPosition(), 1) << "the caret stays";
}

TEST_F(CompletionTest, EscClosesTheListThenCancels) {
  Open(u"x"_qs);
  Edit()->end(false);
  Type(u"+s"_qs);
  ASSERT_TRUE(List()->isVisible());
  // The first Esc is used up by the list, the second one reaches the form and rejects it.
  QTest::keyClick(Edit(), Qt::Key_Escape);
  EXPECT_FALSE(List()->isVisible());
  EXPECT_TRUE(Form->isVisible());
  QTest::keyClick(Edit(), Qt::Key_Escape);
  EXPECT_FALSE(Form->isVisible());
  EXPECT_EQ(Form->result(), QDialog::Rejected);
}

TEST_F(CompletionTest, EnterPressesOkWhileTheListIsClosed) {
  Open(QString());
  Type(u"x"_qs);
  // "x" is a whole name and no other begins with it here, so the list stays closed and Enter is
  // free for OK.
  ASSERT_FALSE(List()->isVisible());
  QTest::keyClick(Edit(), Qt::Key_Return);
  EXPECT_FALSE(Form->isVisible());
  EXPECT_EQ(Form->result(), QDialog::Accepted);
}

// A list that opened by itself takes Enter only once the user chose in it, or asked for it.
TEST_F(CompletionTest, EnterIsTheListsOnlyOnceTheUserChoseInIt) {
  RegisterVariables("X1 X2"); // with the fixture's X: "x" is whole, but not alone
  // Accepted tells who got the key: true means Enter reached OK and closed the form, false that
  // the form stays open. In "moved down and back" the text ends as the typed "x", so the open form
  // is the sign that the list took Enter. In the last case neither acts: "2*sq" stays as typed.
  const struct {
    const char *Why;
    QString Text;
    int Caret;
    QString Typed;
    std::vector<Qt::Key> Keys;
    bool Accepted;
    QString Result;
  } Cases[] = {
      {"valid, the list by itself",
       u"2*(x)"_qs,
       2,
       u"sqr"_qs,
       {Qt::Key_Return},
       true,
       u"2*sqr(x)"_qs},
      {"a variable others begin with", QString(), 0, u"x"_qs, {Qt::Key_Return}, true, u"x"_qs},
      {"moved down", QString(), 0, u"x"_qs, {Qt::Key_Down, Qt::Key_Return}, false, u"x1"_qs},
      {"moved down and back",
       QString(),
       0,
       u"x"_qs,
       {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return},
       false,
       u"x"_qs},
      {"Tab takes it", u"2*(x)"_qs, 2, u"sq"_qs, {Qt::Key_Tab}, false, u"2*sqr(x)"_qs},
      {"invalid: OK is disabled", u"2*"_qs, 2, u"sq"_qs, {Qt::Key_Return}, false, u"2*sq"_qs},
  };
  for (const auto &Row : Cases) {
    SCOPED_TRACE(Row.Why);
    Open(Row.Text);
    Edit()->setCursorPosition(Row.Caret);
    Type(Row.Typed);
    ASSERT_TRUE(List()->isVisible());
    for (Qt::Key Key : Row.Keys)
      QTest::keyClick(Edit(), Key);
    EXPECT_EQ(Form->isVisible(), !Row.Accepted);
    EXPECT_EQ(Form->result(), Row.Accepted ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(Edit()->text(), Row.Result);
    // The form is reused, so an Accepted left from this row could be taken for the result of the
    // next.
    Form->setResult(QDialog::Rejected);
  }
}

// Ctrl+Space inside a word chooses the whole word's row, and the whole word is replaced.
TEST_F(CompletionTest, CtrlSpaceInsideAWordChoosesTheWholeWord) {
  Open(u"sqrt(x)"_qs);
  Edit()->setCursorPosition(3);
  CtrlSpace();
  // The caret after "sqr" makes that the prefix, so both names are listed, yet the chosen row is
  // sqrt, the whole word around the caret.
  ASSERT_EQ(Shown(), (TNames{u"sqr(·)"_qs, u"sqrt(·)"_qs}));
  EXPECT_EQ(List()->currentItem()->text(0), u"sqrt(·)"_qs);
  QTest::keyClick(Edit(), Qt::Key_Return);
  EXPECT_EQ(Edit()->text(), u"sqrt(x)"_qs);
  // Replacing sqrt by itself leaves the text alone but moves the caret from 3 to 5, behind the "("
  // that was already there.
  EXPECT_EQ(Edit()->cursorPosition(), 5);
  Edit()->setCursorPosition(3);
  CtrlSpace();
  // The choice starts on sqrt, the second row, so one Up moves it to sqr.
  QTest::keyClick(Edit(), Qt::Key_Up);
  QTest::keyClick(Edit(), Qt::Key_Return);
  EXPECT_EQ(Edit()->text(), u"sqr(x)"_qs) << "the chosen name, in place of the whole word";
}

TEST_F(CompletionTest, CaretMovesNarrowOrCloseAndNeverOpen) {
  Open(QString());
  Type(u"sqr"_qs);
  ASSERT_EQ(Shown().size(), 2u);
  // The caret now stands between "q" and "r", and a list that opened by itself closes there.
  QTest::keyClick(Edit(), Qt::Key_Left);
  EXPECT_TRUE(Shown().empty()) << "the caret is no longer at the end of a name";
  QTest::keyClick(Edit(), Qt::Key_End);
  EXPECT_TRUE(Shown().empty()) << "a caret move never opens the list";
  QTest::keyClick(Edit(), Qt::Key_Backspace);
  EXPECT_EQ(Shown().size(), 2u) << "an edit does";

  // Opened on demand, the list follows the caret through the name.
  QTest::keyClick(Edit(), Qt::Key_Escape);
  // The caret is after "sq" now. A list asked for with Ctrl+Space stays open when the caret moves
  // left and widens to the four names in "s".
  CtrlSpace();
  EXPECT_EQ(Shown().size(), 2u) << "prefix sq";
  QTest::keyClick(Edit(), Qt::Key_Left);
  EXPECT_EQ(Shown().size(), 4u) << "prefix s";
  Edit()->setText(u"12"_qs);
  EXPECT_TRUE(Shown().empty()) << "in a number";
  // Asking for the list does not open it inside a number either.
  CtrlSpace();
  EXPECT_TRUE(Shown().empty());
}

TEST_F(CompletionTest, ClickOnARowAcceptsIt) {
  Open(QString());
  Type(u"co"_qs);
  ASSERT_EQ(Shown(), TNames{u"cos(·)"_qs});
  QTreeWidgetItem *Row = List()->topLevelItem(0);
  // The click goes to the viewport, because that widget receives the mouse events of an item view
  // and visualItemRect gives its coordinates.
  QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                    List()->visualItemRect(Row).center());
  EXPECT_EQ(Edit()->text(), u"cos("_qs);
  EXPECT_TRUE(Edit()->hasFocus());
}

TEST_F(CompletionTest, NameThatNoLongerFitsIsRefused) {
  Open(QString(), 4);
  Type(u"sq"_qs);
  // Down is needed to reach sqrt: the first row would put in "sqr(", whose four characters fit the
  // capacity of 4. The refused name leaves the typed text whole instead of being cut to fit.
  QTest::keyClick(Edit(), Qt::Key_Down);
  QTest::keyClick(Edit(), Qt::Key_Return); // "sqrt(" is five characters
  EXPECT_EQ(Edit()->text(), u"sq"_qs);
}
