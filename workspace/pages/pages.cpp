// Reading pages: up to 20 tabs, each keeping its module, place, text, caret,
// search and mode while another page is shown.
#include <QSignalBlocker>
#include <algorithm>

#include "Message.h"
#include "busy_scope.h"
#include "commentary_pane.h"
#include "main_form.h"
#include "message_box.h"
#include "notes_layer.h"
#include "notes_page.h"
#include "page_histories.h"
#include "parallel_view.h"
#include "qt1251.h"
#include "splitter_bar.h"
#include "tabcontrol.h"
#include "text1251.h"

namespace versana {

std::string NewPageNotice() {
  const std::string indent = "\r\n    ";
  return indent + FormatMessageOrAsIs(Message("NewPageNotice"), indent);
}

int PageModeImage(std::uint8_t mode) {
  switch (mode) {
    case pmPassage:
      return imPassage;
    case pmSearchResults:
      return imSearch;
    case pmCrossRefs:
      return imCrossRef;
    case pmTextFile:
      return imHelp;
    case pmNotes:
      return imPassage;
    default:
      return -1;
  }
}

void TMainForm::SaveCurrentPage() {
  TBiblePage& page = Page();
  page.CaretColumn = MainMemo->GetCaretColumn();
  page.CaretLine = MainMemo->GetCaretLine();
  if (parallel_->Shown()) parallel_->Caret(page.CaretLine, page.CaretColumn);
  // The results list shows the page's own entries: nothing to copy back.
  page.Text = MainMemo->Text();
  page.ModuleFile = Bible.ModuleFile;
  KeepNotesPageFilter();
}

void TMainForm::ShowPageContent(std::uint8_t mode, bool applyFont) {
  TBiblePage& page = Page();
  page.Mode = mode;
  parallel_->PrepareText();
  const int image = PageModeImage(mode);
  if (image >= 0) SetTabImage(MemoPages, CurrentPage, image);
  if (applyFont) {
    QFont font = MainMemo->font();
    if (page.UseDesiredFont) {
      font.setFamily(ToQt(Bible.DesiredFontName));
      MainMemo->FontCharset = Bible.DesiredFontCharset & 0xFF;
    } else {
      font.setFamily(ToQt(MemoFontName));
      MainMemo->FontCharset = MemoFontCharset;
    }
    MainMemo->setFont(font);
    MainMemo->viewport()->update();
  }
  // Text files are the program's own, in 1251; the rest is module text.
  const CodePage codePage = ModuleTextPage();
  MainMemo->SetTextCodePage(mode == pmTextFile ? Cp1251Page() : codePage);
  ApplyPageLook();
  MainMemo->SetText(page.Text);
  ShowPageHeading();
  {
    // The list shows the entries of the current page, and only in mode 1.
    const QSignalBlocker blocker(ResultsListBox);
    ResultsListBox->ShowEntries(mode == pmSearchResults ? &page.ResultLines : nullptr, codePage);
  }
  ResultsListBox->setVisible(mode == pmSearchResults);
  ShowNotesPage(mode == pmNotes);
  // Enter in the address line acts on what the page shows.
  AddressEdit->setText(ToQt(page.Address, codePage));
  Splitter->setVisible(mode == pmCrossRefs);
  VersesTreeView->setVisible(mode == pmCrossRefs);
  const bool chapterSteps = mode == pmPassage || mode == pmCrossRefs;
  ChapterBackButton->setEnabled(chapterSteps);
  ChapterForwardButton->setEnabled(chapterSteps);
  MainMemo->SetCaretLine(0);
  MainMemo->SetCaretColumn(0);
  ApplyHighlightRules();
  parallel_->ShowText();
  notes_->ShowMarks();
  histories_->ShowCommandsOf(CurrentPage);
  switch (mode) {
    case pmPassage:
    case pmTextFile:
      if (mode == pmPassage && parallel_->Shown()) {
        parallel_->SetCaret(page.CaretLine, page.CaretColumn);
      } else {
        MainMemo->SetCaretLine(page.CaretLine);
        MainMemo->SetCaretColumn(page.CaretColumn);
      }
      MainMemo->setFocus();
      break;
    case pmSearchResults: {
      const QSignalBlocker blocker(ResultsListBox);
      // The entry the page shows is the one selected, also when the page
      // comes back from another tab or from the places read.
      if (page.ResultRow >= 0 && page.ResultRow < ResultsListBox->count())
        lastResultIndex_ = page.ResultRow;
      if (lastResultIndex_ >= 0 && lastResultIndex_ < ResultsListBox->count())
        ResultsListBox->setCurrentRow(lastResultIndex_);
      ResultsListBox->setFocus();
      break;
    }
    case pmCrossRefs:
      if (BuildCrossRefTree()) {
        MainMemo->setFocus();
        lastXRefIndex_ = -1;
        VersesTreeViewClick();
      } else {
        VersesTreeView->hide();
        Splitter->hide();
        ShowPageContent(pmPassage, false);
      }
      break;
    case pmNotes:
      notesPage_->Focus();
      break;
    default:
      break;
  }
  commentary_->PageShown();
}

void TMainForm::SetPageCaption(const std::string& caption) {
  const std::string shortName = Bible.BibleShortName;
  const std::string text = Trim(shortName).empty() ? caption : shortName + " " + caption;
  // A default caption is the program's text; a reference is the module's.
  const bool defaultCaption =
      caption == Message("DefaultTabPageCaption") || caption == Message("DefaultNewTabPageCaption");
  const CodePage codePage = ModuleTextPage();
  if (Trim(shortName).empty() || !defaultCaption)
    MemoPages->setTabText(CurrentPage, ToQt(text, defaultCaption ? Cp1251Page() : codePage));
  else
    MemoPages->setTabText(CurrentPage, ToQt(shortName + " ", codePage) + ToQt(caption));
  if (!defaultCaption && Page().Mode == pmPassage) AddressEdit->setText(ToQt(caption, codePage));
}

void TMainForm::AddWindowButtonClick() {
  if (Busy) return;
  const TBusyScope busy(*this, TBusyScope::ShowHourglass::Later);
  if (MemoPages->count() >= kMaxPages) {
    ShowFormattedMessage("CannotCreateMoreWindows", std::to_string(kMaxPages));
    return;
  }
  try {
    SaveCurrentPage();
    const bool useDesiredFont = Page().UseDesiredFont;
    const int book = Page().Book;
    const int chapter = Page().Chapter;
    int index;
    {
      const QSignalBlocker blocker(MemoPages);
      index = MemoPages->addTab(ToQt(Message("DefaultNewTabPageCaption")));
      MemoPages->setCurrentIndex(index);
    }
    MainMemo->SetText(NewPageNotice());
    MainMemo->SetCaretLine(0);
    MainMemo->SetCaretColumn(0);
    // The page may have served a tab closed earlier: nothing of that tab
    // (its search, its second module) comes into the new one.
    TBiblePage& page = *Pages[index];
    page = TBiblePage();
    page.ModuleFile = Bible.ModuleFile;
    page.Book = book;
    page.Chapter = chapter;
    page.UseDesiredFont = useDesiredFont;
    page.Text = NewPageNotice();
    CurrentPage = index;
    ShowPageContent(pmPassage, false);
    KeepSoon();
  } catch (const std::exception&) {
    ShowMessageKey("CannotCreateWindow");
  }
}

void TMainForm::DeleteWindowButtonClick() {
  if (Busy) return;
  const TBusyScope busy(*this, TBusyScope::ShowHourglass::Later);
  if (MemoPages->count() <= 1) {
    ShowMessageKey("CannotDeleteLastWindow");
    return;
  }
  try {
    const int v = MemoPages->currentIndex();
    const int n = MemoPages->count();
    RemoveTabState(v, n);
    {
      const QSignalBlocker blocker(MemoPages);
      MemoPages->removeTab(v);
      MemoPages->setCurrentIndex(v < MemoPages->count() ? v : MemoPages->count() - 1);
    }
    CurrentPage = MemoPages->currentIndex();
    ShowCurrentPage();
    KeepSoon();
  } catch (const std::exception&) {
    ShowMessageKey("CannotDeleteWindow");
  }
}

void TMainForm::RemoveTabState(int index, int count) {
  if (index < 0 || index >= count || count > kMaxPages) return;
  // The closed tab's page and history go to the end together, where the
  // freed slot starts afresh.
  std::rotate(Pages.begin() + index, Pages.begin() + index + 1, Pages.begin() + count);
  *Pages[static_cast<std::size_t>(count - 1)] = TBiblePage();
  histories_->RemoveTab(index, count);
}

void TMainForm::MemoPagesChange() {
  const int selected = MemoPages->currentIndex();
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
  ShowCurrentPage();
  KeepSoon();
}

void TMainForm::SwitchToPage(int index) {
  if (index == CurrentPage || index < 0 || index >= MemoPages->count()) return;
  SaveCurrentPage();
  Page().UseDesiredFont = !Bible.DesiredFontName.empty();
  {
    const QSignalBlocker blocker(MemoPages);
    MemoPages->setCurrentIndex(index);
  }
  CurrentPage = MemoPages->currentIndex();
  ShowCurrentPage();
  KeepSoon();
}

void TMainForm::NextWindow() {
  const int n = MemoPages->count();
  if (Busy || n <= 1) return;
  const TBusyScope busy(*this, TBusyScope::ShowHourglass::Later);
  SwitchToPage((MemoPages->currentIndex() + 1) % n);
}

void TMainForm::PreviousWindow() {
  const int n = MemoPages->count();
  if (Busy || n <= 1) return;
  const TBusyScope busy(*this, TBusyScope::ShowHourglass::Later);
  SwitchToPage((n + MemoPages->currentIndex() - 1) % n);
}

}  // namespace versana
