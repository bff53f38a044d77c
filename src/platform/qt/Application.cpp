// Application services on Qt.
#include "platform/qt/Application.h"

#include <QApplication>
#include <QCursor>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include <utility>

namespace zelmora {

static std::string HelpFile;
static TCursor CurrentCursor = crDefault;
static std::function<void(TCursor)> CursorObserver;
static std::function<void()> BeepObserver;

void SetApplicationTitle(std::string_view Title) {
  QCoreApplication::setApplicationName(
      QString::fromUtf8(Title.data(), static_cast<qsizetype>(Title.size())));
}

std::string ApplicationTitle() { return QCoreApplication::applicationName().toStdString(); }

void SetApplicationHelpFile(std::string_view File) { HelpFile = File; }

std::string ApplicationHelpFile() { return HelpFile; }

void SetScreenCursor(TCursor Cursor) {
  if (Cursor == CurrentCursor)
    return;
  CurrentCursor = Cursor;
  if (Cursor == crHourGlass)
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  else
    QApplication::restoreOverrideCursor();
  if (CursorObserver)
    CursorObserver(Cursor);
}

TCursor ScreenCursor() { return CurrentCursor; }

void SetScreenCursorObserver(std::function<void(TCursor)> Observer) {
  CursorObserver = std::move(Observer);
}

void MessageBeep(uint32_t /*Type*/) {
  QApplication::beep();
  if (BeepObserver)
    BeepObserver();
}

void SetBeepObserver(std::function<void()> Observer) { BeepObserver = std::move(Observer); }

QTranslator *LoadToolkitTranslation(std::string_view Language) {
  auto *Translator = new QTranslator(QCoreApplication::instance());
  const QString Name = QStringLiteral("qtbase_") +
                       QString::fromUtf8(Language.data(), static_cast<qsizetype>(Language.size()));
  if (!Translator->load(Name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete Translator;
    return nullptr;
  }
  QCoreApplication::installTranslator(Translator);
  return Translator;
}

void ShowException(QWidget *Window, const std::exception &Error) {
  auto *Box = new QMessageBox(QMessageBox::Critical, QCoreApplication::applicationName(),
                              QString::fromLocal8Bit(Error.what()), QMessageBox::Ok, Window);
  Box->setAttribute(Qt::WA_DeleteOnClose);
  Box->open();
}

} // namespace zelmora
