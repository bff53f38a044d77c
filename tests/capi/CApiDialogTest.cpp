// Tests of zelmora_edit_formula: the dialog through the C interface, driven by its widgets.
#include "zelmora.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>

namespace {

/// Once the dialog's modal loop runs: types \p Typed at the end of the edit, then presses OK
/// or Cancel.
void WhenDialogShows(const QString &Typed, bool Ok) {
  QTimer::singleShot(0, [Typed, Ok] {
    QWidget *Form = QApplication::activeModalWidget();
    ASSERT_NE(Form, nullptr);
    auto *Edit = Form->findChild<QLineEdit *>("FormulaEdit");
    ASSERT_NE(Edit, nullptr);
    Edit->end(false);
    QTest::keyClicks(Edit, Typed);
    Form->findChild<QPushButton *>(Ok ? "OkBtn" : "CancelBtn")->click();
  });
}

} // namespace

TEST(CApiDialogTest, EditsTheCallersBufferWithinItsCapacity) {
  char Buffer[6] = "x";
  zelmora_translation *Translation = nullptr;
  WhenDialogShows("*2+yz", true);
  ASSERT_EQ(zelmora_edit_formula(Buffer, sizeof Buffer, "X Y", &Translation), ZELMORA_OK);
  EXPECT_STREQ(Buffer, "x*2+y"); // 5 characters and the NUL: the edit took no more
  ASSERT_NE(Translation, nullptr);
  int32_t Status = -1, Pos = -1;
  zelmora_translation_status(Translation, &Status, &Pos);
  EXPECT_EQ(Status, 0);
  size_t Count = 0;
  zelmora_translation_count(Translation, &Count);
  EXPECT_EQ(Count, 8U); // X[0] END[0] 2 * Y[0] END[0] + and the end
  zelmora_translation_free(Translation);
}

TEST(CApiDialogTest, CancelLeavesTheBufferAsItWas) {
  char Buffer[32] = "sin(x)";
  zelmora_translation *Translation = nullptr;
  WhenDialogShows("/2", false);
  EXPECT_EQ(zelmora_edit_formula(Buffer, sizeof Buffer, "X", &Translation), ZELMORA_CANCELLED);
  EXPECT_STREQ(Buffer, "sin(x)");
  EXPECT_EQ(Translation, nullptr);
}
