// The main window's side of searching: running a search over the chosen
// books, the results list and the colour rule of the found words.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLayout>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "Message.h"
#include "busy_scope.h"
#include "crossref.h"
#include "found_verses.h"
#include "jump_recorder.h"
#include "main_form.h"
#include "message_box.h"
#include "qt1251.h"
#include "search.h"
#include "string_procs.h"
#include "text1251.h"

namespace versana {
namespace {

// A chapter shown from the results list ends with at least this many empty
// lines, and with more when the view shows more lines, so that even its last
// verse can be scrolled to the top of the view.
constexpr int kChapterTailLines = 20;

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// The address line's form of a search: "?" and the words for a search with
// the default options, "??" and the words for one with the dialog's options.
std::string QuickSearchLine(const TSearchForm& request) {
  const bool defaults = !request.SelectedBooksOnly && !request.WholeWords &&
                        !request.PhraseSearch && !request.CaseSensitive &&
                        Trim(request.ExcludeText).empty();
  return (defaults ? "?" : "??") + Trim(request.SearchText);
}

// The end of a search as the reader chose to be told: `message` (a text
// of the language file with at most one "%d") in a box, or in the message
// strip for `stripMs` milliseconds. A text that cannot be filled shows the format
// error instead.
void TellSearchEnd(const std::string& message, int found, bool inBox, QLabel* strip,
                   int stripMs) {
  const std::string text = FormatMessageOrAsIs(message, found);
  if (inBox) {
    ShowMessageBox(text);
    return;
  }
  // Only this end's text goes: a later search may have the strip by then.
  static int told = 0;
  const int now = ++told;
  const QString shown = ToQt(text);
  strip->setText(shown);
  strip->show();
  QTimer::singleShot(stripMs, strip, [strip, now, shown] {
    if (now == told && strip->text() == shown) strip->hide();
  });
}

}  // namespace

void TMainForm::SearchButtonClick() {
  if (Busy || SearchForm == nullptr) return;
  const TJumpRecorder jump(*this);
  if (SearchForm->exec() != QDialog::Accepted) return;
  RunSearch();
  Busy = false;
}

void TMainForm::RunSearch() {
  if (SearchForm == nullptr) return;
  const TSearchForm& request = *SearchForm;
  if (request.NewPage) AddWindowButtonClick();

  // A search refused before it starts leaves the page exactly as it was:
  // its mode, caption, text and earlier results.
  const auto refuse = [this] {
    SetHourglass(false);
    Busy = false;
  };
  if (!Bible.IsLoaded) {
    ShowMessageKey("NoModuleOpen");
    refuse();
    return;
  }
  if (request.SelectedBooksOnly && request.SelectedBookCount() == 0) {
    ShowMessageKey("EmptySearchRegion");
    refuse();
    return;
  }
  std::vector<TSearchRecord> words;
  switch (PrepareSearchWords(Bible, request.SearchText, request.ExcludeText,
                             request.CaseSensitive, words)) {
    case SearchTermStatus::Ok:
      break;
    case SearchTermStatus::EmptyTerm:
      ShowMessageKey("EmptySearchTerm");
      refuse();
      return;
    case SearchTermStatus::TooManyWords:
      ShowFormattedMessage("TooManySearchWords", kMaxSearchWords);
      refuse();
      return;
  }

  TPageSearch search;
  search.Settings.Words = std::move(words);
  search.Settings.PhraseSearch = request.PhraseSearch;
  search.Settings.WholeWords = request.WholeWords;
  search.Settings.CaseSensitive = request.CaseSensitive;
  if (request.SelectedBooksOnly) {
    for (int book = 1; book <= std::min(Bible.BookQty, kMaxBooks); ++book) {
      if (request.BookSelected(book - 1)) search.Settings.Books.push_back(book);
    }
  }
  search.Caption = Trim(request.SearchText);
  search.Address = QuickSearchLine(request);
  SearchPage(std::move(search));
}

void TMainForm::SearchPage(TPageSearch search) {
  TBiblePage& page = Page();
  // The list is emptied for the new search anyway; refilling it first with
  // the last search's entries would only cost time.
  page.ResultLines.clear();
  page.FoundVerses.clear();
  page.Search.Words.clear();
  page.Topic.clear();
  const std::string addressBefore = page.Address;
  page.Address = search.Address;
  ShowPageContent(pmSearchResults, false);
  Busy = true;
  SetHourglass(true);
  page.Search = std::move(search.Settings);
  MainMemo->SetText(std::string());
  ApplyHighlightRules();
  foundCount_ = 0;
  MessagePanel->clear();
  MessagePanel->show();

  // The window repaints and takes Esc (which clears Searching) while the
  // engine scans; not at every chance, though: Esc and repaints still come
  // within a blink, and a fast search does not spend its time on them.
  auto lastPump = std::make_shared<QElapsedTimer>();
  Bible.ProcessEvents = [lastPump, interval = SearchEventIntervalMs] {
    if (lastPump->isValid() && lastPump->elapsed() < interval) return;
    QCoreApplication::processEvents();
    lastPump->start();
  };
  Bible.Searching = true;
  if (page.Search.Books.empty()) {
    for (int book = 1; book <= std::min(Bible.BookQty, kMaxBooks); ++book) SearchInBook(book);
  } else {
    for (const int book : page.Search.Books) {
      if (book <= std::min(Bible.BookQty, kMaxBooks)) SearchInBook(book);
    }
  }
  // Esc, or a book that could not be read, ends the search before its end.
  const bool stopped = !Bible.Searching;
  Bible.Searching = false;

  MessagePanel->hide();
  if (closed_) {
    // The window was closed while the search ran: the program is ending,
    // and no box may keep it waiting.
    SetHourglass(false);
    return;
  }
  if (foundCount_ == 0) {
    if (stopped)
      TellSearchEnd(Message("SearchStopped"), 0, SearchEndBox, MessagePanel,
                    SearchEndStripMs);
    else
      TellSearchEnd(Message("EmptySearchResults"), 0, SearchEndBox, MessagePanel,
                    SearchEndStripMs);
    MainMemo->ColorRules().Clear();
    page.Address = addressBefore;
    ShowPageContent(pmPassage, false);
  } else {
    // Without the box the tab keeps the count in sight.
    if (!search.Caption.empty()) {
      SetPageCaption(SearchEndBox ? search.Caption
                                  : search.Caption + " (" + std::to_string(foundCount_) + ")");
    }
    AddressEdit->setText(ToQt(page.Address, ModuleTextPage()));
    if (stopped)
      TellSearchEnd(Message("SearchStopped"), foundCount_, SearchEndBox, MessagePanel,
                    SearchEndStripMs);
    else
      TellSearchEnd(Message("SearchCompleted"), foundCount_, SearchEndBox, MessagePanel,
                    SearchEndStripMs);
    ResultsListBox->setFocus();
    lastResultIndex_ = 0;
    page.ResultRow = 0;
    {
      const QSignalBlocker blocker(ResultsListBox);
      ResultsListBox->setCurrentRow(0);
    }
    if (!page.FoundVerses.empty()) {
      int book = 0, chapter = 0, verse = 0;
      SplitVerseCode(page.FoundVerses.front(), book, chapter, verse);
      Bible.CurBook = book;
      Bible.CurChapter = chapter;
      Bible.CurFromVerse = verse;
      TFoundVerseReader reader(Bible);
      MainMemo->SetText(reader.ListingLine(page.FoundVerses.front(), CurrentReference));
    }
    MainMemo->Tag = 0;
  }
  SetHourglass(false);
}

void TMainForm::SearchInBook(int book) {
  if (!Bible.Searching) return;
  MessagePanel->setText(ToQt(FormatMessageOrAsIs(Message("SearchingInBook"), Bible.FullName[book])));
  TBiblePage& page = Page();
  const TSearchSettings& search = page.Search;
  foundCount_ += Bible.SearchBook(book, search.Words, search.WordCount(), search.PhraseSearch,
                                 search.WholeWords, search.CaseSensitive, page.FoundVerses);
  // The book's entries go in as one insertion: one at a time, each would
  // have the list lay itself out anew.
  if (page.ResultLines.size() >= page.FoundVerses.size()) return;
  page.ResultLines.reserve(page.FoundVerses.size());
  for (std::size_t i = page.ResultLines.size(); i < page.FoundVerses.size(); ++i)
    page.ResultLines.push_back({ResultEntryText(Bible, page.FoundVerses[i]), page.FoundVerses[i]});
  ResultsListBox->EntriesAppended();
}

void TMainForm::QuickSearch(const std::string& text) {
  if (Busy || SearchForm == nullptr) return;
  TSearchForm& request = *SearchForm;
  const std::string term = Trim(text);
  if (!term.empty() && term[0] == '?') {
    // "??word" in the address line: the options of the dialog's last use.
    request.SearchText = term.substr(1);
    request.ExcludeText.clear();
  } else {
    request.SearchText = term;
    request.ExcludeText.clear();
    request.SelectedBooksOnly = false;
    request.WholeWords = false;
    request.PhraseSearch = false;
    request.CaseSensitive = false;
    request.NewPage = false;
  }
  RunSearch();
  Busy = false;
}

void TMainForm::ApplyHighlightRules() {
  TDrawRules& rules = MainMemo->ColorRules();
  rules.BeginUpdate();
  TColorRule& rule = SetHighlightRule(rules, TextSelColor, !Page().Search.WholeWords);
  if (Page().Mode == pmSearchResults) {
    // Only wanted words: the "???" that stands for an empty exclusion is
    // never coloured.
    const TBiblePage& page = Page();
    for (const TSearchRecord& searched : page.Search.Words) {
      if (!searched.Wanted) continue;
      const CodePage& codePage = MainMemo->TextCodePage();
      const std::string word = codePage.Lower(searched.Word);
      rule.Keywords.push_back(codePage.CapitalizeFirst(word));
      rule.Keywords.push_back(word);
      // A Greek word typed with a final sigma was folded to sigma.
      const std::string final = codePage.FinalForm(word);
      if (final != word) {
        rule.Keywords.push_back(codePage.CapitalizeFirst(final));
        rule.Keywords.push_back(final);
      }
    }
  } else if (Page().Mode == pmCrossRefs) {
    rule.Keywords.push_back(Message("CrossReferences") + ":");
  }
  rules.EndUpdate();
  MainMemo->ClickAtOrigin();
}

void TMainForm::ShowAllSearchResultsMenuClick() {
  if (Busy || Page().Mode != pmSearchResults) return;
  const TJumpRecorder jump(*this);
  const TBusyScope busy(*this);
  ShowAllResults();
}

void TMainForm::ShowAllResults() {
  const TBiblePage& page = Page();
  MessagePanel->show();
  std::string text = FormatMessageOrAsIs(Message("NumberOfVersesFound") + "\r\n\r\n",
                                         static_cast<int>(page.FoundVerses.size()));
  MainMemo->SetText(text);
  MessagePanel->setText(ToQt(Message("PreparingResults")));
  QCoreApplication::processEvents();

  TFoundVerseReader reader(Bible);
  const std::size_t count =
      std::min(static_cast<std::size_t>(ResultsListBox->count()), page.FoundVerses.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += "\r\n";
    reader.AppendListingLine(page.FoundVerses[i], CurrentReference, text);
  }
  // The strip goes, and the window settles to its size, while the main text
  // still holds only its first lines: the long listing is then laid out
  // once, at its final width, instead of again when the strip leaves.
  // Nothing is painted in between, so what the user sees is the same.
  MessagePanel->hide();
  if (QLayout* layout = centralWidget()->layout()) layout->activate();
  MainMemo->SetText(std::move(text));
  MainMemo->SetCaretLine(0);
  MainMemo->SetCaretColumn(0);
  MainMemo->setFocus();
}

void TMainForm::ResultsListBoxClick() {
  if (Page().Mode != pmSearchResults || Busy) return;
  const TJumpRecorder jump(*this);
  const TBusyScope busy(*this);
  const std::vector<int> selected = ResultsListBox->SelectedRows();
  MainMemo->SetText(std::string());
  if (selected.size() == 1) {
    // Shown is the one selected entry, even when the focus frame was left
    // on an entry the reader has just deselected.
    if (ResultsListBox->currentRow() != selected.front()) {
      const QSignalBlocker blocker(ResultsListBox);
      ResultsListBox->SetCurrentRowOnly(selected.front());
    }
    Busy = false;
    ResultsListBoxDblClick();
    Busy = true;
  } else {
    if (!selected.empty()) Page().ResultRow = selected.front();
    TFoundVerseReader reader(Bible);
    std::string text;
    bool failed = false;
    try {
      for (std::size_t i = 0; i < selected.size(); ++i) {
        const VerseCode code = Page().FoundVerses.at(static_cast<std::size_t>(selected[i]));
        if (i > 0) text += "\r\n";
        reader.AppendListingLine(code, CurrentReference, text);
      }
    } catch (const std::exception&) {
      failed = true;
    }
    MainMemo->SetText(std::move(text));
    MainMemo->Tag = 0;
    MainMemo->SetCaretLine(0);
    MainMemo->SetCaretColumn(0);
    if (failed) ShowMessageKey("CannotShowVerses");
  }
}

void TMainForm::ResultsListBoxDblClick() {
  if (Busy || ResultsListBox->SeveralSelected()) return;
  const TJumpRecorder jump(*this);
  const int current = ResultsListBox->currentRow();
  if (current < 0) return;
  const TBusyScope busy(*this);
  if (current != lastResultIndex_) MainMemo->Tag = 1;
  lastResultIndex_ = current;
  Page().ResultRow = current;
  int book = 0, chapter = 0, verse = 0;
  SplitVerseCode(ResultsListBox->EntryCode(current), book, chapter, verse);
  std::string text;
  if (MainMemo->Tag == 1) {
    Bible.GetPassage(true, book, chapter, verse, verse, CurrentReference, text);
    MainMemo->SetText(Bible.FirstShortName[book] + std::to_string(chapter) + ":" + text);
    MainMemo->Tag = 0;
  } else {
    Bible.GetPassage(true, book, chapter, 1, kWholeChapter, CurrentReference, text);
    MainMemo->SetText(Bible.FullName[book] + ", " + std::to_string(chapter) + "\r\n" + text +
                      Repeat("\r\n", std::max(kChapterTailLines, MainMemo->VisibleLineCount())));
    MainMemo->Tag = 1;
    Page().Book = book;
    Page().Chapter = chapter;
    ScrollToVerse(verse);
  }
}

bool TMainForm::ResultsListBoxKeyPress(char32_t character) {
  if (character != U'\r' && character != U'\n') return false;
  ResultsListBoxDblClick();
  return true;
}

void TMainForm::ScrollToVerse(int verse) {
  const std::string key = std::to_string(verse);
  const int count = MainMemo->LineCount();
  int index = 0;
  while (index < count && MainMemo->LineText(index).compare(0, key.size(), key) != 0) ++index;
  MainMemo->SetCaretLine(0);
  MainMemo->SetCaretColumn(0);
  if (index == count) return;
  // The caret goes to the verse; then the view moves so that the verse's
  // line is the first one shown (the chapter's empty tail lines make room
  // for this even at its end).
  MainMemo->SetCaretLine(index);
  MainMemo->SetCaretColumn(0);
  MainMemo->ScrollBy(0, index - MainMemo->GetFirstVisibleLine());
}

}  // namespace versana
