// FindWidgetPlatform: the platform plugins, the X and Wayland connections; TWidgetApplication.
//
// The display servers are asked through their client libraries, opened at run time: the
// program then depends on neither, and a machine without one of them simply has no such
// display. Qt starts the platform that answered, named on its command line, so that what was
// probed is what starts.
#include "platform/qt/WidgetPlatform.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace zelmora {

namespace {

constexpr char PlatformInterface[] = "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface";

std::string Environment(const char *Name) {
  const char *Value = std::getenv(Name);
  return Value != nullptr ? Value : "";
}

// The platforms Qt would try, in its order: those of QT_QPA_PLATFORM, "name:arguments" each.
QStringList CandidatePlatforms() {
  const QString Listed = QString::fromLocal8Bit(Environment("QT_QPA_PLATFORM"));
  if (!Listed.trimmed().isEmpty())
    return Listed.split(u';', Qt::SkipEmptyParts);
  if (Environment("XDG_SESSION_TYPE") == "wayland")
    return {QStringLiteral("wayland"), QStringLiteral("xcb")};
  return {QStringLiteral("xcb"), QStringLiteral("wayland")};
}

// The folders Qt looks for platform plugins in, in its order.
QStringList PluginFolders() {
  QStringList Folders;
  const QString Own = QString::fromLocal8Bit(Environment("QT_QPA_PLATFORM_PLUGIN_PATH"));
  if (!Own.isEmpty())
    Folders.append(Own);
  for (const QString &Library : QCoreApplication::libraryPaths())
    Folders.append(Library + QStringLiteral("/platforms"));
  return Folders;
}

bool HasKey(const QJsonObject &Meta, const QString &Key) {
  if (!Meta.value(QStringLiteral("IID")).toString().startsWith(QLatin1String(PlatformInterface)))
    return false;
  const QJsonArray Keys =
      Meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
  for (const auto &Candidate : Keys)
    if (Candidate.toString().compare(Key, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// The plugin of the platform Key: its metadata is read from the file, which is not loaded.
QString PluginFileOf(const QString &Key) {
  for (const QString &Folder : PluginFolders()) {
    const QDir Dir(Folder);
    for (const QString &File : Dir.entryList(QDir::Files)) {
      QString Path = Dir.filePath(File);
      if (HasKey(QPluginLoader(Path).metaData(), Key))
        return Path;
    }
  }
  return {};
}

// A client library's function, or nullptr.
template <class TFunction> TFunction Resolve(void *Library, const char *Name) {
  return Library != nullptr ? reinterpret_cast<TFunction>(dlsym(Library, Name)) : nullptr;
}

// An X server at DISPLAY accepts a connection, as the xcb platform makes one. The connection
// is kept open in [out] \p Kept: an X server that has no other client resets when the last one
// leaves and refuses connections meanwhile, Qt's too.
bool CanConnectToX(std::string &Problem, std::shared_ptr<void> &Kept) {
  using TConnect = void *(*)(const char *, int *);
  using THasError = int (*)(void *);
  using TDisconnect = void (*)(void *);
  void *Library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
  const auto Connect = Resolve<TConnect>(Library, "xcb_connect");
  const auto HasError = Resolve<THasError>(Library, "xcb_connection_has_error");
  const auto Disconnect = Resolve<TDisconnect>(Library, "xcb_disconnect");
  if (Connect == nullptr || HasError == nullptr || Disconnect == nullptr) {
    if (Library != nullptr)
      dlclose(Library);
    Problem = "the X client library (libxcb.so.1) is not there";
    return false;
  }
  void *Connection = Connect(nullptr, nullptr);
  const bool Connected = HasError(Connection) == 0;
  Kept = std::shared_ptr<void>(Connection, [Library, Disconnect](void *Open) {
    Disconnect(Open); // an error connection too
    dlclose(Library);
  });
  if (!Connected) {
    Kept.reset();
    const std::string Display = Environment("DISPLAY");
    Problem = Display.empty() ? "DISPLAY is not set" : "no X server at DISPLAY " + Display;
  }
  return Connected;
}

// A compositor at WAYLAND_DISPLAY (or wayland-0) accepts a connection.
bool CanConnectToWayland(std::string &Problem) {
  if (!Environment("WAYLAND_SOCKET").empty())
    return true; // a connection handed over: taking it to probe would leave none for Qt
  using TConnect = void *(*)(const char *);
  using TDisconnect = void (*)(void *);
  void *Library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
  const auto Connect = Resolve<TConnect>(Library, "wl_display_connect");
  const auto Disconnect = Resolve<TDisconnect>(Library, "wl_display_disconnect");
  bool Connected = false;
  if (Connect != nullptr && Disconnect != nullptr) {
    if (void *Display = Connect(nullptr); Display != nullptr) {
      Connected = true;
      Disconnect(Display);
    }
  }
  if (Library != nullptr)
    dlclose(Library);
  const std::string Display = Environment("WAYLAND_DISPLAY");
  if (Connect == nullptr)
    Problem = "the Wayland client library (libwayland-client.so.0) is not there";
  else if (!Connected)
    Problem =
        "no Wayland compositor at WAYLAND_DISPLAY " + (Display.empty() ? "wayland-0" : Display);
  return Connected;
}

// Whether the platform Candidate ("name" or "name:arguments") can start; if not, why.
bool CanStart(const QString &Candidate, std::string &Problem, std::shared_ptr<void> &Kept) {
  const QString Key = Candidate.section(u':', 0, 0).trimmed();
  const std::string Name = Key.toStdString();
  const QString File = PluginFileOf(Key);
  if (File.isEmpty()) {
    Problem = "no platform plugin \"" + Name + "\"";
    return false;
  }
  QPluginLoader Loader(File);
  if (!Loader.load()) {
    Problem =
        "the platform plugin \"" + Name + "\" does not load: " + Loader.errorString().toStdString();
    return false;
  }
  if (Key.compare(QLatin1String("xcb"), Qt::CaseInsensitive) == 0)
    return CanConnectToX(Problem, Kept);
  if (Key.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive))
    return CanConnectToWayland(Problem);
  return true;
}

} // namespace

TWidgetPlatform FindWidgetPlatform() {
  if (const QCoreApplication *Host = QCoreApplication::instance(); Host != nullptr) {
    if (qobject_cast<const QApplication *>(Host) != nullptr)
      return {true, {}, {}, {}};
    return {false, {}, "the host's application shows no widgets (it is no QApplication)", {}};
  }
  std::string Problems;
  for (const QString &Candidate : CandidatePlatforms()) {
    std::string Problem;
    std::shared_ptr<void> Kept;
    if (CanStart(Candidate, Problem, Kept))
      return {true, Candidate.trimmed().toStdString(), {}, std::move(Kept)};
    Problems += (Problems.empty() ? "" : "; ") + Problem;
  }
  return {false, {}, Problems.empty() ? "no platform to start" : Problems, {}};
}

void ReportNoDialog(const TWidgetPlatform &Platform) {
  std::string Line = Platform.Problem;
  for (char &C : Line)
    if (C == '\n' || C == '\r')
      C = ' ';
  std::fprintf(stderr, "zelmora: cannot open the dialog: %s\n", Line.c_str());
}

TWidgetApplication::TWidgetApplication(const TWidgetPlatform &Platform, const char *ProgramName)
    : FProgram(ProgramName != nullptr && *ProgramName != '\0' ? ProgramName : "zelmora"),
      FPlatform(Platform.Name), FArgv{FProgram.data(), FOption.data(), FPlatform.data(), nullptr} {
  FApplication = std::make_unique<QApplication>(FArgc, FArgv);
}

TWidgetApplication::~TWidgetApplication() = default;

} // namespace zelmora
