// Context help: WinHelp shows a topic of an HTML help file in a help window of its own.
//
// A help file is HTML (UTF-8) whose topics start with an anchor named "context-N", N being the
// topic's context number. The file is looked for beside the executable, and reduced by
// HelpMarkup (platform/HelpMarkup.h) before the window lays it out.
#ifndef ZELMORA_PLATFORM_QT_HELP_H
#define ZELMORA_PLATFORM_QT_HELP_H

#include "platform/Language.h"

#include <QTextBrowser>

#include <cstdint>
#include <string>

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

/// Where the help file named \p FileName is looked for: when it is absolute, its variant in
/// \p Language (X.en.HLP beside X.HLP) if there is one, else \p FileName itself; otherwise
/// FindHelpFileIn the executable's folder. The one lookup of a help file: the form and WinHelp
/// ask it. Any thread.
[[nodiscard]] std::string FindHelpFile(const std::string &FileName,
                                       TLanguage Language = TLanguage::Russian);
/// The relative help file \p FileName of a program in \p ProgramDir (ending in its
/// separator): its variant in \p Language (X.en.HLP; Russian has none, X.HLP is its file)
/// beside the program or in ../share/zelmora relative to it (an installed program's), else
/// \p FileName beside the program or installed, else beside the program, the place a message
/// then names. Any thread.
[[nodiscard]] std::string FindHelpFileIn(const std::string &ProgramDir, const std::string &FileName,
                                         TLanguage Language = TLanguage::Russian);

/// HELP_CONTEXT: shows the topic with context number \p Data of \p File in the help window of
/// \p Window (created on first use, raised afterwards); a missing file or topic gives the user a
/// message box instead and false. HELP_QUIT: closes that help window if it shows \p File.
/// Any other command does nothing and gives false. \p Window may be nil.
bool WinHelp(QWidget *Window, const std::string &File, uint32_t Command, uintptr_t Data);

/// The open help window of \p Window; nil when there is none.
[[nodiscard]] THelpWindow *HelpWindowOf(QWidget *Window);

} // namespace zelmora

#endif
