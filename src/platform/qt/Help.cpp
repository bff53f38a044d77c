// The help window over QTextBrowser.
#include "platform/qt/Help.h"

#include "platform/HelpMarkup.h"
#include "platform/RunTime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>

namespace zelmora {

// A help file larger than this is not a help file; refusing it keeps a stray file from
// filling the memory.
static constexpr qint64 MaxHelpFileSize = 16 * 1024 * 1024;

// The help window of a nil owner.
static QPointer<THelpWindow> UnownedHelpWindow;

static QString AnchorOf(uintptr_t Context) { return QStringLiteral("context-%1").arg(Context); }

// One message at a time: a second failure before the user has read the first replaces its text.
static void TellUser(QWidget *Window, const QString &Text) {
  const auto Name = QStringLiteral("HelpMessage");
  if (Window)
    if (auto *Open = Window->findChild<QMessageBox *>(Name, Qt::FindDirectChildrenOnly)) {
      Open->setText(Text);
      Open->raise();
      return;
    }
  auto *Box = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(), Text,
                              QMessageBox::Ok, Window);
  Box->setObjectName(Name);
  Box->setAttribute(Qt::WA_DeleteOnClose);
  Box->open();
}

// The file's text reduced to what a help file needs, or a null string when it cannot be read.
static QString ReadHelpFile(const QString &Path) {
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly) || File.size() > MaxHelpFileSize)
    return {};
  const QByteArray Bytes = File.read(MaxHelpFileSize);
  return QString::fromStdString(HelpMarkup(std::string_view(Bytes.constData(), Bytes.size())));
}

THelpWindow::THelpWindow(QWidget *Owner, const QString &Path) : QTextBrowser(Owner), FPath(Path) {
  setWindowFlag(Qt::Window);
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("HelpWindow"));
  setOpenExternalLinks(false);
  // A link to another file would show that file unreduced: only the file's own anchors open.
  setOpenLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &Link) {
    if (Link.hasFragment() && Link.path().isEmpty())
      scrollToAnchor(Link.fragment());
  });
  resize(600, 520);
}

bool THelpWindow::ShowTopic(uintptr_t Context) {
  const QString Html = ReadHelpFile(FPath);
  if (Html.isNull() || !Html.contains(QStringLiteral("name=\"%1\"").arg(AnchorOf(Context))))
    return false;
  setHtml(Html);
  FContext = Context;
  const QString Title = documentTitle();
  setWindowTitle(Title.isEmpty() ? QCoreApplication::applicationName() : Title);
  scrollToAnchor(AnchorOf(Context));
  return true;
}

void THelpWindow::keyPressEvent(QKeyEvent *Event) {
  const bool Unmodified = Event->modifiers() == Qt::NoModifier;
  const bool Ctrl = Event->modifiers() == Qt::ControlModifier;
  if (Event->key() == Qt::Key_Escape && Unmodified)
    close();
  else if ((Event->key() == Qt::Key_Home || Event->key() == Qt::Key_End) && Ctrl)
    // The browser has no keyboard cursor, so it does not take these: the text's start and end.
    verticalScrollBar()->triggerAction(Event->key() == Qt::Key_Home
                                           ? QAbstractSlider::SliderToMinimum
                                           : QAbstractSlider::SliderToMaximum);
  else
    QTextBrowser::keyPressEvent(Event);
}

std::string FindHelpFile(const std::string &FileName) {
  if (FileName.empty() || QFileInfo(QString::fromStdString(FileName)).isAbsolute())
    return FileName;
  return FindHelpFileIn(ExecutableDir(), FileName);
}

std::string FindHelpFileIn(const std::string &ProgramDir, const std::string &FileName) {
  const std::string Beside = ProgramDir + FileName;
  const std::string Installed = ProgramDir + "../share/zelmora/" + FileName;
  if (!QFileInfo(QString::fromStdString(Beside)).isFile() &&
      QFileInfo(QString::fromStdString(Installed)).isFile())
    return QDir::cleanPath(QString::fromStdString(Installed)).toStdString();
  return Beside;
}

THelpWindow *HelpWindowOf(QWidget *Window) {
  if (!Window)
    return UnownedHelpWindow;
  return Window->findChild<THelpWindow *>(QString(), Qt::FindDirectChildrenOnly);
}

static bool ShowContext(QWidget *Window, const QString &Path, uintptr_t Context) {
  if (!QFileInfo(Path).isFile()) {
    TellUser(Window, QStringLiteral("Не найден файл справки:\n%1").arg(Path));
    return false;
  }
  THelpWindow *Help = HelpWindowOf(Window);
  if (Help && Help->FilePath() != Path) {
    delete Help;
    Help = nullptr;
  }
  const bool Fresh = !Help;
  if (Fresh)
    Help = new THelpWindow(Window, Path);
  if (!Help->ShowTopic(Context)) {
    if (Fresh)
      delete Help;
    TellUser(Window, QStringLiteral("В файле справки %1 нет раздела %2.").arg(Path).arg(Context));
    return false;
  }
  if (!Window)
    UnownedHelpWindow = Help;
  Help->show();
  Help->raise();
  Help->activateWindow();
  return true;
}

bool WinHelp(QWidget *Window, const std::string &File, uint32_t Command, uintptr_t Data) {
  const QString Path = QString::fromStdString(FindHelpFile(File));
  switch (Command) {
  case HELP_CONTEXT:
    return ShowContext(Window, Path, Data);
  case HELP_QUIT:
    if (THelpWindow *Help = HelpWindowOf(Window); Help && Help->FilePath() == Path)
      delete Help;
    return true;
  default:
    return false;
  }
}

} // namespace zelmora
