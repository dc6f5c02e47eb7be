/*
 * Keeps one TPageHistory per tab in a vector indexed by tab number, and turns the menu items,
 * toolbar buttons and the mouse's side buttons into two signals, BackRequested and
 * ForwardRequested, that the window answers. BuildCommands must run before ShowCommandsOf, which
 * uses the four command pointers it sets and which start null. RemoveTab keeps the vector in step
 * with the tabs as one closes, so tab n always finds its own places.
 */
#include "page_histories.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "command_builders.h"
#include "icons.h"

namespace versana {

TPageHistories::TPageHistories(std::size_t tabs, QObject* parent)
    : QObject(parent), histories_(tabs) {
  setObjectName("PageHistories");
}

void TPageHistories::BuildCommands(QMenu* menu, QAction* menuBefore, QToolBar* toolbar,
                                   QWidget* buttonBefore) {
  // Each item is inserted just before menuBefore, so the menu reads back, forward, the separator,
  // then menuBefore; the toolbar gets the same order before buttonBefore.
  backMenu_ = AddMenuItem(menu, "HistoryBackMenu", Qt::ALT | Qt::Key_Left, nullptr, menuBefore);
  forwardMenu_ =
      AddMenuItem(menu, "HistoryForwardMenu", Qt::ALT | Qt::Key_Right, nullptr, menuBefore);
  menu->insertSeparator(menuBefore);
  connect(backMenu_, &QAction::triggered, this, &TPageHistories::BackRequested);
  connect(forwardMenu_, &QAction::triggered, this, &TPageHistories::ForwardRequested);
  backButton_ = AddToolButton(toolbar, "HistoryBackButton", CommandIcon(pxHistoryBack), nullptr,
                              buttonBefore);
  forwardButton_ = AddToolButton(toolbar, "HistoryForwardButton", CommandIcon(pxHistoryForward),
                                 nullptr, buttonBefore);
  // The separator goes before the toolbar action that holds buttonBefore, which puts it after both
  // history buttons.
  toolbar->insertSeparator(ToolbarActionOf(toolbar, buttonBefore));
  for (QAction* action : {backMenu_, forwardMenu_}) action->setEnabled(false);
  for (QToolButton* button : {backButton_, forwardButton_}) button->setEnabled(false);
  connect(backButton_, &QToolButton::clicked, this, &TPageHistories::BackRequested);
  connect(forwardButton_, &QToolButton::clicked, this, &TPageHistories::ForwardRequested);
}

// at() throws std::out_of_range for a tab outside the vector instead of reading past its end.
TPageHistory& TPageHistories::Of(int tab) { return histories_.at(static_cast<std::size_t>(tab)); }

const TPageHistory& TPageHistories::Of(int tab) const {
  return histories_.at(static_cast<std::size_t>(tab));
}

// Example: count 4, index 1: rotating [1, 4) moves histories 2 and 3 down to 1 and 2 and puts the
// closed tab's history at 3, which is then cleared. Histories at count and beyond are not touched,
// and a count larger than the vector would take the iterators past its end, so nothing is done
// then.
void TPageHistories::RemoveTab(int index, int count) {
  if (index < 0 || index >= count || static_cast<std::size_t>(count) > histories_.size()) return;
  std::rotate(histories_.begin() + index, histories_.begin() + index + 1,
              histories_.begin() + count);
  histories_[static_cast<std::size_t>(count - 1)].Clear();
}

void TPageHistories::ShowCommandsOf(int tab) {
  const TPageHistory& history = Of(tab);
  // The menu item and the button of each direction always get the same state.
  backMenu_->setEnabled(history.CanGoBack());
  forwardMenu_->setEnabled(history.CanGoForward());
  backButton_->setEnabled(history.CanGoBack());
  forwardButton_->setEnabled(history.CanGoForward());
}

bool TPageHistories::MouseButton(const QWidget* window, QObject* watched,
                                 const QMouseEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  // Objects that are not widgets, and widgets of other windows, get false so the press goes on to
  // its usual handling.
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
