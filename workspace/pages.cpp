// Reading pages: up to 20 tabs, each keeping its module, place, text, caret,
// search and mode while another page is shown.
#include <QSignalBlocker>

#include "Message.h"
#include "main_form.h"
#include "message_box.h"
#include "qt1251.h"
#include "splitter_bar.h"
#include "tabcontrol.h"
#include "text_literals.h"

namespace versana {

// The text is converted by Cp1251 on the first call only, and that same string is returned every
// time for both the memo and the new page's stored Text.
const std::string& NewPageNotice() {
  static const std::string notice = Cp1251(
      "\r\n"
      "    Новое окно открыто.\r\n"
      "    Сюда можно загрузить другой отрывок.");
  return notice;
}

namespace {

// The picture a tab shows for a page mode.
int ModeImage(std::uint8_t mode) {
  switch (mode) {
    case pmPassage:
      return imPassage;
    case pmSearchResults:
      return imSearch;
    case pmCrossRefs:
      return imCrossRef;
    case pmTextFile:
      return imHelp;
    default:
      // Other modes give -1, and ShowPageContent then leaves the tab's picture as it was.
      return -1;
  }
}

}  // namespace

// Copies the memo's caret, text and result list into the current page so that ShowPageContent can
// restore them later. Callers run it before CurrentPage changes.
void TMainForm::SaveCurrentPage() {
  TBiblePage& page = Page();
  page.CaretColumn = MainMemo->GetCaretColumn();
  page.CaretLine = MainMemo->GetCaretLine();
  page.ResultLines.clear();
  for (int i = 0; i < ResultsListBox->count(); ++i) {
    const QListWidgetItem* item = ResultsListBox->item(i);
    // Each result keeps its text and the code stored under UserRole.
    page.ResultLines.push_back({FromQt(item->text()), item->data(Qt::UserRole).toInt()});
  }
  page.Text = MainMemo->Text();
  page.ModuleFile = Bible.ModuleFile;
}

// Sets the current page's mode and shows only the panels that mode uses. applyFont is passed as
// true by the tab switch and tab close, which reopen the page's module first.
void TMainForm::ShowPageContent(std::uint8_t mode, bool applyFont) {
  TBiblePage& page = Page();
  page.Mode = mode;
  const int image = ModeImage(mode);
  if (image >= 0) SetTabImage(MemoPages, CurrentPage, image);
  MainMemo->SetText(page.Text);
  if (applyFont) {
    QFont font = MainMemo->font();
    if (page.UseDesiredFont) {
      font.setFamily(ToQt(Bible.DesiredFontName));
      // The & 0xFF keeps the charset within a byte's range.
      MainMemo->FontCharset = Bible.DesiredFontCharset & 0xFF;
    } else {
      font.setFamily(ToQt(MemoFontName));
      MainMemo->FontCharset = MemoFontCharset;
    }
    MainMemo->setFont(font);
    MainMemo->viewport()->update();
  }
  ResultsListBox->setVisible(mode == pmSearchResults);
  Splitter->setVisible(mode == pmCrossRefs);
  VersesTreeView->setVisible(mode == pmCrossRefs);
  const bool chapterSteps = mode == pmPassage || mode == pmCrossRefs;
  ChapterBackButton->setEnabled(chapterSteps);
  ChapterForwardButton->setEnabled(chapterSteps);
  // The caret goes to the start first; only passage and text-file pages restore their saved caret
  // below.
  MainMemo->SetCaretLine(0);
  MainMemo->SetCaretColumn(0);
  ApplyHighlightRules();
  UpdateHistoryCommands();
  switch (mode) {
    case pmPassage:
    case pmTextFile:
      MainMemo->SetCaretLine(page.CaretLine);
      MainMemo->SetCaretColumn(page.CaretColumn);
      MainMemo->setFocus();
      break;
    case pmSearchResults: {
      const QSignalBlocker blocker(ResultsListBox);
      ResultsListBox->setUpdatesEnabled(false);
      ResultsListBox->clear();
      for (const ResultLine& line : page.ResultLines) {
        auto* item = new QListWidgetItem(ToQt(line.Text), ResultsListBox);
        item->setData(Qt::UserRole, line.Code);
      }
      // LastResultIndex is checked against this page's result count before it selects a row.
      if (LastResultIndex >= 0 && LastResultIndex < ResultsListBox->count())
        ResultsListBox->setCurrentRow(LastResultIndex);
      ResultsListBox->setUpdatesEnabled(true);
      ResultsListBox->setFocus();
      break;
    }
    case pmCrossRefs:
      if (BuildCrossRefTree()) {
        MainMemo->setFocus();
        LastXRefIndex = -1;
        VersesTreeViewClick();
      } else {
        VersesTreeView->hide();
        Splitter->hide();
        // Without a cross-reference tree the page falls back to showing a passage; the recursive
        // call uses pmPassage and so cannot recurse again.
        ShowPageContent(pmPassage, false);
      }
      break;
    default:
      break;
  }
}

void TMainForm::SetPageCaption(const std::string& caption) {
  const std::string shortName = Bible.BibleShortName;
  // A blank short name leaves the caption as it is; otherwise the name is prefixed, so "ABC" and
  // "John 3" give "ABC John 3".
  const std::string text = Trim(shortName).empty() ? caption : shortName + " " + caption;
  MemoPages->setTabText(CurrentPage, ToQt(text));
  // The default tab captions are not addresses, so only a passage page's real caption reaches the
  // address line.
  if (caption != Message("DefaultTabPageCaption") &&
      caption != Message("DefaultNewTabPageCaption") && Page().Mode == pmPassage)
    AddressEdit->setText(ToQt(caption));
}

void TMainForm::AddWindowButtonClick() {
  if (Busy) return;
  Busy = true;
  if (MemoPages->count() >= kMaxPages) {
    ShowFormattedMessage("CannotCreateMoreWindows", std::to_string(kMaxPages));
    SetHourglass(false);
    Busy = false;
    return;
  }
  try {
    SaveCurrentPage();
    const bool useDesiredFont = Page().UseDesiredFont;
    const int book = Page().Book;
    const int chapter = Page().Chapter;
    int index;
    {
      // Signals are blocked so that MemoPagesChange does not run for the new tab; CurrentPage is
      // set by hand below instead.
      const QSignalBlocker blocker(MemoPages);
      index = MemoPages->addTab(ToQt(Message("DefaultNewTabPageCaption")));
      MemoPages->setCurrentIndex(index);
    }
    MainMemo->SetText(NewPageNotice());
    MainMemo->SetCaretLine(0);
    MainMemo->SetCaretColumn(0);
    // The new page takes the book, chapter and font choice read from the previous page before the
    // tab was added, and the module file currently open.
    TBiblePage& page = *Pages[index];
    page.ModuleFile = Bible.ModuleFile;
    page.Book = book;
    page.Chapter = chapter;
    page.UseDesiredFont = useDesiredFont;
    page.Text = NewPageNotice();
    CurrentPage = index;
    ShowPageContent(pmPassage, false);
  } catch (const std::exception&) {
    ShowMessageKey("CannotCreateWindow");
  }
  SetHourglass(false);
  Busy = false;
}

void TMainForm::DeleteWindowButtonClick() {
  if (Busy) return;
  Busy = true;
  if (MemoPages->count() <= 1) {
    ShowMessageKey("CannotDeleteLastWindow");
    SetHourglass(false);
    Busy = false;
    return;
  }
  try {
    const int v = MemoPages->currentIndex();
    const int n = MemoPages->count();
    // Pages after the closed one move down a slot, so page i still matches tab i after removeTab.
    // With n = 4 and v = 1, slots 2 and 3 copy into 1 and 2, and the freed slot 3 is emptied
    // below.
    for (int i = v; i <= n - 2; ++i) *Pages[i] = *Pages[i + 1];
    RemovePageHistory(v, n);
    TBiblePage& freed = *Pages[n - 1];
    freed.SearchWordCount = 0;
    freed.FoundVerses.clear();
    freed.ResultLines.clear();
    freed.Text.clear();
    {
      const QSignalBlocker blocker(MemoPages);
      MemoPages->removeTab(v);
      // Selects the tab that took the closed tab's index, or the new last tab when the last one
      // was closed.
      MemoPages->setCurrentIndex(v < MemoPages->count() ? v : MemoPages->count() - 1);
    }
    CurrentPage = MemoPages->currentIndex();
    // Each page may use its own module, so that module is reopened before the page's content
    // shows.
    OpenModule(Page().ModuleFile);
    ShowPageContent(Page().Mode, true);
  } catch (const std::exception&) {
    ShowMessageKey("CannotDeleteWindow");
  }
  SetHourglass(false);
  Busy = false;
}

void TMainForm::MemoPagesChange() {
  const int selected = MemoPages->currentIndex();
  // Returns when the selection is already the current page or no tab is selected.
  if (selected == CurrentPage || selected < 0) return;
  // While a search lets events run, its results belong to the page it
  // started in: the tab change is refused.
  if (Busy) {
    const QSignalBlocker blocker(MemoPages);
    MemoPages->setCurrentIndex(CurrentPage);
    return;
  }
  SaveCurrentPage();
  CurrentPage = selected;
  OpenModule(Page().ModuleFile);
  ShowPageContent(Page().Mode, true);
}

void TMainForm::SwitchToPage(int index) {
  if (index == CurrentPage || index < 0 || index >= MemoPages->count()) return;
  SaveCurrentPage();
  // The page being left records whether the open module has a desired font.
  Page().UseDesiredFont = !Bible.DesiredFontName.empty();
  {
    const QSignalBlocker blocker(MemoPages);
    MemoPages->setCurrentIndex(index);
  }
  CurrentPage = MemoPages->currentIndex();
  OpenModule(Page().ModuleFile);
  ShowPageContent(Page().Mode, true);
}

void TMainForm::NextWindow() {
  const int n = MemoPages->count();
  if (Busy || n <= 1) return;
  Busy = true;
  // Wraps round: from the last of 3 tabs, (2 + 1) % 3 gives 0.
  SwitchToPage((MemoPages->currentIndex() + 1) % n);
  SetHourglass(false);
  Busy = false;
}

void TMainForm::PreviousWindow() {
  const int n = MemoPages->count();
  if (Busy || n <= 1) return;
  Busy = true;
  // n is added before the modulo so that tab 0 of 3 gives (3 + 0 - 1) % 3 = 2 instead of a
  // negative index.
  SwitchToPage((n + MemoPages->currentIndex() - 1) % n);
  SetHourglass(false);
  Busy = false;
}

}  // namespace versana
