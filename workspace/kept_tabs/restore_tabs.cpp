// The window's side of the tabs kept across restarts: the open tabs'
// kept forms, and the tabs of the last run brought back. A tab is shown
// again only when it is first opened, so a start with many tabs (and
// searches) stays quick.
#include <QTimer>

#include "Message.h"
#include "kept_tabs.h"
#include "main_form.h"
#include "message_box.h"
#include "parallel_view.h"
#include "shown_path.h"
#include "qt1251.h"
#include "tabcontrol.h"
#include "text_file.h"

namespace versana {

std::vector<std::string> TMainForm::TabsToKeep() {
  SaveCurrentPage();
  std::vector<std::string> kept;
  for (int i = 0; i < MemoPages->count() && i < kMaxPages; ++i)
    kept.push_back(KeptLineOf(*Pages[i], MemoPages->tabText(i).toStdString(), ProgramFolder));
  return kept;
}

bool TMainForm::RestoreKeptTabs() {
  const TKeptStart kept = keptTabs_->Take();
  const std::vector<TKeptTab>& tabs = kept.Tabs;
  const int current = kept.Current;
  if (tabs.empty()) return false;
  {
    const QSignalBlocker blocker(MemoPages);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
      const int index = static_cast<int>(i);
      if (index >= MemoPages->count()) MemoPages->addTab(QString());
      MemoPages->setTabText(index, QString::fromStdString(tabs[i].Caption));
      SetPendingPage(*Pages[i], tabs[i], kept.Lines[i]);
      SetTabImage(MemoPages, index, PageModeImage(Pages[i]->Mode));
    }
    MemoPages->setCurrentIndex(current);
  }
  CurrentPage = current;
  if (tabs[static_cast<std::size_t>(current)].What == TKeptTab::Results && !firstPaintDone_) {
    // A search waits for the window to be seen and for the rest of the
    // start-up: then it runs as any search does, its progress shown, Esc
    // at hand and its messages in the interface's language.
    AfterFirstPaint([this, current] {
      QTimer::singleShot(0, this, [this, current] {
        if (CurrentPage == current && !Page().PendingTab.empty() && !Busy) RestorePendingTab();
      });
    });
    return true;
  }
  RestorePendingTab();
  return true;
}

void TMainForm::ShowCurrentPage() {
  if (!Page().PendingTab.empty()) {
    RestorePendingTab();
    return;
  }
  OpenModule(Page().ModuleFile);
  ShowPageContent(Page().Mode, true);
}

void TMainForm::RestorePendingTab() {
  TBiblePage& page = Page();
  TKeptTab tab;
  const bool decoded = DecodeKeptTab(page.PendingTab, tab);
  page.PendingTab.clear();
  const auto showNotice = [&] {
    page.Mode = pmPassage;
    page.Text = NewPageNotice();
    page.Address.clear();
    ShowPageContent(pmPassage, false);
  };
  if (!decoded) {
    showNotice();
    return;
  }
  if (tab.What == TKeptTab::Text) {
    // Text pages are the program's own: no module of their own to open.
    std::vector<std::string> lines;
    if (!ReadLines(DefaultFileSystem(), tab.TextFile, lines)) {
      showNotice();
      return;
    }
    page.Text = JoinWithCrLf(lines);
    page.TextFile = tab.TextFile;
    page.Address.clear();
    ShowPageContent(pmTextFile, false);
    return;
  }
  if (tab.ModuleFile != Bible.ModuleFile || !Bible.IsLoaded) {
    const std::string before = Bible.ModuleFile;
    OpenModule(tab.ModuleFile);
    if (!Bible.IsLoaded && tab.What != TKeptTab::Empty) {
      // The tab's module is gone: it comes back as a new page of the module
      // open before, under the new page's caption, and says why.
      const std::string gone = tab.ModuleFile;
      ShowWhenLanguageApplied(
          [gone] { ShowFormattedMessage("KeptTabModuleMissing", ShownPath(gone)); });
      if (!before.empty() && before != gone) OpenModule(before);
      page.ModuleFile = Bible.ModuleFile;
      MemoPages->setTabText(CurrentPage, ToQt(Message("DefaultNewTabPageCaption")));
      showNotice();
      return;
    }
  }
  page.ModuleFile = Bible.ModuleFile;
  page.UseDesiredFont = tab.UseDesiredFont;
  if (!Bible.IsLoaded || tab.What == TKeptTab::Empty) {
    showNotice();
    return;
  }
  if (tab.What == TKeptTab::Notes) {
    page.NotesFilter = tab.Address;
    page.NotesKinds = tab.NotesKinds;
    page.Text.clear();
    page.Address.clear();
    ShowPageContent(pmNotes, false);
    return;
  }
  if (tab.What == TKeptTab::Topic) {
    page.Book = tab.Book;
    page.Chapter = tab.Chapter;
    page.Text.clear();
    // A topic gone from the file, or the file unreadable, was said.
    if (!ShowTopicPage(tab.TopicName)) showNotice();
    return;
  }
  if (tab.What == TKeptTab::Results) {
    TPageSearch search;
    search.Settings = tab.Search;
    search.Address = tab.Address;
    page.Book = tab.Book;
    page.Chapter = tab.Chapter;
    page.Text.clear();
    const bool wasBusy = Busy;
    SearchPage(std::move(search));
    Busy = wasBusy;
    // Nothing found any more (the module changed since): the tab becomes a
    // new page rather than an empty one.
    if (page.Mode != pmSearchResults) showNotice();
    return;
  }
  page.Text.clear();
  // The module beside the passage comes back with it; one gone is
  // reported and the passage shown alone.
  page.ParallelModuleFile = tab.ParallelModuleFile;
  ShowPassage(tab.Book, tab.Chapter, tab.FromVerse, tab.ToVerse);
  // A place the module no longer has was reported by ShowPassage.
  if (page.Text.empty()) {
    showNotice();
    return;
  }
  if (tab.What == TKeptTab::CrossRefs && page.Mode == pmPassage) {
    ShowPageContent(pmCrossRefs, false);
    return;
  }
  page.CaretLine = tab.CaretLine;
  page.CaretColumn = tab.CaretColumn;
  // The caret is kept as a display line of the text as it was shown. Before
  // the window is first shown the text has no width of its own: Qt leaves
  // its lines unwrapped, the spaced layout wraps them at a placeholder
  // width. The caret is put now for whatever asks before the show, and put
  // again at the show unless something has moved it since.
  const int index = CurrentPage;
  const auto placeCaret = [this, line = tab.CaretLine, column = tab.CaretColumn] {
    if (parallel_->Shown()) {
      parallel_->SetCaret(line, column);
    } else {
      MainMemo->SetCaretLine(line);
      MainMemo->SetCaretColumn(column);
    }
    return MainMemo->SelStart();
  };
  const int placedAt = placeCaret();
  AtFirstShow([this, index, placedAt, placeCaret] {
    if (CurrentPage == index && MainMemo->SelStart() == placedAt && MainMemo->SelLength() == 0)
      placeCaret();
  });
}

}  // namespace versana
