/*
 * Builds the Bookmarks menu as a QObject that is a child of the window. It reaches the window only
 * through TBookmarksHost: BookmarksWait holds back each command while the window is busy, and
 * PlaceToBookmark fills in the current place. Each command reloads the file from File(), changes
 * the list and saves it at once. MenuShow reloads the file on every opening and shows one entry
 * per bookmark. Choosing an entry emits OpenRequested with a copy of that bookmark; the window
 * connects to that signal and places the menu in its bar.
 */
#include "bookmarks_menu.h"

#include <QAction>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>

#include "command_builders.h"
#include "Message.h"
#include "bible.h"
#include "message_box.h"
#include "qt1251.h"

namespace versana {
namespace {

QString Text(const std::string& key) { return ToQt(Message(key)); }

// A menu entry shows the name as it is, shortened when long: "&" doubled.
QString EntryText(std::size_t index, const std::string& name) {
  QString shown = ShownBookmarkName(name);
  shown.replace('&', QStringLiteral("&&"));
  return index < 9 ? QStringLiteral("&%1 %2").arg(index + 1).arg(shown) : shown;
}

}  // namespace

bool HoldsBookmarkPlace(const TBible& bible, const TBookmark& bookmark) {
  TBookText book;
  // Only the book's text is read, and CutPassage gets a copy of ToVerse, so the bookmark itself is
  // left untouched. Only the status Read counts as holding the place.
  if (!bible.ReadBookText(bookmark.Book, book)) return false;
  std::string text;
  int toVerse = bookmark.ToVerse;
  int versesRead = 0;
  return bible.CutPassage(book, false, bookmark.Chapter, bookmark.FromVerse, toVerse, text,
                          versesRead) == PassageStatus::Read;
}

TBookmarksMenu::TBookmarksMenu(QWidget* window, TBookmarksHost& host)
    : QObject(window), window_(window), host_(host) {
  setObjectName("BookmarksComponent");
  // The menu is parented to the window; the caller inserts it into the menu bar.
  menu_ = new QMenu(QStringLiteral("BookmarksMenu"), window);
  menu_->setObjectName("BookmarksMenu");
  const auto item = [this](const char* name, const QKeySequence& key,
                           void (TBookmarksMenu::*handler)()) {
    // Each command's action is connected to one of the three handlers; only Add gets a shortcut,
    // Ctrl+D.
    connect(AddMenuItem(menu_, name, key), &QAction::triggered, this, handler);
  };
  item("AddBookmarkMenu", Qt::CTRL | Qt::Key_D, &TBookmarksMenu::AddClick);
  item("RenameBookmarkMenu", {}, &TBookmarksMenu::RenameClick);
  item("DeleteBookmarkMenu", {}, &TBookmarksMenu::DeleteClick);
  menu_->addSeparator();
  // Every opening rebuilds the entries from the file.
  connect(menu_, &QMenu::aboutToShow, this, &TBookmarksMenu::MenuShow);
}

QString TBookmarksMenu::File() const { return folder_ + QStringLiteral("/bookmarks.txt"); }

bool TBookmarksMenu::Load() {
  if (bookmarks_.Load(File())) return true;
  ShowFormattedMessage("CannotReadBookmarks", FromQt(File()));
  return false;
}

bool TBookmarksMenu::Save() {
  if (bookmarks_.Save(File())) return true;
  ShowFormattedMessage("CannotSaveBookmarks", FromQt(File()));
  return false;
}

void TBookmarksMenu::AddClick() {
  if (host_.BookmarksWait()) return;
  TBookmark bookmark;
  // The host refuses pages that show no passage, and the reader is told why.
  if (!host_.PlaceToBookmark(bookmark)) {
    ShowMessageKey("BookmarkNeedsPassage");
    return;
  }
  // The host has put the tab caption in Name, and it is offered as the default.
  const QString shown = QString::fromStdString(bookmark.Name);
  bool accepted = false;
  const QString name = QInputDialog::getText(window_, Text("ApplicationTitle"),
                                             Text("BookmarkName"), QLineEdit::Normal, shown,
                                             &accepted);
  if (!accepted) return;
  // An empty or blank answer keeps the offered name.
  bookmark.Name = (CleanBookmarkName(name.toStdString()).empty() ? shown : name).toStdString();
  // The file is read just before adding, so changes made to it since the last read are kept.
  if (!Load()) return;
  bookmarks_.Add(bookmark);
  Save();
}

// The pick is made by position and not by text, so two bookmarks named alike stay apart. With
// "John 3" at 2 and 5, picking the second gives 5.
bool TBookmarksMenu::Choose(const std::string& key, std::size_t& index) {
  if (!Load()) return false;
  if (bookmarks_.Items().empty()) {
    ShowMessageKey("NoBookmarks");
    return false;
  }
  QStringList names;
  for (const TBookmark& bookmark : bookmarks_.Items()) names << ShownBookmarkName(bookmark.Name);
  QInputDialog dialog(window_);
  dialog.setObjectName("BookmarkChooser");
  dialog.setWindowTitle(Text("ApplicationTitle"));
  dialog.setLabelText(Text(key));
  dialog.setComboBoxItems(names);
  dialog.setComboBoxEditable(false);
  if (dialog.exec() != QDialog::Accepted) return false;
  // The dialog's combo box gives that position; without one the pick fails.
  const auto* list = dialog.findChild<QComboBox*>();
  const int at = list != nullptr ? list->currentIndex() : -1;
  // Both a position of -1 and one beyond the list count as no pick.
  if (at < 0 || static_cast<std::size_t>(at) >= bookmarks_.Items().size()) return false;
  index = static_cast<std::size_t>(at);
  return true;
}

void TBookmarksMenu::RenameClick() {
  if (host_.BookmarksWait()) return;
  std::size_t index = 0;
  if (!Choose("BookmarkToRename", index)) return;
  bool accepted = false;
  // The old name is decoded from UTF-8 to fill in the field.
  const std::string& old = bookmarks_.Items()[index].Name;
  const QString name = QInputDialog::getText(
      window_, Text("ApplicationTitle"), Text("BookmarkName"), QLineEdit::Normal,
      QString::fromUtf8(old.data(), static_cast<qsizetype>(old.size())), &accepted);
  // A name that cleans to nothing leaves the bookmark as it was.
  if (!accepted || CleanBookmarkName(name.toStdString()).empty()) return;
  bookmarks_.Rename(index, name.toStdString());
  Save();
}

void TBookmarksMenu::DeleteClick() {
  if (host_.BookmarksWait()) return;
  std::size_t index = 0;
  if (!Choose("BookmarkToDelete", index)) return;
  bookmarks_.Remove(index);
  Save();
}

void TBookmarksMenu::MenuShow() {
  // The entries follow the three commands and the separator. They are
  // reused, never deleted here: the menu may still hold on to them.
  bookmarks_.Load(File());
  const std::size_t count = bookmarks_.Items().size();
  while (entries_.size() < count) {
    const std::size_t i = entries_.size();
    QAction* entry = menu_->addAction(QString());
    entry->setObjectName(QStringLiteral("BookmarkEntry%1").arg(i + 1));
    // Each entry captures its position `i`, and the list is checked when it fires, because it may
    // be shorter by then.
    connect(entry, &QAction::triggered, this, [this, i] {
      // The list as the menu showed it: a copy, as the window may read the
      // file again before it is done.
      if (i < bookmarks_.Items().size()) emit OpenRequested(TBookmark(bookmarks_.Items()[i]));
    });
    entries_.push_back(entry);
  }
  // Entries beyond the count are hidden, not removed. If five entries were made earlier and there
  // are now three bookmarks, entries 3 and 4 are hidden.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    QAction* entry = entries_[i];
    entry->setVisible(i < count);
    if (i < count) entry->setText(EntryText(i, bookmarks_.Items()[i].Name));
  }
}

}  // namespace versana
