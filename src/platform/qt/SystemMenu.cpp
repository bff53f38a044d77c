// The system-menu items in the context menu.
#include "platform/qt/SystemMenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

#include <utility>

namespace zelmora {

TSystemMenu::TSystemMenu(QWidget *Window, TCommandHandler OnCommand)
    : QObject(Window), FWindow(Window), FOnCommand(std::move(OnCommand)) {
  Window->installEventFilter(this);
  // The search is recursive but covers only widgets that exist now, so construct this after the
  // window's children; a later one gets no filter of its own.
  for (QWidget *Child : Window->findChildren<QWidget *>())
    Child->installEventFilter(this);
}

// With MF_SEPARATOR set, Id and Text are ignored. The actions belong to this object, not to a
// menu, so each popup can show them again.
void TSystemMenu::Append(uint32_t Flags, uint32_t Id, const QString &Text) {
  auto *Item = new QAction(this);
  if (Flags & MF_SEPARATOR) {
    Item->setSeparator(true);
  } else {
    Item->setText(Text);
    connect(Item, &QAction::triggered, this, [this, Id] {
      if (FOnCommand)
        FOnCommand(Id);
    });
  }
  FItems.append(Item);
}

void TSystemMenu::AddWindowAction(QAction *Action) { FWindowActions.append(Action); }

// The standard menu's paste calls the edit's paste slot, which no event filter sees; as the paste
// key it reaches whoever filters the edit's pastes (the formula edit cleans them).
static void RoutePasteThroughKey(QMenu *Menu, QLineEdit *Edit) {
  // Disconnecting succeeds only where such a connection existed, which picks out the paste action
  // without relying on its text or position.
  for (QAction *Action : Menu->actions())
    if (QObject::disconnect(Action, &QAction::triggered, Edit, &QLineEdit::paste) ||
        QObject::disconnect(Action, SIGNAL(triggered()), Edit, SLOT(paste())))
      QObject::connect(Action, &QAction::triggered, Edit, [Edit] {
        const QList<QKeySequence> Keys = QKeySequence::keyBindings(QKeySequence::Paste);
        if (Keys.isEmpty())
          return Edit->paste();
        // Only the first key of the first binding is sent. sendEvent delivers before it returns,
        // so the event can live on the stack.
        const QKeyCombination Paste = Keys.front()[0];
        QKeyEvent Key(QEvent::KeyPress, Paste.key(), Paste.keyboardModifiers());
        QCoreApplication::sendEvent(Edit, &Key);
      });
}

QMenu *TSystemMenu::Popup(QWidget *Target, const QPoint &GlobalPos) {
  QMenu *Menu = nullptr;
  if (auto *Edit = qobject_cast<QLineEdit *>(Target)) {
    Menu = Edit->createStandardContextMenu();
    RoutePasteThroughKey(Menu, Edit);
  } else {
    Menu = new QMenu(Target);
  }
  Menu->setObjectName(QStringLiteral("SystemMenu"));
  // The menu deletes itself on closing, so a caller must not keep the returned pointer beyond
  // that; the added actions survive, as addActions takes no ownership.
  Menu->setAttribute(Qt::WA_DeleteOnClose);
  Menu->addActions(FItems);
  if (!FWindowActions.isEmpty()) {
    Menu->addSeparator();
    Menu->addActions(FWindowActions);
  }
  Menu->popup(GlobalPos);
  return Menu;
}

bool TSystemMenu::eventFilter(QObject *Watched, QEvent *Event) {
  auto *Target = qobject_cast<QWidget *>(Watched);
  // A dialog owned by the window is also found as its child, but is its own window(), so its
  // events pass through untouched.
  if (!Target || Target->window() != FWindow)
    return false;
  if (Event->type() == QEvent::ContextMenu) {
    Popup(Target, static_cast<QContextMenuEvent *>(Event)->globalPos());
    // Returning true stops the event here, or an edit would open its own standard menu as well.
    return true;
  }
  if (Event->type() == QEvent::KeyPress) {
    const auto *Key = static_cast<QKeyEvent *>(Event);
    // Shift must be the only modifier, so Ctrl+Shift+F10 passes on.
    const bool ShiftF10 = Key->key() == Qt::Key_F10 && Key->modifiers() == Qt::ShiftModifier;
    if (ShiftF10 || Key->key() == Qt::Key_Menu) {
      // With no mouse position to use, the menu opens at the widget's bottom left corner: (0, 20)
      // for a height of 20, mapped to the screen.
      Popup(Target, Target->mapToGlobal(QPoint(0, Target->height())));
      return true;
    }
  }
  return false;
}

} // namespace zelmora
