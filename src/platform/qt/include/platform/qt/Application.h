// The application object's services on Qt: title, screen cursor, beep, the toolkit's texts in
// the dialog's language, and the last-resort report of an exception that reached the event loop.
#ifndef ZELMORA_PLATFORM_QT_APPLICATION_H
#define ZELMORA_PLATFORM_QT_APPLICATION_H

#include <cstdint>
#include <exception>
#include <string_view>

class QTranslator;
class QWidget;

namespace zelmora {

/// Screen cursor shapes, with the classic codes.
enum TCursor : int16_t { crDefault = 0, crHourGlass = -11 };

/// Sets the application's title (the Qt application name; window captions keep their own text).
void SetApplicationTitle(std::string_view Title);

/// Shows \p Cursor over every window of the application: the hourglass as an override
/// cursor, crDefault takes it back. Setting the shape in force changes nothing.
void SetScreenCursor(TCursor Cursor);

/// The default system beep; \p Type is accepted for the classic signature and ignored.
void MessageBeep(uint32_t Type);

/// Gives the toolkit's own texts (an edit's context menu, standard buttons) in \p Language,
/// such as "ru", from the toolkit's installed translations. The translator, owned by the
/// application, or null when there is none for the language.
QTranslator *LoadToolkitTranslation(std::string_view Language);

/// Tells the user about \p Error in a message box over \p Window without blocking: the
/// platform's handling of an exception that a handler let pass.
void ShowException(QWidget *Window, const std::exception &Error);

} // namespace zelmora

#endif
