// The places each tab has read, and the commands that walk them: back and
// forward in the Action menu (Alt+Left, Alt+Right), two toolbar buttons
// and the mouse's back and forward buttons. The window answers the
// requests: only it knows the page shown and how to show another.
#pragma once

#include <QObject>
#include <cstddef>
#include <vector>

#include "page_history.h"

class QAction;
class QMenu;
class QMouseEvent;
class QToolBar;
class QToolButton;
class QWidget;

namespace versana {

class TPageHistories : public QObject {
  Q_OBJECT

 public:
  // One empty history for each of `tabs` tabs.
  TPageHistories(std::size_t tabs, QObject* parent);

  // Puts back and forward into `menu` before `menuBefore`, and their
  // buttons onto `toolbar` before the button `buttonBefore`, each followed
  // by a separator; both disabled until a place is recorded.
  void BuildCommands(QMenu* menu, QAction* menuBefore, QToolBar* toolbar, QWidget* buttonBefore);

  // The history of tab `tab`; requires 0 <= tab < the number of tabs.
  TPageHistory& Of(int tab);
  const TPageHistory& Of(int tab) const;

  // Tab `index` of the `count` open was closed: the histories after it move
  // down one, in step with the pages, and the freed last one is emptied.
  // Nothing happens for an index outside the open tabs.
  void RemoveTab(int index, int count);

  // Back and forward enabled as tab `tab` has places to go to.
  void ShowCommandsOf(int tab);

  // Jumps made while another is being made belong to it: only the
  // outermost is recorded. EnterJump is true for the outermost; each
  // EnterJump is matched by one LeaveJump.
  bool EnterJump() { return jumpDepth_++ == 0; }
  void LeaveJump() { --jumpDepth_; }

  // A press of the mouse's back or forward button on a widget of `window`
  // asks to go back or forward; true when the press was used so.
  bool MouseButton(const QWidget* window, QObject* watched, const QMouseEvent* event);

 signals:
  void BackRequested();
  void ForwardRequested();

 private:
  std::vector<TPageHistory> histories_;
  int jumpDepth_ = 0;
  QAction* backMenu_ = nullptr;
  QAction* forwardMenu_ = nullptr;
  QToolButton* backButton_ = nullptr;
  QToolButton* forwardButton_ = nullptr;
};

}  // namespace versana
