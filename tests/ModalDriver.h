// Drives a modal dialog from inside its own modal loop: the tests of the dialog, of the About
// box and of the C interface's dialog share it.
#ifndef ZELMORA_TESTS_MODALDRIVER_H
#define ZELMORA_TESTS_MODALDRIVER_H

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace zelmora::test {

/// Once the next modal loop runs: \p Act on its dialog, cast to \p T (a failure when the modal
/// widget is none, or no \p T); [out] \p Found, unless nil, says whether it was one.
template <typename T> void WhenModalShows(std::function<void(T &)> Act, bool *Found = nullptr) {
  QTimer::singleShot(0, [Act = std::move(Act), Found] {
    auto *Dialog = qobject_cast<T *>(QApplication::activeModalWidget());
    if (Found != nullptr)
      *Found = Dialog != nullptr;
    ASSERT_NE(Dialog, nullptr);
    Act(*Dialog);
  });
}

/// How a test closes the formula dialog.
enum TClose { ByOk, ByEnter, ByCancel, ByEsc, ByCloseBox };

/// Once the formula dialog's modal loop runs: types \p Typed at the end of its edit, then
/// closes it \p How; should a disabled OK leave it open, Esc closes it. \p Check, unless empty,
/// sees the dialog before it closes.
inline void WhenFormulaDialogShows(const QString &Typed, TClose How,
                                   std::function<void(QWidget &)> Check = {}) {
  WhenModalShows<QWidget>([Typed, How, Check = std::move(Check)](QWidget &Form) {
    auto *Edit = Form.findChild<QLineEdit *>("FormulaEdit");
    ASSERT_NE(Edit, nullptr);
    Edit->end(false);
    QTest::keyClicks(Edit, Typed);
    if (Check)
      Check(Form);
    switch (How) {
    case ByOk:
      Form.findChild<QPushButton *>("OkBtn")->click();
      break;
    case ByEnter:
      QTest::keyClick(Edit, Qt::Key_Return);
      break;
    case ByCancel:
      Form.findChild<QPushButton *>("CancelBtn")->click();
      break;
    case ByEsc:
      QTest::keyClick(Edit, Qt::Key_Escape);
      break;
    case ByCloseBox:
      Form.close();
      break;
    }
    if (Form.isVisible())
      QTest::keyClick(Edit, Qt::Key_Escape);
  });
}

} // namespace zelmora::test

#endif
