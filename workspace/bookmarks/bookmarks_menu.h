// The Bookmarks menu: Ctrl+D keeps the current tab's place under a name; the
// menu lists the bookmarks and opens, renames and deletes them. The file is
// read anew at every use and written whole, atomically, after every change.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <string>
#include <vector>

#include "bookmarks.h"

class QAction;
class QMenu;
class QWidget;

namespace versana {

class TBible;

// What the bookmarks menu asks of the window it serves.
class TBookmarksHost {
 public:
  // True while a command runs (a search lets events run meanwhile): the
  // bookmark commands then do nothing.
  virtual bool BookmarksWait() const = 0;
  // The passage the current tab shows, as a bookmark named by the tab's
  // caption; false when the tab shows no passage a bookmark can keep.
  virtual bool PlaceToBookmark(TBookmark& place) const = 0;

 protected:
  ~TBookmarksHost() = default;
};

class TBookmarksMenu : public QObject {
  Q_OBJECT

 public:
  // Builds the menu (objectName "BookmarksMenu") with its three commands;
  // the window puts it in its menu bar. `window` is the dialogs' parent and
  // the component's; `host` outlives the component.
  TBookmarksMenu(QWidget* window, TBookmarksHost& host);

  QMenu* Menu() const { return menu_; }
  // The folder bookmarks.txt is kept in (the settings store's), without a
  // trailing separator; given once the window knows its store.
  void SetFolder(const QString& folder) { folder_ = folder; }
  QString File() const;

  // The commands of the menu, as its items run them.
  void AddClick();
  void RenameClick();
  void DeleteClick();
  // Lists the bookmarks as they are in the file, as when the menu opens.
  void MenuShow();

 signals:
  // An entry of the menu was chosen; the window decides whether it can go.
  void OpenRequested(const TBookmark& bookmark);

 private:
  // False, said to the reader, when the file cannot be read or written.
  bool Load();
  bool Save();
  // The bookmark the reader picks from the list, by its place in the list:
  // two bookmarks may bear one name. False when cancelled or there is none.
  bool Choose(const std::string& key, std::size_t& index);

  QWidget* window_;
  TBookmarksHost& host_;
  QString folder_;
  TBookmarks bookmarks_;
  QMenu* menu_;
  // The menu's entries for the bookmarks, made once and reused (hidden when
  // not needed): an action the menu owns is never deleted while it may be
  // in use.
  std::vector<QAction*> entries_;
};

// True when `bible` holds the chapter and first verse of `bookmark`; read
// without moving the module's recorded place.
bool HoldsBookmarkPlace(const TBible& bible, const TBookmark& bookmark);

}  // namespace versana
