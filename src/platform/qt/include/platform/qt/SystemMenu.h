// The items a window appends to its system menu. The window manager's menu is not ours on
// Linux, so the items live in the window's context menu (right click, the Menu key,
// Shift+F10) and reach the window's command handler with their ids.
#ifndef ZELMORA_PLATFORM_QT_SYSTEMMENU_H
#define ZELMORA_PLATFORM_QT_SYSTEMMENU_H

#include <QList>
#include <QObject>
#include <QPoint>

#include <cstdint>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace zelmora {

/// Flags of TSystemMenu::Append.
inline constexpr uint32_t MF_STRING = 0x0000;    ///< A text item.
inline constexpr uint32_t MF_SEPARATOR = 0x0800; ///< A separator line; id and text unused.

/// The appended system-menu items of one window, owned by that window.
class TSystemMenu : public QObject {
  Q_OBJECT

public:
  /// Receives the id of the item chosen.
  using TCommandHandler = std::function<void(uint32_t)>;

  /// Watches \p Window and every widget inside it at this moment for the context-menu
  /// gestures; \p OnCommand receives the chosen ids.
  TSystemMenu(QWidget *Window, TCommandHandler OnCommand);

  /// Appends a separator (MF_SEPARATOR) or a text item whose choice sends \p Id.
  void Append(uint32_t Flags, uint32_t Id, const QString &Text);
  /// The appended items in order, separators included.
  [[nodiscard]] const QList<QAction *> &Items() const { return FItems; }
  /// Adds \p Action, a command of the window itself rather than a system command, to the
  /// context menu after the appended items (not owned: the window keeps it).
  void AddWindowAction(QAction *Action);
  [[nodiscard]] const QList<QAction *> &WindowActions() const { return FWindowActions; }
  /// Opens the context menu of \p Target at \p GlobalPos without blocking: an edit's own
  /// commands, then the appended items, then the window's own after a separator. The menu deletes
  /// itself when it closes.
  QMenu *Popup(QWidget *Target, const QPoint &GlobalPos);

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  QWidget *FWindow;
  TCommandHandler FOnCommand;
  QList<QAction *> FItems;
  QList<QAction *> FWindowActions;
};

} // namespace zelmora

#endif
