// The status line: the whole message where the panel has room for it, and elided at its end
// where it has not, as at the form's minimum width; the whole message is then in its tooltip.
#ifndef ZELMORA_DIALOG_STATUSLINE_H
#define ZELMORA_DIALOG_STATUSLINE_H

#include <QString>

class QLabel;

namespace zelmora {

/// The form's status line, a label in a panel: sized to its text and kept within the panel's
/// right edge. Main thread only.
class TStatusLine {
public:
  explicit TStatusLine(QLabel *Label) : FLabel(Label) {}

  /// Shows \p Message, elided to fit if it must, and gives the label the hint \p Hint.
  void Show(const QString &Message, const QString &Hint);
  /// After the parent was resized: the message elided afresh to the room it leaves.
  void Fit();

private:
  /// The message, elided to the room right of the label's left edge, as the label's text;
  /// whether it had to be cut.
  bool Elide();

  QLabel *FLabel;
  QString FMessage;
  QString FHint;
  bool FElided = false;
};

} // namespace zelmora

#endif
