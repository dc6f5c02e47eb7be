// The everyday commands readers expect beside the designed ones: the usual
// desktop keys, full screen, copying the selection.
#include <QClipboard>
#include <QGuiApplication>

#include "copy_text.h"
#include "main_form.h"

namespace versana {
namespace {

// A second key for a designed command; the designed key stays the one the
// menu shows.
void AddShortcut(QAction* action, const QKeySequence& key) {
  QList<QKeySequence> keys = action->shortcuts();
  keys.append(key);
  action->setShortcuts(keys);
}

QAction* NewMenuItem(QMenu* menu, const char* name, const QKeySequence& key) {
  auto* action = new QAction(QString::fromUtf8(name), menu);
  action->setObjectName(name);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  menu->addAction(action);
  return action;
}

}  // namespace

void TMainForm::BuildReadingCommands() {
  ExitMenu->setShortcut(Qt::CTRL | Qt::Key_Q);
  AddShortcut(NewPageMenu, Qt::CTRL | Qt::Key_T);
  AddShortcut(ClosePageMenu, Qt::CTRL | Qt::Key_W);
  AddShortcut(SearchMenu, Qt::CTRL | Qt::Key_F);

  PageMenu->addSeparator();
  FullScreenMenu = NewMenuItem(PageMenu, "FullScreenMenu", Qt::Key_F11);
  FullScreenMenu->setCheckable(true);
  connect(FullScreenMenu, &QAction::triggered, this, &TMainForm::FullScreenMenuClick);
}

void TMainForm::FullScreenMenuClick() {
  setWindowState(windowState() ^ Qt::WindowFullScreen);
  FullScreenMenu->setChecked(windowState() & Qt::WindowFullScreen);
}

void TMainForm::CopySelection() {
  if (MainMemo->SelLength() > 0)
    QGuiApplication::clipboard()->setText(ClipboardText(MainMemo->SelText()));
}

void TMainForm::FocusAddressLine() {
  AddressEdit->setFocus();
  AddressEdit->selectAll();
}

}  // namespace versana
