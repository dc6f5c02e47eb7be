// Bookmarks: Ctrl+D keeps the current place under a name; the Bookmarks
// menu opens, renames and deletes them. The file is read anew at every use
// and written whole, atomically, after every change.
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenuBar>

#include "Message.h"
#include "jump_recorder.h"
#include "message_box.h"
#include "qt1251.h"
#include "settings_store.h"
#include "shown_path.h"

namespace versana {
namespace {

QString Text(const std::string& key) { return ToQt(Message(key)); }

// A menu entry shows the name as it is, shortened when long: "&" doubled.
QString EntryText(std::size_t index, const std::string& name) {
  QString shown = ShownBookmarkName(name);
  shown.replace('&', QStringLiteral("&&"));
  return index < 9 ? QStringLiteral("&%1 %2").arg(index + 1).arg(shown) : shown;
}

// The name in the interface's code page, for a message.
std::string NameInMessage(const std::string& name) { return FromQt(ShownBookmarkName(name)); }

// True when `bible` holds the chapter and first verse of `bookmark`; read
// without moving the module's recorded place.
bool HoldsPlace(const TBible& bible, const TBookmark& bookmark) {
  TBookText book;
  if (!bible.ReadBookText(bookmark.Book, book)) return false;
  std::string text;
  int toVerse = bookmark.ToVerse;
  int versesRead = 0;
  return bible.CutPassage(book, false, bookmark.Chapter, bookmark.FromVerse, toVerse, text,
                          versesRead) == PassageStatus::Read;
}

}  // namespace

QString TMainForm::BookmarksFile() const {
  const std::unique_ptr<TSettingsStore> store =
      SettingsFile.isEmpty() ? std::make_unique<TSettingsStore>()
                             : std::make_unique<TSettingsStore>(SettingsFile);
  return QFileInfo(store->FileName()).absolutePath() + QStringLiteral("/bookmarks.txt");
}

bool TMainForm::LoadBookmarks() {
  if (Bookmarks.Load(BookmarksFile())) return true;
  ShowFormattedMessage("CannotReadBookmarks", FromQt(BookmarksFile()));
  return false;
}

bool TMainForm::SaveBookmarks() {
  if (Bookmarks.Save(BookmarksFile())) return true;
  ShowFormattedMessage("CannotSaveBookmarks", FromQt(BookmarksFile()));
  return false;
}

void TMainForm::AddBookmarkClick() {
  if (Busy) return;
  const TBiblePage& page = Page();
  if ((page.Mode != pmPassage && page.Mode != pmCrossRefs) || page.Book < 1 ||
      page.Book > Bible.BookQty) {
    ShowMessageKey("BookmarkNeedsPassage");
    return;
  }
  TBookmark bookmark;
  bookmark.ModuleFile = Bible.ModuleFile;
  bookmark.Book = page.Book;
  bookmark.Chapter = page.Chapter;
  // The verses this page shows: the module's last passage read may be
  // another tab's. A cross-reference page keeps its whole chapter.
  if (page.Mode == pmPassage && page.FromVerse >= 1) {
    bookmark.FromVerse = std::min(page.FromVerse, kWholeChapter);
    bookmark.ToVerse = std::clamp(page.ToVerse, bookmark.FromVerse, kWholeChapter);
  }
  const QString shown = MemoPages->tabText(CurrentPage);
  bool accepted = false;
  const QString name = QInputDialog::getText(this, Text("ApplicationTitle"),
                                             Text("BookmarkName"), QLineEdit::Normal, shown,
                                             &accepted);
  if (!accepted) return;
  bookmark.Name = (CleanBookmarkName(name.toStdString()).empty() ? shown : name).toStdString();
  if (!LoadBookmarks()) return;
  Bookmarks.Add(bookmark);
  SaveBookmarks();
}

// The bookmark the reader picks from the list, by its place in the list:
// two bookmarks may bear one name. False when cancelled or there is none.
bool TMainForm::ChooseBookmark(const std::string& key, std::size_t& index) {
  if (!LoadBookmarks()) return false;
  if (Bookmarks.Items().empty()) {
    ShowMessageKey("NoBookmarks");
    return false;
  }
  QStringList names;
  for (const TBookmark& bookmark : Bookmarks.Items()) names << ShownBookmarkName(bookmark.Name);
  QInputDialog dialog(this);
  dialog.setObjectName("BookmarkChooser");
  dialog.setWindowTitle(Text("ApplicationTitle"));
  dialog.setLabelText(Text(key));
  dialog.setComboBoxItems(names);
  dialog.setComboBoxEditable(false);
  if (dialog.exec() != QDialog::Accepted) return false;
  const auto* list = dialog.findChild<QComboBox*>();
  const int at = list != nullptr ? list->currentIndex() : -1;
  if (at < 0 || static_cast<std::size_t>(at) >= Bookmarks.Items().size()) return false;
  index = static_cast<std::size_t>(at);
  return true;
}

void TMainForm::RenameBookmarkClick() {
  if (Busy) return;
  std::size_t index = 0;
  if (!ChooseBookmark("BookmarkToRename", index)) return;
  bool accepted = false;
  const std::string& old = Bookmarks.Items()[index].Name;
  const QString name = QInputDialog::getText(
      this, Text("ApplicationTitle"), Text("BookmarkName"), QLineEdit::Normal,
      QString::fromUtf8(old.data(), static_cast<qsizetype>(old.size())), &accepted);
  if (!accepted || CleanBookmarkName(name.toStdString()).empty()) return;
  Bookmarks.Rename(index, name.toStdString());
  SaveBookmarks();
}

void TMainForm::DeleteBookmarkClick() {
  if (Busy) return;
  std::size_t index = 0;
  if (!ChooseBookmark("BookmarkToDelete", index)) return;
  Bookmarks.Remove(index);
  SaveBookmarks();
}

void TMainForm::OpenBookmark(std::size_t index) {
  if (Busy || index >= Bookmarks.Items().size()) return;
  const TBookmark bookmark = Bookmarks.Items()[index];
  const std::string& path = bookmark.ModuleFile;
  // Tried on a module of its own first: a module gone, or one without the
  // place, leaves the page as it was.
  TBible trial;
  const bool otherModule = path != Bible.ModuleFile || !Bible.IsLoaded;
  if (otherModule && !TryOpenModule(trial, path).Loaded) {
    ShowFormattedMessage("BookmarkModuleMissing", ShownPath(path));
    return;
  }
  if (!HoldsPlace(otherModule ? trial : Bible, bookmark)) {
    ShowFormattedMessage("BookmarkPlaceMissing", NameInMessage(bookmark.Name));
    return;
  }
  const TJumpRecorder jump(*this);
  if (otherModule) {
    OpenModule(path);
    Page().ModuleFile = Bible.ModuleFile;
  }
  SetHourglass(true);
  ShowPassage(bookmark.Book, bookmark.Chapter, bookmark.FromVerse, bookmark.ToVerse);
  SetHourglass(false);
  MainMemo->setFocus();
}

void TMainForm::BookmarksMenuShow() {
  // The entries follow the three commands and the separator. They are
  // reused, never deleted here: the menu may still hold on to them.
  Bookmarks.Load(BookmarksFile());
  const std::size_t count = Bookmarks.Items().size();
  while (BookmarkEntries.size() < count) {
    const std::size_t i = BookmarkEntries.size();
    QAction* entry = BookmarksMenu->addAction(QString());
    entry->setObjectName(QStringLiteral("BookmarkEntry%1").arg(i + 1));
    connect(entry, &QAction::triggered, this, [this, i] { OpenBookmark(i); });
    BookmarkEntries.push_back(entry);
  }
  for (std::size_t i = 0; i < BookmarkEntries.size(); ++i) {
    QAction* entry = BookmarkEntries[i];
    entry->setVisible(i < count);
    if (i < count) entry->setText(EntryText(i, Bookmarks.Items()[i].Name));
  }
}

void TMainForm::BuildBookmarksMenu() {
  BookmarksMenu = new QMenu(QStringLiteral("BookmarksMenu"), menuBar());
  BookmarksMenu->setObjectName("BookmarksMenu");
  menuBar()->insertMenu(HelpMenu->menuAction(), BookmarksMenu);
  const auto item = [this](const char* name, void (TMainForm::*handler)()) {
    auto* action = new QAction(QString::fromUtf8(name), BookmarksMenu);
    action->setObjectName(name);
    action->setShortcutContext(Qt::WindowShortcut);
    BookmarksMenu->addAction(action);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  AddBookmarkMenu = item("AddBookmarkMenu", &TMainForm::AddBookmarkClick);
  AddBookmarkMenu->setShortcut(Qt::CTRL | Qt::Key_D);
  RenameBookmarkMenu = item("RenameBookmarkMenu", &TMainForm::RenameBookmarkClick);
  DeleteBookmarkMenu = item("DeleteBookmarkMenu", &TMainForm::DeleteBookmarkClick);
  BookmarksMenu->addSeparator();
  connect(BookmarksMenu, &QMenu::aboutToShow, this, &TMainForm::BookmarksMenuShow);
}

}  // namespace versana
