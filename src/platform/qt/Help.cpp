// The help window over QTextBrowser.
#include "platform/qt/Help.h"

#include "platform/HelpMarkup.h"
#include "platform/RunTime.h"
#include "platform/qt/DialogTranslator.h"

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

// ZELMORA.HLP's file in \p Language: ZELMORA.en.HLP; the name itself for the dialog's own
// language, whose file it is.
static std::string VariantName(const std::string &FileName, TLanguage Language) {
  if (Language == TLanguage::Russian)
    return FileName;
  const size_t Dot = FileName.rfind('.');
  const size_t Slash = FileName.rfind('/');
  const size_t At = Dot == std::string::npos || (Slash != std::string::npos && Dot < Slash)
                        ? FileName.size()
                        : Dot;
  std::string Variant = FileName;
  return Variant.insert(At, "." + std::string(CodeOf(Language)));
}

static bool IsFile(const std::string &Path) {
  return QFileInfo(QString::fromStdString(Path)).isFile();
}

std::string FindHelpFile(const std::string &FileName, TLanguage Language) {
  if (FileName.empty())
    return FileName;
  if (QFileInfo(QString::fromStdString(FileName)).isAbsolute()) {
    const std::string Variant = VariantName(FileName, Language);
    return IsFile(Variant) ? Variant : FileName;
  }
  return FindHelpFileIn(ExecutableDir(), FileName, Language);
}

// Beside the program, else installed; empty when neither holds it.
static std::string FoundIn(const std::string &ProgramDir, const std::string &FileName) {
  const std::string Beside = ProgramDir + FileName;
  if (IsFile(Beside))
    return Beside;
  const std::string Installed = ProgramDir + "../share/zelmora/" + FileName;
  if (IsFile(Installed))
    return QDir::cleanPath(QString::fromStdString(Installed)).toStdString();
  return {};
}

std::string FindHelpFileIn(const std::string &ProgramDir, const std::string &FileName,
                           TLanguage Language) {
  const std::string Variant = VariantName(FileName, Language);
  if (Variant != FileName)
    if (std::string Found = FoundIn(ProgramDir, Variant); !Found.empty())
      return Found;
  const std::string Found = FoundIn(ProgramDir, FileName);
  return Found.empty() ? ProgramDir + FileName : Found;
}

THelpWindow *HelpWindowOf(QWidget *Window) {
  if (!Window)
    return UnownedHelpWindow;
  return Window->findChild<THelpWindow *>(QString(), Qt::FindDirectChildrenOnly);
}

static bool ShowContext(QWidget *Window, const QString &Path, uintptr_t Context) {
  if (!QFileInfo(Path).isFile()) {
    TellUser(Window, TDialogTranslator::TextsOf(Window)
                         .translate("THelpWindow", "Не найден файл справки:\n%1")
                         .arg(Path));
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
    TellUser(Window, TDialogTranslator::TextsOf(Window)
                         .translate("THelpWindow", "В файле справки %1 нет раздела %2.")
                         .arg(Path)
                         .arg(Context));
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
