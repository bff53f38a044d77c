// Completion of names in the formula edit: a list of the known names that begin with the name
// before the caret, shown above the edit inside the form.
//
// The list never takes the focus: keys reach the edit, and while the list is open the edit's
// route (the form's) hands it Up, Down, Page Up, Page Down, Enter, Tab and Esc first. Ctrl+Space
// opens it. A list that opened by itself takes Tab, and Enter only once the user chose in it,
// so that Enter after a name others begin with still presses OK. The name at the caret is read from
// the form's TFormulaState, not from the edit.
#ifndef ZELMORA_DIALOG_COMPLETION_H
#define ZELMORA_DIALOG_COMPLETION_H

#include "language/NameList.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QTreeWidget;
class QWidget;

namespace zelmora {

struct TFormulaState;
struct TNameScope;

/// The completion list of one formula edit; a child of the edit, which frees it. Main thread
/// only.
class TCompletion : public QObject {
  Q_OBJECT

public:
  /// Completes in \p Edit, whose text is that of \p State, the form's newest state (never
  /// nil); the list lies inside \p Form, above the edit, its names in the font family
  /// \p NameFamily of the drawing.
  TCompletion(QLineEdit *Edit, QWidget *Form, const QString &NameFamily,
              const std::unique_ptr<const TFormulaState> &State);

  [[nodiscard]] bool IsOpen() const;
  /// The names the list shows, in its order; empty while it is closed.
  [[nodiscard]] std::vector<TNameRow> Rows() const { return FRows; }
  /// The chosen row; -1 while the list is closed.
  [[nodiscard]] int CurrentRow() const;
  /// Opens the list for the name before the caret, every name for none; not in a number.
  void Open();
  /// Puts the chosen name in place of the name at the caret, and "(" after a function's name
  /// unless one follows already; the caret goes after what was put in.
  void Accept();
  void Close();

  /// After each change of the edit's text, \p Edited when the user made it (typing may open
  /// the list).
  void Changed(bool Edited);
  /// The caret moved: the list follows the name at it, or closes.
  void CaretMoved();
  /// One event of the edit, from the form's routing of the edit's events: the list's keys
  /// while it is open, Ctrl+Space, and the loss of focus, which closes it. True when taken.
  bool EditEvent(QEvent *Event);

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  /// Finds the name around the caret (FStart, FLength, FPrefix, FAtEnd); false when the caret
  /// stands in a number.
  bool FindName();
  /// Opens, narrows or closes the list for the name at the caret; \p Typed after an edit, else
  /// after a caret move, which never opens it.
  void Update(bool Typed);
  void Fill();
  void Place();
  void Choose(int Row);
  /// The user's choice of \p Row, with a key: from then on Enter is the list's.
  void Move(int Row);
  bool HandleKey(QKeyEvent *Key);
  /// The row of the name that the whole word at the caret spells; 0 when none does.
  [[nodiscard]] int WholeWordRow() const;

  /// The edit's text now.
  [[nodiscard]] const QString &Text() const;

  QLineEdit *FEdit;
  QWidget *FForm;
  const std::unique_ptr<const TFormulaState> &FState;
  QTreeWidget *FList;
  QString FNameFamily;
  /// The names in force when the list was made, the dialog's: in force again for each update,
  /// whatever a host has put in force meanwhile.
  TNameScope &FNames;
  std::vector<TNameRow> FRows;
  qsizetype FStart = 0;    ///< Where the name at the caret starts in the edit's text.
  qsizetype FLength = 0;   ///< Its length, the characters after the caret included.
  QString FPrefix;         ///< Its characters before the caret.
  bool FAtEnd = false;     ///< No name character follows the caret.
  bool FExplicit = false;  ///< Opened by Ctrl+Space: stays open on a whole name, or none.
  bool FChosen = false;    ///< The user moved in the rows since they were filled.
  bool FAccepting = false; ///< The accepted name is going in; the edit's signals are its own.
};

} // namespace zelmora

#endif
