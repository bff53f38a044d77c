// The dialog at its minimum size, in each language: no button's or label's text is cut (as the
// widget's style measures the room its text needs), no window's caption is cut in its title
// bar, and the completion list and the context menu show their rows whole. The status line is
// left out: its messages are the translator's, the same in every language, and it elides them.
#include "FormFixture.h"
#include "ModalDriver.h"

#include "dialog/About.h"
#include "platform/qt/SystemMenu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTreeWidget>

#include <ostream>
#include <string>
#include <vector>

using namespace zelmora;

namespace zelmora {
// The test names and failures say the language's code.
void PrintTo(TLanguage Language, std::ostream *Out) { *Out << CodeOf(Language); }
} // namespace zelmora

namespace {

// A title bar's icon and its three buttons, as a window manager draws them at most.
constexpr int TitleBarControls = 4 * 24;

std::string Named(const QObject &Object, const QString &Text) {
  return (Object.objectName() + QStringLiteral(" \"") + Text + u'"').toStdString();
}

/// The buttons and labels of \p Window, its caption among them, whose text is cut.
std::vector<std::string> CutTexts(const QWidget &Window) {
  std::vector<std::string> Cut;
  if (Window.fontMetrics().horizontalAdvance(Window.windowTitle()) + TitleBarControls >
      Window.width())
    Cut.push_back(Named(Window, Window.windowTitle()));
  for (const QAbstractButton *Button : Window.findChildren<QAbstractButton *>())
    if (Button->isVisible() && Button->sizeHint().width() > Button->width())
      Cut.push_back(Named(*Button, Button->text()));
  for (const QLabel *Label : Window.findChildren<QLabel *>()) {
    if (!Label->isVisible() || Label->objectName() == QStringLiteral("StatusLine"))
      continue;
    // A wrapped label needs its longest word's width and its lines' height at its width.
    const QSize Needed = Label->wordWrap() ? QSize(Label->minimumSizeHint().width(),
                                                   Label->heightForWidth(Label->width()))
                                           : Label->sizeHint();
    if (Needed.width() > Label->width() || Needed.height() > Label->height())
      Cut.push_back(Named(*Label, Label->text()));
  }
  return Cut;
}

class DialogFitTest : public FormFixture, public testing::WithParamInterface<TLanguage> {
protected:
  void SetUp() override {
    Form = std::make_unique<TFmlForm>(nullptr, GetParam());
    Form->SetFormula("x", 255);
    Form->show();
    Form->resize(Form->minimumSize());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    QApplication::processEvents();
    ASSERT_EQ(Form->size(), Form->minimumSize());
  }
};

} // namespace

TEST_P(DialogFitTest, FormAboutBoxAndHelpWindowCutNoText) {
  EXPECT_EQ(CutTexts(*Form), std::vector<std::string>());

  bool Found = false;
  std::vector<std::string> AboutCut{"not shown"};
  test::WhenModalShows<TAboutBox>(
      [&AboutCut](TAboutBox &Box) {
        AboutCut = CutTexts(Box);
        Box.close();
      },
      &Found);
  Form->WMSysCommand(1);
  EXPECT_TRUE(Found);
  EXPECT_EQ(AboutCut, std::vector<std::string>());

  Form->WMSysCommand(2);
  const auto *Help = Form->findChild<QWidget *>(QStringLiteral("HelpWindow"));
  ASSERT_NE(Help, nullptr) << "the help file beside the test program";
  EXPECT_FALSE(Help->windowTitle().isEmpty());
  EXPECT_EQ(CutTexts(*Help), std::vector<std::string>());
}

TEST_P(DialogFitTest, NoticeOfAPasteCutAtTheCapacityIsShownWhole) {
  Form->SetFormula("x", 3);
  Edit()->end(false);
  QApplication::clipboard()->setText(QStringLiteral("+123"));
  QTest::keyClick(Edit(), Qt::Key_V, Qt::ControlModifier);
  const QLabel *Line = Notice();
  ASSERT_TRUE(Line != nullptr && Line->isVisible());
  EXPECT_GT(Line->fontMetrics().horizontalAdvance(Line->text()), Form->width())
      << "a notice longer than the form's line";
  EXPECT_EQ(CutTexts(*Form), std::vector<std::string>());
}

TEST_P(DialogFitTest, CompletionListAndContextMenuShowWholeRows) {
  Edit()->clear();
  QTest::keyClick(Edit(), Qt::Key_Space, Qt::ControlModifier); // every name
  const auto *List = Form->findChild<QTreeWidget *>(QStringLiteral("CompletionList"));
  ASSERT_TRUE(List != nullptr && List->isVisible());
  // Each column is as wide as its widest text; the list, no wider than the form, holds both.
  EXPECT_LE(List->columnWidth(0) + List->columnWidth(1), List->viewport()->width());

  QMenu *Menu = Form->SystemMenu().Popup(Edit(), Form->mapToGlobal(QPoint(0, 0)));
  ASSERT_NE(Menu, nullptr);
  EXPECT_LE(Menu->sizeHint().width(), Form->screen()->availableGeometry().width());
  Menu->close();
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogFitTest,
                         testing::Values(TLanguage::Russian, TLanguage::English),
                         [](const testing::TestParamInfo<TLanguage> &Info) {
                           return std::string(CodeOf(Info.param));
                         });
