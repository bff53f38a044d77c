// Tests of the dialog's texts in its languages: the form's resource, its menu, placeholder,
// accessible names, the About box, completion, hints and notices; and that the translator is
// the dialog's own, which no widget of the host's sees.
#include "FaultHint.h"
#include "FormFixture.h"
#include "FormulaState.h"
#include "PasteFilter.h"

#include "dialog/About.h"
#include "dialog/Resources.h"
#include "platform/qt/DialogTranslator.h"
#include "platform/qt/Help.h"

#include <QAction>
#include <QMessageBox>
#include <QTreeWidget>

#include <algorithm>

using namespace zelmora;

namespace {

/// Counts the language changes a widget is sent, one of which installing an application's
/// translator sends every widget.
class TLanguageChanges : public QObject {
public:
  int Count = 0;

protected:
  bool eventFilter(QObject * /*Watched*/, QEvent *Event) override {
    Count += Event->type() == QEvent::LanguageChange ? 1 : 0;
    return false;
  }
};

QStringList ActionTexts(const QWidget &Form) {
  QStringList Texts;
  for (const QAction *Action : Form.findChildren<QAction *>())
    if (!Action->text().isEmpty())
      Texts.append(Action->text());
  return Texts;
}

class EnglishFormTest : public FormFixture {
protected:
  void SetUp() override { Form = std::make_unique<TFmlForm>(nullptr, TLanguage::English); }
};

} // namespace

TEST(DialogTextsTest, TheFormInEachLanguage) {
  const TNameTablesScope Tables("", "X");
  const struct {
    TLanguage Language;
    QString Title, Cancel, Placeholder, EditName, CancelName, AboutTitle;
    QStringList Menu;
  } Rows[] = {
      {TLanguage::Russian,
       u"Формула"_qs,
       u"О&тмена"_qs,
       u"Введите формулу, например sin(x)/2"_qs,
       u"Формула"_qs,
       u"Отмена"_qs,
       u"О программе"_qs,
       {u"&О программе..."_qs, u"&Справка"_qs, u"&Копировать формулу"_qs,
        u"Копировать как &LaTeX"_qs, u"Копировать как &MathML"_qs}},
      {TLanguage::English,
       u"Formula"_qs,
       u"&Cancel"_qs,
       u"Enter a formula, for example sin(x)/2"_qs,
       u"Formula"_qs,
       u"Cancel"_qs,
       u"About"_qs,
       {u"&About..."_qs, u"&Help"_qs, u"&Copy formula"_qs, u"Copy as &LaTeX"_qs,
        u"Copy as &MathML"_qs}},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Title.toStdString());
    TFmlForm Form(nullptr, Row.Language);
    EXPECT_EQ(Form.windowTitle(), Row.Title);
    EXPECT_EQ(Form.findChild<QPushButton *>("OkBtn")->text(), u"&OK"_qs);
    EXPECT_EQ(Form.findChild<QPushButton *>("CancelBtn")->text(), Row.Cancel);
    const QLineEdit *Edit = Form.findChild<QLineEdit *>("FormulaEdit");
    EXPECT_EQ(Edit->placeholderText(), Row.Placeholder);
    EXPECT_EQ(Edit->accessibleName(), Row.EditName);
    EXPECT_EQ(Form.findChild<QPushButton *>("CancelBtn")->accessibleName(), Row.CancelName);
    const QStringList Actions = ActionTexts(Form);
    for (const QString &Item : Row.Menu)
      EXPECT_TRUE(Actions.contains(Item)) << Item.toStdString();
    const TAboutBox Box(&Form);
    EXPECT_EQ(Box.windowTitle(), Row.AboutTitle);
    EXPECT_EQ(Box.findChild<QLabel *>("Version")->text(), u"Version 1.01"_qs);
  }
}

