// Whether widgets can be shown in this process, found out before Qt starts, and the
// QApplication made for a host that has none.
//
// When the platform it is to start cannot start (no X server at DISPLAY, no compositor at
// WAYLAND_DISPLAY, a QT_QPA_PLATFORM that names no plugin), Qt ends the process, and that path
// cannot be left once taken. A library must not end its host, so the dialog's entries ask
// first, and start Qt on the very platform that answered.
#ifndef ZELMORA_PLATFORM_QT_WIDGETPLATFORM_H
#define ZELMORA_PLATFORM_QT_WIDGETPLATFORM_H

#include <memory>
#include <string>

class QApplication;

namespace zelmora {

/// Where the dialog can be shown.
struct TWidgetPlatform {
  bool Usable = false;
  /// The platform, with its arguments ("xcb", "offscreen"), that a new QApplication is to start
  /// on; empty when the host's QApplication is there already.
  std::string Name;
  /// Why nothing can be shown, on one line; empty when usable.
  std::string Problem;
  /// The display connection that was probed, closed with the last copy of this value: keep it
  /// until Qt has made its own (a display server without clients may reset in between).
  std::shared_ptr<void> Probe;
};

/// The host's QApplication if there is one; a QCoreApplication or QGuiApplication of the host
/// is unusable (it shows no widgets). Without one, the first platform of QT_QPA_PLATFORM (or,
/// when it is not set, of xcb and wayland, wayland first in a Wayland session) whose plugin
/// loads and, for xcb and wayland, whose display server accepts a connection.
/// Thread: any, while no other thread starts or ends the host's application.
[[nodiscard]] TWidgetPlatform FindWidgetPlatform();

/// Writes "zelmora: cannot open the dialog: <Problem>" as one line on standard error.
/// Thread: any.
void ReportNoDialog(const TWidgetPlatform &Platform);

/// A QApplication on \p Platform's Name for a host that has none: the arguments Qt sees are the
/// program's name and "-platform" with that name, so that nothing else of the host's command
/// line is read. Thread: the one thread that is to be the GUI thread.
class TWidgetApplication {
public:
  TWidgetApplication(const TWidgetPlatform &Platform, const char *ProgramName);
  TWidgetApplication(const TWidgetApplication &) = delete;
  TWidgetApplication &operator=(const TWidgetApplication &) = delete;
  ~TWidgetApplication();

private:
  std::string FProgram;
  std::string FOption = "-platform";
  std::string FPlatform;
  int FArgc = 3;
  char *FArgv[4] = {};
  std::unique_ptr<QApplication> FApplication;
};

} // namespace zelmora

#endif
