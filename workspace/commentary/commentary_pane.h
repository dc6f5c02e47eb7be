// TCommentaryPane: the chosen commentary's comments on the chapter being
// read, in a pane beside the text, the comment on the verse at the caret
// in view and marked. It owns the pane, its commentary, the "Commentary"
// command (menu item and toolbar button) and the menu that picks the
// commentary; whether a page shows the pane, and which commentary, is the
// page's own (TBiblePage::CommentaryShown, CommentaryFile), so it goes
// with the tab. The window tells it when a page is shown and answers it
// through TCommentaryHost.
#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "bible.h"
#include "commentary.h"
#include "commentary_host.h"
#include "commentary_text.h"

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QToolBar;
class QToolButton;
class QWidget;

namespace versana {

class TColorMemo;

// Where the pane is put in the window. `Text` (the main text, or what
// holds it) must sit in a box layout of its panel: a splitter takes its
// place there and holds it and the pane. The command goes into `Menu`
// before `MenuBefore`, its button into `Toolbar` right after `ButtonAfter`.
struct TCommentaryPanePlaces {
  QWidget* Text = nullptr;
  // The text whose caret the pane follows and whose font and colours it
  // takes.
  TColorMemo* MainMemo = nullptr;
  QMenu* Menu = nullptr;
  QAction* MenuBefore = nullptr;
  QToolBar* Toolbar = nullptr;
  QWidget* ButtonAfter = nullptr;
};

class TCommentaryPane : public QObject {
  Q_OBJECT

 public:
  // Builds the hidden pane, the command and its button; `window` (the
  // parent) holds the menus. `host` must outlive the pane.
  TCommentaryPane(TCommentaryHost& host, const TCommentaryPanePlaces& places, QWidget* window);
  ~TCommentaryPane() override;
  TCommentaryPane(const TCommentaryPane&) = delete;
  TCommentaryPane& operator=(const TCommentaryPane&) = delete;

  // The window has shown the current page anew (another tab, chapter,
  // passage or module): the pane shows or hides as the page wants and
  // follows it once the events at hand are done.
  void PageShown();
  // Opens the pane on the current page, or closes it.
  void Toggle();
  // Reads the shown chapter's comments again (the interface's language or
  // the commentary's files changed).
  void Reload();

  // The commentary a page takes when the pane is first opened on it: the
  // one chosen last (the settings keep it); empty: the first installed.
  const std::string& LastCommentary() const { return last_; }
  void SetLastCommentary(const std::string& file) { last_ = file; }

  // True when `widget` is the pane or inside it.
  bool Contains(const QWidget* widget) const;
  // Puts the selection of the pane's text on the clipboard as the text's
  // is put, without the markers around references. False (nothing done)
  // unless `focus` is the pane's text.
  bool CopySelection(const QWidget* focus) const;

 signals:
  // The reader asked for the command (menu, key or button).
  void ToggleAsked();
  // A reference in a comment was clicked: verses of the text's book.
  void ReferenceAsked(int book, int chapter, int fromVerse, int toVerse);
  // What the tabs keep changed (the pane's commentary).
  void Changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FollowSoon();
  void Follow();
  void FillMenu();
  void Pick(const std::string& file);
  // The commentary at `file` open; false when it cannot be read as one.
  bool Open(const std::string& file);
  void ShowNote(const std::string& text1251);
  void ShowChapter(const TCommentaryChapter& chapter);
  void MarkVerse(int verse);
  void OpenReference(const std::string& reference);
  void TakeLook();

  TCommentaryHost& host_;
  TColorMemo* mainMemo_;
  QSplitter* splitter_;
  QWidget* panel_;
  QToolButton* pick_;  // names the commentary, opens the menu of them
  QMenu* pickMenu_;
  TColorMemo* memo_;
  QAction* command_;
  QToolButton* button_;

  TBible commentary_;
  TKeptCommentaryBook book_;  // the commentary's book last read
  std::string last_;
  // What the pane shows: the text module, book, chapter and commentary
  // its comments were read for (empty: a note, or nothing yet).
  std::string shownKey_;
  std::vector<TComment> comments_;
  TCommentaryText shown_;
  int markedVerse_ = -1;
  // The splitter has given the pane a width (it keeps it while the pane is
  // closed, a width set by hand too).
  bool sized_ = false;
  bool followQueued_ = false;
  // The comments wait for the window's first paint: a start with the pane
  // open is seen as soon as one without it.
  bool textPainted_ = false;
};

}  // namespace versana
