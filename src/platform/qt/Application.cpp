// Application services on Qt.
#include "platform/qt/Application.h"

#include <QApplication>
#include <QCursor>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

namespace zelmora {

// Thin wrappers over Qt's application-wide services, from the title and cursor to toolkit
// translations and error boxes. CurrentCursor holds the cursor last asked for, because Qt stacks
// override cursors and each push needs its own restore. The error box takes its caption from the
// application name set here.
static TCursor CurrentCursor = crDefault;

void SetApplicationTitle(std::string_view Title) {
  QCoreApplication::setApplicationName(
      QString::fromUtf8(Title.data(), static_cast<qsizetype>(Title.size())));
}

void SetScreenCursor(TCursor Cursor) {
  // Asking for crHourGlass twice pushes one override, so a single crDefault brings the normal
  // cursor back.
  if (Cursor == CurrentCursor)
    return;
  CurrentCursor = Cursor;
  if (Cursor == crHourGlass)
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  else
    QApplication::restoreOverrideCursor();
}

void MessageBeep(uint32_t /*Type*/) { QApplication::beep(); }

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
  // open() returns at once, so the box outlives this call and has to delete itself on closing.
  Box->setAttribute(Qt::WA_DeleteOnClose);
  Box->open();
}

} // namespace zelmora