// Installed in the application, a translator would retranslate every widget of the host's and
// answer the host's own lookups: the dialog's answers only the dialog's.
TEST(DialogTextsTest, AHostsWidgetsKeepTheirTexts) {
  const TNameTablesScope Tables("", "X");
  QLabel Host(u"О&тмена"_qs);
  TLanguageChanges Changes;
  Host.installEventFilter(&Changes);
  Host.show();
  TFmlForm Form(nullptr, TLanguage::English);
  Form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
  QCoreApplication::processEvents();
  EXPECT_EQ(Form.findChild<QPushButton *>("CancelBtn")->text(), u"&Cancel"_qs);
  EXPECT_EQ(Changes.Count, 0);
  EXPECT_EQ(QCoreApplication::translate("FmlForm", "О&тмена"), u"О&тмена"_qs);
}

TEST(DialogTextsTest, ArgumentCountsInEachLanguagesPlural) {
  InitDialogResources();
  const TDialogTranslator English(nullptr, QStringLiteral(":/translations/zelmora_en.qm"));
  ASSERT_TRUE(English.Translates());
  const TDialogTranslator &Russian = TDialogTranslator::TextsOf(nullptr);
  const struct {
    int Count;
    QString Russian, English;
  } Rows[] = {
      {0, u"0 аргументов"_qs, u"0 arguments"_qs},    {1, u"1 аргумент"_qs, u"1 argument"_qs},
      {2, u"2 аргумента"_qs, u"2 arguments"_qs},     {5, u"5 аргументов"_qs, u"5 arguments"_qs},
      {12, u"12 аргументов"_qs, u"12 arguments"_qs}, {21, u"21 аргумент"_qs, u"21 arguments"_qs},
  };
  for (const auto &Row : Rows) {
    EXPECT_EQ(ArgumentCountText(Row.Count, Russian), Row.Russian);
    EXPECT_EQ(ArgumentCountText(Row.Count, English), Row.English);
  }
  // The conversion's refusal, given by the language layer in Russian, reaches the user translated.
  EXPECT_EQ(CleanPastedText(u"|x"_qs, English).Notice,
            u"The “|” signs do not pair up: the text was not pasted"_qs);
  EXPECT_EQ(CleanPastedText(u"x−1"_qs, English).Notice, u"Changed on pasting: “−” → “-”"_qs);
}

// The status messages are the translator's, English in both languages; the help beside them,
// the completion list and what a screen reader hears are the dialog's.
TEST_F(EnglishFormTest, FaultHelpCompletionAndHelpMessages) {
  const struct {
    QString Typed, Status, HintLine;
  } Rows[] = {
      {u"sinn(x)"_qs, u"Unknown identifier"_qs, u"Did you mean: SIN, INT"_qs},
      {u"sin(x, 1)"_qs, u"Wrong number of arguments"_qs, u"SIN takes 1 argument"_qs},
      {u"pi(1)"_qs, u"Wrong number of arguments"_qs, u"PI takes no arguments"_qs},
      {u"+"_qs, u"Expected: operand"_qs, QString()},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Typed.toStdString());
    Open(Row.Typed);
    EXPECT_EQ(Status()->text(), Row.Status);
    ASSERT_NE(Form->State().Fault(), nullptr);
    EXPECT_EQ(Form->State().Fault()->HintLine, Row.HintLine);
    const QString Spoken = Status()->accessibleDescription();
    EXPECT_TRUE(Spoken.startsWith(u"fault after character "_qs)) << Spoken.toStdString();
    EXPECT_TRUE(Spoken.endsWith(Row.HintLine)) << Spoken.toStdString();
  }
  Open(QString());
  EXPECT_EQ(Status()->accessibleName(), u"No messages"_qs);
  QTest::keyClicks(Edit(), u"si"_qs);
  const auto *List = Child<QTreeWidget>("CompletionList");
  const QList<QTreeWidgetItem *> Sine = List->findItems(u"sin(·)"_qs, Qt::MatchExactly, 0);
  ASSERT_EQ(Sine.size(), 1);
  EXPECT_EQ(Sine[0]->text(1), u"function, 1 argument"_qs);

  EXPECT_FALSE(WinHelp(Form.get(), "NOSUCH.HLP", HELP_CONTEXT, 2));
  const auto *Message = Form->findChild<QMessageBox *>("HelpMessage");
  ASSERT_NE(Message, nullptr);
  EXPECT_TRUE(Message->text().startsWith(u"Help file not found:\n"_qs))
      << Message->text().toStdString();
}
