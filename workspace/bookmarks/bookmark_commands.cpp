// The window's side of the bookmarks: the place Ctrl+D keeps, and opening a
// bookmark as a jump like any other.
#include <QMenuBar>

#include "bookmarks_menu.h"
#include "jump_recorder.h"
#include "main_form.h"
#include "message_box.h"
#include "qt1251.h"
#include "shown_path.h"

namespace versana {

void TMainForm::BuildBookmarksMenu() {
  bookmarks_ = new TBookmarksMenu(this, *this);
  menuBar()->insertMenu(HelpMenu->menuAction(), bookmarks_->Menu());
  connect(bookmarks_, &TBookmarksMenu::OpenRequested, this, &TMainForm::OpenBookmark);
}

bool TMainForm::BookmarksWait() const { return Busy; }

bool TMainForm::PlaceToBookmark(TBookmark& place) const {
  const TBiblePage& page = *Pages[CurrentPage];
  if ((page.Mode != pmPassage && page.Mode != pmCrossRefs) || page.Book < 1 ||
      page.Book > Bible.BookQty)
    return false;
  place = TBookmark();
  place.Name = MemoPages->tabText(CurrentPage).toStdString();
  place.ModuleFile = Bible.ModuleFile;
  place.Book = page.Book;
  place.Chapter = page.Chapter;
  // The verses this page shows: the module's last passage read may be
  // another tab's. A cross-reference page keeps its whole chapter.
  if (page.Mode == pmPassage && page.FromVerse >= 1) {
    place.FromVerse = std::min(page.FromVerse, kWholeChapter);
    place.ToVerse = std::clamp(page.ToVerse, place.FromVerse, kWholeChapter);
  }
  return true;
}

void TMainForm::OpenBookmark(const TBookmark& bookmark) {
  if (Busy) return;
  const std::string& path = bookmark.ModuleFile;
  // Tried on a module of its own first: a module gone, or one without the
  // place, leaves the page as it was.
  TBible trial;
  const bool otherModule = path != Bible.ModuleFile || !Bible.IsLoaded;
  if (otherModule && !TryOpenModule(trial, path).Loaded) {
    ShowFormattedMessage("BookmarkModuleMissing", ShownPath(path));
    return;
  }
  if (!HoldsBookmarkPlace(otherModule ? trial : Bible, bookmark)) {
    ShowFormattedMessage("BookmarkPlaceMissing", FromQt(ShownBookmarkName(bookmark.Name)));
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

}  // namespace versana
