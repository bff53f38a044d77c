// The monkey fuzz target: a script of user actions on the real form, checked after each step.
#include "FuzzTargets.h"
#include "QtApplication.h"
#include "Require.h"

#include "dialog/FmlUnit.h"
#include "language/FuncOper.h"
#include "language/ITParser.h"
#include "platform/qt/CodePage.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <string>

namespace zelmora {

namespace {

/// The input read byte by byte; 0 once it is used up.
class TScript {
public:
  explicit TScript(std::span<const uint8_t> Data) : FData(Data) {}
  [[nodiscard]] bool AtEnd() const { return FAt >= FData.size(); }
  uint8_t Next() { return AtEnd() ? 0 : FData[FAt++]; }
  /// Up to \p Most bytes, as many as the next byte says.
  std::string Bytes(size_t Most) {
    std::string Text;
    for (size_t N = Next() % (Most + 1); N > 0 && !AtEnd(); --N)
      Text += static_cast<char>(Next());
    return Text;
  }

private:
  std::span<const uint8_t> FData;
  size_t FAt = 0;
};

// Characters a formula is typed with, so that most steps stay near the language.
constexpr char16_t Typed[] = u"xyXsinqrtcoabpmdelu_ ()+-*/,.0123456789|^E";

// Keys that edit, move, select or choose; no F1 or menu key, whose windows would wait for a user.
constexpr Qt::Key Keys[] = {Qt::Key_Backspace, Qt::Key_Delete,   Qt::Key_Left,   Qt::Key_Right,
                            Qt::Key_Home,      Qt::Key_End,      Qt::Key_Up,     Qt::Key_Down,
                            Qt::Key_PageUp,    Qt::Key_PageDown, Qt::Key_Return, Qt::Key_Tab,
                            Qt::Key_Escape,    Qt::Key_F3};
constexpr Qt::KeyboardModifiers Modifiers[] = {Qt::NoModifier, Qt::ShiftModifier,
                                               Qt::ControlModifier};
// Ctrl with these: undo, redo, select all, cut, copy.
constexpr Qt::Key CommandKeys[] = {Qt::Key_Z, Qt::Key_Y, Qt::Key_A, Qt::Key_X, Qt::Key_C};

// OK is enabled exactly when the text translates with status 0 and yields an element: a
// translation without a fatal status always yields one unless its postfix is empty.
bool Acceptable(const std::string &Text) {
  TExprParser Parser;
  TranslateFormula(Parser, Text);
  const bool Ok = Parser.Status == stOk && Parser.Postfix[1].Kind != tkEnd;
  Parser.Done();
  return Ok;
}

class TMonkey {
public:
  TMonkey(TFmlForm &Form, TScript &Script, size_t Capacity)
      : FCapacity(Capacity), FForm(Form), FScript(Script),
        FEdit(Form.findChild<QLineEdit *>("FormulaEdit")),
        FOk(Form.findChild<QPushButton *>("OkBtn")),
        FCancel(Form.findChild<QPushButton *>("CancelBtn")),
        FList(Form.findChild<QTreeWidget *>("CompletionList")),
        FPaintBox(Form.findChild<QWidget *>("FormulaPaintBox")) {
    Require(FEdit && FOk && FCancel && FList && FPaintBox, "the form has its controls");
  }

  /// Plays the script until the form closes; at its end, Cancel. The modal result.
  int Play() {
    FForm.show();
    QCoreApplication::processEvents();
    CheckOkRule();
    // No edit, an undo included, makes a text longer than the capacity or than it is, in the
    // edit's characters, which its length limit counts.
    size_t Longest = std::max(FCapacity, static_cast<size_t>(FEdit->text().size()));
    while (!FScript.AtEnd() && FForm.isVisible()) {
      Step(FScript.Next());
      QCoreApplication::processEvents();
      const auto Length = static_cast<size_t>(FEdit->text().size());
      Require(Length <= Longest, "an edit lengthens the text past the capacity and its length",
              FForm.Formula());
      Longest = std::max(FCapacity, Length);
      if (FForm.isVisible())
        CheckOkRule();
    }
    if (FForm.isVisible())
      QTest::mouseClick(FCancel, Qt::LeftButton);
    Require(!FForm.isVisible(), "Cancel closes the form");
    ClosedWith = FForm.Formula();
    const bool Accepted = FForm.result() == QDialog::Accepted;
    // The step that pressed OK left the text as the user last saw it checked and drawn.
    Require(!Accepted || (ClosedWith == FChecked && FCheckedGood),
            "OK closes only on the text last checked good", ClosedWith);
    return Accepted ? mrOk : mrCancel;
  }

  std::string ClosedWith; ///< The edit's text when the form closed.

private:
  const size_t FCapacity; ///< The caller's capacity, 0 to 255.
  // The caller's capacity holds the text: a longer one (the caller's own) keeps OK disabled.
  [[nodiscard]] bool Fits(const std::string &Text) const { return Text.size() <= FCapacity; }

