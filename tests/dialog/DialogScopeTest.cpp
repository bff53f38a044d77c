// The dialog's name tables and SyntaxHighlight against a host's translations while it is open:
// on the GUI thread from a timer, nested in the dialog's call, and on a worker thread. What the
// dialog checks, enables and draws must stay its own.
#include "ModalDriver.h"
#include "TempConfig.h"

#include "dialog/FmlUnit.h"

#include "language/FuncOper.h"
#include "language/NameTablesScope.h"
#include "language/Translation.h"
#include "platform/RecordingCanvas.h"
#include "typeset/FormulaLayout.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <string>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

using namespace zelmora;

namespace {

/// A host's formula.cfg that turns highlighting off and adds a function.
constexpr std::string_view HostConfig = "[FUNCTIONS]\nHOSTF,2\n[SETTINGS]\nSYNTAX=OFF\n";

/// What a host's translation gives: the status and the drawing's canvas calls.
struct THostResult {
  int32_t Status = -1;
  std::string Drawing;
  bool operator==(const THostResult &) const = default;
};

/// A host translating in a scope of its own: its variable Q and its configuration.
THostResult HostTranslation(const std::string &ConfigPath) {
  const TNameTablesScope Tables(ConfigPath, "Q");
  const TTranslation Translation = TranslationOf("hostf(q, 2)/sin(q)");
  TRecordingCanvas Canvas;
  {
    TFormulaLayout Layout(&Canvas);
    Layout.Build(Translation.Postfix);
    Layout.Draw();
  }
  return {Translation.Status, Canvas.LogText()};
}

struct TOpenDialog {
  TFmlForm *Form;
  QLineEdit *Edit;
  QPushButton *Ok;
  QWidget *Box;
};

TOpenDialog ControlsOf(TFmlForm &Form) {
  return {&Form, Form.findChild<QLineEdit *>("FormulaEdit"), Form.findChild<QPushButton *>("OkBtn"),
          Form.findChild<QWidget *>("FormulaPaintBox")};
}

QImage Picture(QWidget *Box) { return Box->grab().toImage(); }

/// Presses OK; should a disabled OK leave the dialog open, Esc closes it.
void PressOk(const TOpenDialog &Dialog) {
  Dialog.Ok->click();
  if (Dialog.Form->isVisible())
    QTest::keyClick(Dialog.Edit, Qt::Key_Escape);
}

/// The host's configuration, read outside the dialog, turns the thread's own SyntaxHighlight
/// off for its later calls, as a process's setting stays; each test gives it back.
class DialogScopeTest : public testing::Test {
protected:
  ~DialogScopeTest() override { NamesInForce().SyntaxHighlight = FSavedHighlight; }

private:
  const bool FSavedHighlight = NamesInForce().SyntaxHighlight;
};

} // namespace

// A host's timer translates with its own tables and a configuration that turns highlighting
// off, while the dialog is open: the dialog's X stays known, its drawing keeps its styles, OK
// follows its rule, and the translation handed back is the dialog's.
TEST_F(DialogScopeTest, AHostsTranslationOnTheGuiThreadNeverReachesTheDialog) {
  const test::TTempConfig Config(HostConfig);
  const THostResult Alone = HostTranslation(Config.Path());
  ASSERT_EQ(Alone.Status, 0);
  std::string S = "x";
  TTranslation Accepted;
  test::WhenModalShows<TFmlForm>([&](TFmlForm &Form) {
    const TOpenDialog Dialog = ControlsOf(Form);
    const QImage Before = Picture(Dialog.Box);
    EXPECT_EQ(HostTranslation(Config.Path()), Alone);
    EXPECT_EQ(TranslationOf("x").Status, 0) << "the dialog's scope is in force again";
    EXPECT_EQ(Picture(Dialog.Box), Before) << "drawn in the dialog's styles";
    Dialog.Edit->end(false);
    QTest::keyClicks(Dialog.Edit, "+1");
    EXPECT_TRUE(Dialog.Ok->isEnabled()) << "x+1 with the dialog's X";
    EXPECT_EQ(HostTranslation(Config.Path()), Alone);
    PressOk(Dialog);
  });
  ASSERT_TRUE(EditFormula(S, 255, "X", Accepted));
  EXPECT_EQ(S, "x+1");
  EXPECT_EQ(Accepted.Status, 0);
  EXPECT_EQ(HostTranslation(Config.Path()), Alone) << "and after the dialog";
}

// A worker thread translates and draws, over and over, while the user types in the dialog:
// each of its results is the one it got alone, and the dialog's are the dialog's.
TEST_F(DialogScopeTest, AWorkerThreadTranslatesWhileTheDialogIsOpen) {
  const test::TTempConfig Config(HostConfig);
  const THostResult Alone = HostTranslation(Config.Path());
  std::atomic<bool> Stop = false;
  std::atomic<int> Rounds = 0;
  std::atomic<int> Differ = 0;
  std::thread Worker([&] {
    while (!Stop) {
      Differ += HostTranslation(Config.Path()) == Alone ? 0 : 1;
      ++Rounds;
    }
  });
  std::string S = "x";
  test::WhenModalShows<TFmlForm>([&](TFmlForm &Form) {
    const TOpenDialog Dialog = ControlsOf(Form);
    const struct {
      const char *Typed;
      bool Ok;
    } Keys[] = {{"+", false}, {"1", true},  {"/", false}, {"s", false}, {"i", false},
                {"n", false}, {"(", false}, {"x", false}, {")", true}};
    Dialog.Edit->end(false);
    for (const auto &Key : Keys) {
      SCOPED_TRACE(Key.Typed);
      QTest::keyClicks(Dialog.Edit, Key.Typed);
      Picture(Dialog.Box);
      EXPECT_EQ(Dialog.Ok->isEnabled(), Key.Ok);
    }
    while (Rounds < 50) // the worker has run beside the whole typing, and a little more
      QTest::qWait(1);
    PressOk(Dialog);
  });
  const bool Ok = EditFormula(S, 255, "X");
  Stop = true;
  Worker.join();
  EXPECT_TRUE(Ok);
  EXPECT_EQ(S, "x+1/sin(x)");
  EXPECT_EQ(Differ.load(), 0) << "of " << Rounds.load() << " rounds";
}
