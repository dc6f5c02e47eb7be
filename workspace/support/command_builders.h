// The window's menu items and toolbar buttons, made one way: each with its
// object name (which the language files translate by), the designed look,
// and keys that work wherever the focus is in the window.
#pragma once

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace versana {

// A new item of `menu`, owned by it, named `name`, with the text `caption`
// (null: the name, a placeholder the language file replaces) and the key
// `key` (empty: none). Put before `before`, or last when that is null.
QAction* AddMenuItem(QMenu* menu, const char* name, const QKeySequence& key = {},
                     const char* caption = nullptr, QAction* before = nullptr);

// A new flat button of `bar` named `name`, showing `icon`, with the tool
// tip `hint` (null: none), that never takes the focus from the text. Put
// before the bar's entry of `before`, or last when that is null.
QToolButton* AddToolButton(QToolBar* bar, const char* name, const QIcon& icon,
                           const char* hint = nullptr, QWidget* before = nullptr);

// The same, put before the entry `entry` of `bar` (a button or a
// separator), or last when that is null.
QToolButton* AddToolButtonBefore(QToolBar* bar, const char* name, const QIcon& icon,
                                 QAction* entry);

// The entry of `bar` that holds `widget`; null when it holds none.
QAction* ToolbarActionOf(QToolBar* bar, QWidget* widget);

}  // namespace versana
