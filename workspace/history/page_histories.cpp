#include "page_histories.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "icons.h"

namespace versana {
namespace {

QAction* ToolbarActionOf(QToolBar* bar, QWidget* widget) {
  for (QAction* action : bar->actions())
    if (bar->widgetForAction(action) == widget) return action;
  return nullptr;
}

QAction* HistoryMenuItem(QMenu* menu, const char* name, const QKeySequence& key) {
  auto* action = new QAction(QString::fromUtf8(name), menu);
  action->setObjectName(name);
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  action->setEnabled(false);
  return action;
}

QToolButton* HistoryButton(QToolBar* bar, const char* name, const QIcon& icon,
                           QWidget* before) {
  auto* button = new QToolButton(bar);
  button->setObjectName(name);
  button->setIcon(icon);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setEnabled(false);
  bar->insertWidget(ToolbarActionOf(bar, before), button);
  return button;
}

}  // namespace

TPageHistories::TPageHistories(std::size_t tabs, QObject* parent)
    : QObject(parent), histories_(tabs) {
  setObjectName("PageHistories");
}

void TPageHistories::BuildCommands(QMenu* menu, QAction* menuBefore, QToolBar* toolbar,
                                   QWidget* buttonBefore) {
  backMenu_ = HistoryMenuItem(menu, "HistoryBackMenu", Qt::ALT | Qt::Key_Left);
  forwardMenu_ = HistoryMenuItem(menu, "HistoryForwardMenu", Qt::ALT | Qt::Key_Right);
  menu->insertActions(menuBefore, {backMenu_, forwardMenu_});
  menu->insertSeparator(menuBefore);
  connect(backMenu_, &QAction::triggered, this, &TPageHistories::BackRequested);
  connect(forwardMenu_, &QAction::triggered, this, &TPageHistories::ForwardRequested);
  backButton_ = HistoryButton(toolbar, "HistoryBackButton", CommandIcon(pxHistoryBack),
                              buttonBefore);
  forwardButton_ = HistoryButton(toolbar, "HistoryForwardButton",
                                 CommandIcon(pxHistoryForward), buttonBefore);
  toolbar->insertSeparator(ToolbarActionOf(toolbar, buttonBefore));
  connect(backButton_, &QToolButton::clicked, this, &TPageHistories::BackRequested);
  connect(forwardButton_, &QToolButton::clicked, this, &TPageHistories::ForwardRequested);
}

TPageHistory& TPageHistories::Of(int tab) { return histories_.at(static_cast<std::size_t>(tab)); }

const TPageHistory& TPageHistories::Of(int tab) const {
  return histories_.at(static_cast<std::size_t>(tab));
}

void TPageHistories::RemoveTab(int index, int count) {
  if (index < 0 || index >= count || static_cast<std::size_t>(count) > histories_.size()) return;
  std::rotate(histories_.begin() + index, histories_.begin() + index + 1,
              histories_.begin() + count);
  histories_[static_cast<std::size_t>(count - 1)].Clear();
}

void TPageHistories::ShowCommandsOf(int tab) {
  const TPageHistory& history = Of(tab);
  backMenu_->setEnabled(history.CanGoBack());
  forwardMenu_->setEnabled(history.CanGoForward());
  backButton_->setEnabled(history.CanGoBack());
  forwardButton_->setEnabled(history.CanGoForward());
}

bool TPageHistories::MouseButton(const QWidget* window, QObject* watched,
                                 const QMouseEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != window) return false;
  if (event->button() == Qt::BackButton) {
    emit BackRequested();
    return true;
  }
  if (event->button() == Qt::ForwardButton) {
    emit ForwardRequested();
    return true;
  }
  return false;
}

}  // namespace versana
