// Bookmarks: Ctrl+D keeps the current place under a name; the Bookmarks
// menu opens, renames and deletes them. The file is read anew at every use
// and written whole, atomically, after every change.
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenuBar>

#include "Message.h"
#include "jump_recorder.h"
#include "message_box.h"
#include "qt1251.h"
#include "settings_store.h"

namespace versana {
namespace {

QString Text(const std::string& key) { return ToQt(Message(key)); }

// A menu entry shows the name as it is: "&" doubled.
QString EntryText(std::size_t index, const QString& name) {
  // Qt reads a single "&" as a mnemonic marker, so each one is doubled to show it literally. The
  // first nine entries also get an accelerator digit: index 0 with name "A & B" gives "&1 A && B",
  // shown as "1 A & B" with 1 underlined, while index 9 gets no prefix.
  QString shown = name;
  shown.replace('&', QStringLiteral("&&"));
  return index < 9 ? QStringLiteral("&%1 %2").arg(index + 1).arg(shown) : shown;
}

}  // namespace

QString TMainForm::BookmarksFile() const {
  // The file sits in the settings file's folder: the store is built from SettingsFile when one is
  // set, else with its default, and only the folder of its FileName is kept.
  const std::unique_ptr<TSettingsStore> store =
      SettingsFile.isEmpty() ? std::make_unique<TSettingsStore>()
                             : std::make_unique<TSettingsStore>(SettingsFile);
  return QFileInfo(store->FileName()).absolutePath() + QStringLiteral("/bookmarks.txt");
}

bool TMainForm::LoadBookmarks() {
  // Load empties the list before reading, so after a false return the list is empty; the message
  // names the path that failed.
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
  // Busy blocks every bookmark command while the window is working.
  if (Busy) return;
  const TBiblePage& page = Page();
  // Only passage and cross-reference pages whose book lies in 1..BookQty of the open module can be
  // kept.
  if ((page.Mode != pmPassage && page.Mode != pmCrossRefs) || page.Book < 1 ||
      page.Book > Bible.BookQty) {
    ShowMessageKey("BookmarkNeedsPassage");
    return;
  }
  TBookmark bookmark;
  bookmark.ModuleFile = QFile::decodeName(QByteArray::fromStdString(Bible.ModuleFile));
  bookmark.Book = page.Book;
  bookmark.Chapter = page.Chapter;
  // The verses shown, when the module's last passage read is this page's.
  if (page.Mode == pmPassage && Bible.CurBook == page.Book && Bible.CurChapter == page.Chapter &&
      Bible.CurFromVerse >= 1) {
    bookmark.FromVerse = Bible.CurFromVerse;
    // ToVerse never ends before FromVerse: a recorded 5..3 is kept as 5..5. Without this branch
    // the bookmark keeps the struct's 1..1000 range.
    bookmark.ToVerse = std::max(Bible.CurFromVerse, Bible.CurToVerse);
  }
  // The tab caption is offered as the default name.
  const QString shown = MemoPages->tabText(CurrentPage);
  bool accepted = false;
  const QString name = QInputDialog::getText(this, Text("ApplicationTitle"),
                                             Text("BookmarkName"), QLineEdit::Normal, shown,
                                             &accepted);
  if (!accepted) return;
  // A name that cleans to nothing falls back to the caption; the raw text is stored and Add cleans
  // it.
  bookmark.Name = CleanBookmarkName(name).isEmpty() ? shown : name;
  // The file is read again just before adding, so changes made to it since the last read are
  // written back with the new bookmark.
  if (!LoadBookmarks()) return;
  Bookmarks.Add(bookmark);
  SaveBookmarks();
}

// The bookmark the reader picks from the list; false when cancelled or
// there is none.
bool TMainForm::ChooseBookmark(const std::string& key, std::size_t& index) {
  // The index returned is a position in Items, valid only until the next Load.
  if (!LoadBookmarks()) return false;
  if (Bookmarks.Items().empty()) {
    ShowMessageKey("NoBookmarks");
    return false;
  }
  QStringList names;
  for (const TBookmark& bookmark : Bookmarks.Items()) names << bookmark.Name;
  bool accepted = false;
  const QString chosen =
      QInputDialog::getItem(this, Text("ApplicationTitle"), Text(key), names, 0, false, &accepted);
  // The chosen text is mapped back to a position by its first match in `names`.
  const qsizetype at = names.indexOf(chosen);
  if (!accepted || at < 0) return false;
  index = static_cast<std::size_t>(at);
  return true;
}

void TMainForm::RenameBookmarkClick() {
  if (Busy) return;
  std::size_t index = 0;
  if (!ChooseBookmark("BookmarkToRename", index)) return;
  bool accepted = false;
  const QString name = QInputDialog::getText(this, Text("ApplicationTitle"),
                                             Text("BookmarkName"), QLineEdit::Normal,
                                             Bookmarks.Items()[index].Name, &accepted);
  if (!accepted || CleanBookmarkName(name).isEmpty()) return;
  Bookmarks.Rename(index, name);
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
  // The index comes from a menu entry, so it is checked against the list as it stands now.
  if (Busy || index >= Bookmarks.Items().size()) return;
  const TBookmark bookmark = Bookmarks.Items()[index];
  // The stored name is turned into file-system bytes so it can be compared with Bible.ModuleFile.
  const std::string path = QFile::encodeName(bookmark.ModuleFile).toStdString();
  if (path != Bible.ModuleFile) {
    // Tried on a module of its own first: a module gone leaves the page as
    // it was.
    TBible trial;
    try {
      trial.Open(path);
    } catch (const std::exception&) {
      // A thrown open counts the same as a module that did not load.
      trial.IsLoaded = false;
    }
    if (!trial.IsLoaded) {
      ShowFormattedMessage("BookmarkModuleMissing", path);
      return;
    }
  }
  // The recorder is made before the module or passage changes and lives until the function
  // returns.
  const TJumpRecorder jump(*this);
  if (path != Bible.ModuleFile) {
    OpenModule(path);
    Page().ModuleFile = Bible.ModuleFile;
  }
  SetHourglass(true);
  ShowPassage(bookmark.Book, bookmark.Chapter, bookmark.FromVerse, bookmark.ToVerse);
  SetHourglass(false);
  MainMemo->setFocus();
}

void TMainForm::BookmarksMenuShow() {
  // Entries after the three commands and the separator.
  const QList<QAction*> actions = BookmarksMenu->actions();
  // Positions 0 to 3 are the three commands and the separator; every entry after them is rebuilt
  // on each opening.
  for (qsizetype i = 4; i < actions.size(); ++i) delete actions[i];
  // The result is not checked: a file that cannot be read gives an empty list with no message.
  Bookmarks.Load(BookmarksFile());
  for (std::size_t i = 0; i < Bookmarks.Items().size(); ++i) {
    QAction* entry = BookmarksMenu->addAction(EntryText(i, Bookmarks.Items()[i].Name));
    // Each entry captures its position `i`, which OpenBookmark checks against the list when it is
    // triggered.
    connect(entry, &QAction::triggered, this, [this, i] { OpenBookmark(i); });
  }
}

void TMainForm::BuildBookmarksMenu() {
  BookmarksMenu = new QMenu(QStringLiteral("BookmarksMenu"), menuBar());
  BookmarksMenu->setObjectName("BookmarksMenu");
  // The menu is placed just before the Help menu.
  menuBar()->insertMenu(HelpMenu->menuAction(), BookmarksMenu);
  const auto item = [this](const char* name, void (TMainForm::*handler)()) {
    auto* action = new QAction(QString::fromUtf8(name), BookmarksMenu);
    action->setObjectName(name);
    // WindowShortcut lets Ctrl+D work anywhere in the window, not only while the menu is open.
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