  void CheckOkRule() {
    const std::string Text = FForm.Formula();
    const bool Expected = Fits(Text) && Acceptable(Text);
    FChecked = Text;
    FCheckedGood = Expected;
    Require(FOk->isEnabled() == Expected, "OK is enabled exactly for a good text", Text);
    Require(!Expected || FForm.Root().Count != 0, "a good text is drawn", Text);
  }

  QPoint EditPoint() { return {FScript.Next() % std::max(FEdit->width(), 1), FEdit->height() / 2}; }

  QPoint PaintBoxPoint() {
    const int X = FScript.Next();
    return {X, FScript.Next()};
  }

  void Drop() {
    QMimeData Dragged;
    Dragged.setText(FromCodePage(FScript.Bytes(24)));
    const QPoint At = EditPoint();
    QDragEnterEvent Enter(At, Qt::CopyAction, &Dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(FEdit, &Enter);
    QDropEvent Dropped(QPointF(At), Qt::CopyAction, &Dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(FEdit, &Dropped);
  }

  void ClickRow() {
    if (!FList->isVisible() || FList->topLevelItemCount() == 0)
      return;
    QTreeWidgetItem *Row = FList->topLevelItem(FScript.Next() % FList->topLevelItemCount());
    QTest::mouseClick(FList->viewport(), Qt::LeftButton, Qt::NoModifier,
                      FList->visualItemRect(Row).center());
  }

  // Most steps type, move or choose; closing the form is rarer, so that scripts run long.
  void Step(uint8_t Action) {
    switch (Action % 16) {
    case 0:
    case 1:
    case 2:
      QTest::keyClicks(FEdit, QString(QChar(Typed[FScript.Next() % (std::size(Typed) - 1)])));
      break;
    case 3: {
      // Any character, as an input method would send it.
      QKeyEvent Key(QEvent::KeyPress, 0, Qt::NoModifier, FromCodePage(FScript.Bytes(2)));
      QApplication::sendEvent(FEdit, &Key);
      break;
    }
    case 4:
      FEdit->insert(FromCodePage(FScript.Bytes(12)));
      break;
    case 5:
      QApplication::clipboard()->setText(FromCodePage(FScript.Bytes(40)));
      QTest::keyClick(FEdit, Qt::Key_V, Qt::ControlModifier);
      break;
    case 6:
      Drop();
      break;
    case 7:
    case 8: {
      const Qt::Key Key = Keys[FScript.Next() % std::size(Keys)];
      QTest::keyClick(FEdit, Key, Modifiers[FScript.Next() % std::size(Modifiers)]);
      break;
    }
    case 9:
      QTest::keyClick(FEdit, CommandKeys[FScript.Next() % std::size(CommandKeys)],
                      Qt::ControlModifier);
      break;
    case 10:
      FEdit->setCursorPosition(static_cast<int>(FScript.Next() % (FEdit->text().size() + 1)));
      break;
    case 11:
      QTest::keyClick(FEdit, Qt::Key_Space, Qt::ControlModifier);
      break;
    case 12:
      ClickRow();
      break;
    case 13:
      if (FScript.Next() % 2 == 0)
        QTest::mouseClick(FEdit, Qt::LeftButton, Qt::NoModifier, EditPoint());
      else
        QTest::mouseDClick(FPaintBox, Qt::LeftButton, Qt::NoModifier, PaintBoxPoint());
      break;
    case 14:
      QTest::mouseClick(FOk, Qt::LeftButton);
      break;
    case 15:
      switch (FScript.Next() % 4) {
      case 0:
        QTest::mouseClick(FCancel, Qt::LeftButton);
        break;
      case 1:
        QTest::keyClick(FEdit, Qt::Key_Escape);
        break;
      case 2:
        FForm.close(); // the close box
        break;
      default: {
        const int Width = FScript.Next() * 2;
        FForm.resize(Width, FScript.Next());
        break;
      }
      }
      break;
    }
  }

  std::string FChecked; ///< The text of the last check, and whether it was good.
  bool FCheckedGood = false;
  TFmlForm &FForm;
  TScript &FScript;
  QLineEdit *FEdit;
  QPushButton *FOk;
  QPushButton *FCancel;
  QTreeWidget *FList;
  QWidget *FPaintBox;
};

} // namespace

void FuzzMonkey(std::span<const uint8_t> Data) {
  EnsureQtApplication();
  TScript Script(Data);
  const int32_t MaxLen = Script.Next();
  TFormulaString S;
  S.Assign(Script.Bytes(255));
  const TFormulaString Original = S;
  std::string ClosedWith;
  const bool Accepted = EditFormulaWith(S, MaxLen, "X, Y", [&](TFmlForm &Form) {
    // Names of every kind for completion: a function of two, one of any count, a word.
    AddName("MAX", 2);
    AddName("SUM", 255);
    AddOperatorWord("MOD");
    TMonkey Monkey(Form, Script, static_cast<size_t>(std::clamp(MaxLen, 0, 255)));
    const int Result = Monkey.Play();
    ClosedWith = Monkey.ClosedWith;
    return Result;
  });
  if (Accepted) {
    Require(S.View() == ClosedWith, "OK returns the text of the edit", ClosedWith);
  } else {
    Require(S.View() == Original.View(), "Cancel leaves the caller's string", S.View());
  }
}

} // namespace zelmora
