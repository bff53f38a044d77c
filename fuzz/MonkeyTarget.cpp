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
      : Capacity(Capacity), Form(Form), Script(Script),
        Edit(Form.findChild<QLineEdit *>("FormulaEdit")),
        Ok(Form.findChild<QPushButton *>("OkBtn")),
        Cancel(Form.findChild<QPushButton *>("CancelBtn")),
        List(Form.findChild<QTreeWidget *>("CompletionList")),
        PaintBox(Form.findChild<QWidget *>("FormulaPaintBox")) {
    Require(Edit && Ok && Cancel && List && PaintBox, "the form has its controls");
  }

  /// Plays the script until the form closes; at its end, Cancel. The modal result.
  int Play() {
    Form.show();
    QCoreApplication::processEvents();
    CheckOkRule();
    // No edit, an undo included, makes a text longer than the capacity or than it is, in the
    // edit's characters, which its length limit counts.
    size_t Longest = std::max(Capacity, static_cast<size_t>(Edit->text().size()));
    while (!Script.AtEnd() && Form.isVisible()) {
      Step(Script.Next());
      QCoreApplication::processEvents();
      const auto Length = static_cast<size_t>(Edit->text().size());
      Require(Length <= Longest, "an edit lengthens the text past the capacity and its length",
              Form.Formula());
      Longest = std::max(Capacity, Length);
      if (Form.isVisible())
        CheckOkRule();
    }
    if (Form.isVisible())
      QTest::mouseClick(Cancel, Qt::LeftButton);
    Require(!Form.isVisible(), "Cancel closes the form");
    ClosedWith = Form.Formula();
    const bool Accepted = Form.result() == QDialog::Accepted;
    // The step that pressed OK left the text as the user last saw it checked and drawn.
    Require(!Accepted || (ClosedWith == Checked && CheckedGood),
            "OK closes only on the text last checked good", ClosedWith);
    return Accepted ? mrOk : mrCancel;
  }

  std::string ClosedWith; ///< The edit's text when the form closed.

private:
  const size_t Capacity; ///< The caller's capacity, 0 to 255.
  // The caller's capacity holds the text: a longer one (the caller's own) keeps OK disabled.
  [[nodiscard]] bool Fits(const std::string &Text) const { return Text.size() <= Capacity; }

  void CheckOkRule() {
    const std::string Text = Form.Formula();
    const bool Expected = Fits(Text) && Acceptable(Text);
    Checked = Text;
    CheckedGood = Expected;
    Require(Ok->isEnabled() == Expected, "OK is enabled exactly for a good text", Text);
    Require(!Expected || Form.Root().Count != 0, "a good text is drawn", Text);
  }

  QPoint EditPoint() { return {Script.Next() % std::max(Edit->width(), 1), Edit->height() / 2}; }

  QPoint PaintBoxPoint() {
    const int X = Script.Next();
    return {X, Script.Next()};
  }

  void Drop() {
    QMimeData Dragged;
    Dragged.setText(FromCodePage(Script.Bytes(24)));
    const QPoint At = EditPoint();
    QDragEnterEvent Enter(At, Qt::CopyAction, &Dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Edit, &Enter);
    QDropEvent Dropped(QPointF(At), Qt::CopyAction, &Dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Edit, &Dropped);
  }

  void ClickRow() {
    if (!List->isVisible() || List->topLevelItemCount() == 0)
      return;
    QTreeWidgetItem *Row = List->topLevelItem(Script.Next() % List->topLevelItemCount());
    QTest::mouseClick(List->viewport(), Qt::LeftButton, Qt::NoModifier,
                      List->visualItemRect(Row).center());
  }

  // Most steps type, move or choose; closing the form is rarer, so that scripts run long.
  void Step(uint8_t Action) {
    switch (Action % 16) {
    case 0:
    case 1:
    case 2:
      QTest::keyClicks(Edit, QString(QChar(Typed[Script.Next() % (std::size(Typed) - 1)])));
      break;
    case 3: {
      // Any character, as an input method would send it.
      QKeyEvent Key(QEvent::KeyPress, 0, Qt::NoModifier, FromCodePage(Script.Bytes(2)));
      QApplication::sendEvent(Edit, &Key);
      break;
    }
    case 4:
      Edit->insert(FromCodePage(Script.Bytes(12)));
      break;
    case 5:
      QApplication::clipboard()->setText(FromCodePage(Script.Bytes(40)));
      QTest::keyClick(Edit, Qt::Key_V, Qt::ControlModifier);
      break;
    case 6:
      Drop();
      break;
    case 7:
    case 8: {
      const Qt::Key Key = Keys[Script.Next() % std::size(Keys)];
      QTest::keyClick(Edit, Key, Modifiers[Script.Next() % std::size(Modifiers)]);
      break;
    }
    case 9:
      QTest::keyClick(Edit, CommandKeys[Script.Next() % std::size(CommandKeys)],
                      Qt::ControlModifier);
      break;
    case 10:
      Edit->setCursorPosition(Script.Next() % (Edit->text().size() + 1));
      break;
    case 11:
      QTest::keyClick(Edit, Qt::Key_Space, Qt::ControlModifier);
      break;
    case 12:
      ClickRow();
      break;
    case 13:
      if (Script.Next() % 2 == 0)
        QTest::mouseClick(Edit, Qt::LeftButton, Qt::NoModifier, EditPoint());
      else
        QTest::mouseDClick(PaintBox, Qt::LeftButton, Qt::NoModifier, PaintBoxPoint());
      break;
    case 14:
      QTest::mouseClick(Ok, Qt::LeftButton);
      break;
    case 15:
      switch (Script.Next() % 4) {
      case 0:
        QTest::mouseClick(Cancel, Qt::LeftButton);
        break;
      case 1:
        QTest::keyClick(Edit, Qt::Key_Escape);
        break;
      case 2:
        Form.close(); // the close box
        break;
      default: {
        const int Width = Script.Next() * 2;
        Form.resize(Width, Script.Next());
        break;
      }
      }
      break;
    }
  }

  std::string Checked; ///< The text of the last check, and whether it was good.
  bool CheckedGood = false;
  TFmlForm &Form;
  TScript &Script;
  QLineEdit *Edit;
  QPushButton *Ok;
  QPushButton *Cancel;
  QTreeWidget *List;
  QWidget *PaintBox;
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
