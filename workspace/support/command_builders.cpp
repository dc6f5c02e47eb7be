/*
 * Builds menu items and flat toolbar buttons, naming each by its object name. AddToolButton turns
 * the widget `before` into its bar entry through ToolbarActionOf, then hands the work to
 * AddToolButtonBefore.
 */
#include "command_builders.h"

namespace versana {

QAction* AddMenuItem(QMenu* menu, const char* name, const QKeySequence& key, const char* caption,
                     QAction* before) {
  // With no caption, the name itself is shown as the text.
  auto* action = new QAction(QString::fromUtf8(caption != nullptr ? caption : name), menu);
  action->setObjectName(name);
  if (!key.isEmpty()) action->setShortcut(key);
  // The window's shortcuts must work in every control of it, not only in
  // the menu's own.
  action->setShortcutContext(Qt::WindowShortcut);
  // With a null `before`, insertAction puts the item last.
  menu->insertAction(before, action);
  return action;
}

QToolButton* AddToolButton(QToolBar* bar, const char* name, const QIcon& icon, const char* hint,
                           QWidget* before) {
  // A `before` that is not on the bar has no entry, so the button goes last.
  QToolButton* button =
      AddToolButtonBefore(bar, name, icon, before != nullptr ? ToolbarActionOf(bar, before) : nullptr);
  if (hint != nullptr) button->setToolTip(QString::fromUtf8(hint));
  return button;
}

QToolButton* AddToolButtonBefore(QToolBar* bar, const char* name, const QIcon& icon,
                                 QAction* entry) {
  auto* button = new QToolButton(bar);
  button->setObjectName(name);
  button->setIcon(icon);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  // A null entry appends; the bar makes its own entry for the button.
  bar->insertWidget(entry, button);
  return button;
}

QAction* ToolbarActionOf(QToolBar* bar, QWidget* widget) {
  for (QAction* action : bar->actions())
    if (bar->widgetForAction(action) == widget) return action;
  return nullptr;
}

}  // namespace versana
