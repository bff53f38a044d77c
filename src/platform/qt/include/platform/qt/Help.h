// Context help: WinHelp shows a topic of an HTML help file in a help window of its own.
//
// A help file is HTML (UTF-8) whose topics start with an anchor named "context-N", N being the
// topic's context number. The file is looked for beside the executable.
#ifndef ZELMORA_PLATFORM_QT_HELP_H
#define ZELMORA_PLATFORM_QT_HELP_H

#include <QTextBrowser>

#include <cstdint>
#include <string>
#include <string_view>

namespace zelmora {

/// Commands of WinHelp.
inline constexpr uint32_t HELP_CONTEXT = 0x0001; ///< Show the topic whose context number is Data.
inline constexpr uint32_t HELP_QUIT = 0x0002;    ///< The file is no longer needed: close it.

/// The help window that WinHelp opened for one window; it closes (and is deleted) with it.
class THelpWindow : public QTextBrowser {
  Q_OBJECT

public:
  THelpWindow(QWidget *Owner, const QString &Path);
  /// The help file shown.
  [[nodiscard]] const QString &FilePath() const { return FPath; }
  /// The context number of the topic shown last.
  [[nodiscard]] uintptr_t Context() const { return FContext; }
  /// Loads the file again and scrolls to the topic of \p Context; false, showing nothing new,
  /// when the file cannot be read or has no such topic.
  bool ShowTopic(uintptr_t Context);

protected:
  /// Esc closes the window, as it closes a dialog.
  void keyPressEvent(QKeyEvent *Event) override;

private:
  QString FPath;
  uintptr_t FContext = 0;
};

/// The help file's HTML (UTF-8) reduced to what a help file needs, so that no file can make the
/// help window hang or crash: headings, paragraphs, preformatted text, lists, links and anchors,
/// tables of at most two levels with their border and spacing, bold, italic, code, sub- and
/// superscripts, breaks and rules; at most twelve of them open at once. Other tags are dropped
/// with their content kept as text (scripts and styles with theirs); deeper elements lose their
/// tags alike. The title is kept. A file goes only as far as 256 KiB of markup. The result is
/// well formed.
[[nodiscard]] std::string HelpMarkup(std::string_view Html);

/// \p File itself when it is absolute; otherwise the same name in the executable's folder.
[[nodiscard]] std::string HelpFilePath(const std::string &File);

/// HELP_CONTEXT: shows the topic with context number \p Data of \p File in the help window of
/// \p Window (created on first use, raised afterwards); a missing file or topic gives the user a
/// message box instead and false. HELP_QUIT: closes that help window if it shows \p File.
/// Any other command does nothing and gives false. \p Window may be nil.
bool WinHelp(QWidget *Window, const std::string &File, uint32_t Command, uintptr_t Data);

/// The open help window of \p Window; nil when there is none.
[[nodiscard]] THelpWindow *HelpWindowOf(QWidget *Window);

} // namespace zelmora

#endif
