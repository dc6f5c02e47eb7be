// Searching from the main window: the run, its refusals, the results list
// and what opening its entries shows.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>

#include "config.h"
#include "crossref.h"
#include "passage.h"
#include "pickbible.h"
#include "qt1251.h"
#include "quickhelp.h"
#include "reader_fixture.h"
#include "search.h"
#include "tabcontrol.h"

namespace versana {
namespace {

// Builds a three-book test module on disk and drives the main window's search through its dialog,
// address line, results list, history, keys and menus. Each search goes from Search(), which fills
// the dialog's fields, to RunSearch(), which fills the current page's FoundVerses and ResultLines.
// Those fill ResultsListBox, whose entries open verses or chapters in MainMemo. SearchCommandsTest
// replays a search with one command fired halfway through, and compares the whole window state
// with an undisturbed run to prove the command was held back. The fixed verse texts below decide
// every expected entry list, so editing them changes most expectations.
const char* const kAlphabet =
    "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя";

// One book of the generated module: its two names as written into the ini, and its verses grouped
// by chapter.
struct ModuleBook {
  std::string FullName, ShortName;
  std::vector<std::vector<std::string>> Chapters;  // verse texts, UTF-8
};

// Genesis has a 4-verse chapter and a 40-verse chapter, Exodus 3 verses, Leviticus 2; a part-word
// search for "бог" finds 5 verses in Genesis and 7 in all.
std::vector<ModuleBook> SearchBooks() {
  std::vector<std::string> second;
  // Forty copies of one filler verse, so only the two replaced verses can match any search used
  // here.
  for (int v = 1; v <= 40; ++v) second.push_back("Слово второй главы.");
  // Index 29 is verse 30 because verse numbers are written as index + 1; this lowercase "бог"
  // drops out of case-sensitive searches.
  second[29] = "И сказал бог последнее слово.";
  // "богатство" holds "бог" inside a longer word, so verse 40 is found with part words but not
  // with whole words.
  second[39] = "Последний стих главы, богатство.";
  // Books are numbered from 1 in this order, so ShowPassage(3, ...) opens Левит; the first short
  // name, "Быт", is what the result entries show.
  return {
      {"Бытие", "Быт Бт",
       {{"В начале сотворил Бог небо и землю.", "Земля же была безвидна и пуста, и тьма над бездною.",
         "И сказал Бог: да будет свет. И стал свет.",
         "И увидел Бог свет, что он хорош, и отделил Бог свет от тьмы."},
        second}},
      {"Исход", "Исх", {{"Бог говорил Моисею.", "И пошел Моисей.", "Свет ли это???"}}},
      {"Левит", "Лев", {{"И воззвал Господь.", "Бог сказал: тьма и свет."}}},
  };
}

// The module as the default module: chapter lines "<h4>", verse lines "<p>".
void WriteSearchModule(const std::string& programFolder) {
  const std::vector<ModuleBook> books = SearchBooks();
  // The module goes into a "russian/" folder under the program folder.
  const std::string folder = programFolder + "russian/";
  QDir().mkpath(QString::fromStdString(folder));
  // The ini names the chapter and verse markers that the book files use, and the module's
  // alphabet. The alphabet is what makes a query in other scripts count as having no words.
  std::string ini = "BibleName=Test\r\nChapterSign=<h4>\r\nVerseSign=<p>\r\nAlphabet=" +
                    Cp(kAlphabet) + "\r\nBookQty=" + std::to_string(books.size()) + "\r\n";
  for (std::size_t b = 0; b < books.size(); ++b) {
    // Book files are named book1.txt, book2.txt and so on, and each is listed in the ini in book
    // order with its chapter count.
    const std::string file = "book" + std::to_string(b + 1) + ".txt";
    ini += "PathName=" + file + "\r\nFullName=" + Cp(books[b].FullName) + "\r\nShortName=" +
           Cp(books[b].ShortName) + "\r\nChapterQty=" + std::to_string(books[b].Chapters.size()) +
           "\r\n";
    // Each book file opens with an "<h2>" title line, then an "<h4>" line per chapter number and a
    // "<p>" line per verse starting with its number, all with CRLF endings.
    std::string text = "<h2>" + Cp(books[b].FullName) + "\r\n";
    for (std::size_t c = 0; c < books[b].Chapters.size(); ++c) {
      text += "<h4>" + std::to_string(c + 1) + "\r\n";
      for (std::size_t v = 0; v < books[b].Chapters[c].size(); ++v)
        text += "<p>" + std::to_string(v + 1) + " " + Cp(books[b].Chapters[c][v]) + "\r\n";
    }
    // The book files are written before the ini that lists them.
    WriteFile(folder + file, text);
  }
  WriteFile(folder + "versana.ini", ini);
}

// Bit flags for Request; they combine, e.g. kNewPage | kChosenBooks is 24, a new tab searching
// only the chosen books.
enum RequestFlag { kWholeWords = 1, kPhrase = 2, kCase = 4, kNewPage = 8, kChosenBooks = 16 };

// The search dialog's fields as one value, so each case in a table can give only the text and the
// flags it cares about.
struct Request {
  Request(std::string text, std::string exclude = {}, int flags = 0, std::vector<int> books = {})
      : text(std::move(text)), exclude(std::move(exclude)), wholeWords(flags & kWholeWords),
        phrase(flags & kPhrase), caseSensitive(flags & kCase), newPage(flags & kNewPage),
        selectedOnly(flags & kChosenBooks), books(std::move(books)) {}
  std::string text, exclude;  // UTF-8
  bool wholeWords, phrase, caseSensitive, newPage, selectedOnly;
  // Row numbers in the dialog's book list, selected only after FormShow has filled that list.
  std::vector<int> books;  // book list entries to select
};

// Reader fixture with the search module, Russian message strings and a search dialog. Every test
// starts on the Левит chapter 1 passage page with no pending messages.
class SearchTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    WriteSearchModule(Folder());
    // The expected messages throughout compare against these strings, with %d filled in: for
    // example "Найдено: 7" or "Больше 100 слов нельзя".
    WriteLanguage({"SearchingInBook=Ищу в %s", "EmptySearchRegion=Не выбраны книги",
                   "EmptySearchTerm=Нет слов", "EmptySearchResults=Ничего не найдено",
                   "SearchCompleted=Найдено: %d", "SearchStopped=Прервано, найдено: %d",
                   "NumberOfVersesFound=Всего стихов: %d",
                   "PreparingResults=Готовлю", "CannotShowVerses=Не могу показать",
                   "WrongAddressLine=Неверная ссылка", "TooManySearchWords=Больше %d слов нельзя",
                   "DefaultNewTabPageCaption=Новое окно", "CannotFindFile=Нет файла"});
    Start();
    // The dialog shares the window's Bible and is parented to the window; TearDown destroys it
    // before the window goes.
    dialog_ = std::make_unique<TSearchForm>(form_->Bible, form_.get());
    // A passage page to start from, so every test can check that a refused or empty search returns
    // to it.
    form_->ShowPassage(3, 1, 1, kWholeChapter);
    ASSERT_EQ(form_->Page().Mode, pmPassage);
    // Drops the start-up messages so each test sees only its own.
    TakeMessages();
  }

  void TearDown() override {
    // The dialog is released before the base fixture tears the window down.
    dialog_.reset();
    ReaderTest::TearDown();
  }

  // The dialog closed with OK on this request, then the search as the
  // search button runs it.
  void Search(const Request& request) {
    dialog_->SearchText = Cp(request.text);
    dialog_->ExcludeText = Cp(request.exclude);
    dialog_->WholeWords = request.wholeWords;
    dialog_->PhraseSearch = request.phrase;
    dialog_->CaseSensitive = request.caseSensitive;
    dialog_->NewPage = request.newPage;
    dialog_->SelectedBooksOnly = request.selectedOnly;
    // FormShow fills the book list, so the rows in request.books exist only after it.
    dialog_->FormShow();
    for (int entry : request.books) dialog_->BookList->item(entry)->setSelected(true);
    // Runs synchronously; the Esc tests press keys from timers fired by the window's own event
    // processing inside this call.
    form_->RunSearch();
    form_->Busy = false;
  }

  std::string Entries() const {
    std::string out;
    // Entries joined by single spaces, e.g. "Быт1:1 Быт1:3".
    for (int i = 0; i < form_->ResultsListBox->count(); ++i)
      out += (i ? " " : "") + Utf(FromQt(form_->ResultsListBox->EntryText(i)));
    return out;
  }

  std::string MemoText() const { return Utf(form_->MainMemo->Text()); }

  // Drains the messages raised since the last call, converted to UTF-8; a call with nothing
  // pending returns an empty list.
  std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (const std::string& text : TakeMessages()) out.push_back(Utf(text));
    return out;
  }

  // Opens entry `row` as a click on it does.
  void ClickEntry(int row) {
    // Clearing first leaves exactly one selected row, so setCurrentRow makes a single selection
    // change, as one click does.
    form_->ResultsListBox->clearSelection();
    form_->ResultsListBox->setCurrentRow(row);
  }

  // The stretches of the main text painted in a colour of their own.
  std::vector<std::string> ColouredStretches() const {
    // Repaints first, so Runs() holds the coloured runs of the text now shown rather than of an
    // earlier paint.
    form_->MainMemo->viewport()->repaint();
    const std::string text = form_->MainMemo->Text();
    std::vector<std::string> coloured;
    for (int i = 0; i < form_->MainMemo->RunCount(); ++i) {
      const TKeyDescr& run = form_->MainMemo->Runs()[i];
      // EndPos is inclusive, hence the + 1 on the length.
      coloured.push_back(Utf(text.substr(run.StartPos, run.EndPos - run.StartPos + 1)));
    }
    return coloured;
  }

  // Returns the index of the first memo line that begins with prefix (rfind at 0 tests a prefix),
  // or -1 when no line does.
  int LineStartingWith(const std::string& prefix) const {
    for (int i = 0; i < form_->MainMemo->LineCount(); ++i)
      if (form_->MainMemo->LineText(i).rfind(prefix, 0) == 0) return i;
    return -1;
  }

  std::unique_ptr<TSearchForm> dialog_;
};

// Each refusal or empty result must restore the new tab to plain passage mode with its own text,
// with no list, strip or wait cursor left over.
TEST_F(SearchTest, RefusedOrFruitlessSearchesGiveThePageBackItsText) {
  struct Case {
    const char* name;
    Request request;
    std::string message;
  };
  std::string tooMany;
  // 101 words, one over the limit of 100 shown in the message.
  for (int i = 0; i < 101; ++i) tooMany += "слово ";
  // Every case sets kNewPage, so each run opens a tab even though it is then refused.
  const std::vector<Case> cases = {
      {"no book chosen", {"бог", "", kNewPage | kChosenBooks}, "Не выбраны книги"},
      {"punctuation only", {",.! ?", "", kNewPage}, "Нет слов"},
      {"blanks only", {"   ", "", kNewPage}, "Нет слов"},
      {"exclusion only", {"", "бог", kNewPage}, "Нет слов"},
      {"101 words", {tooMany, "", kNewPage}, "Больше 100 слов нельзя"},
      {"97 words and 4 excluded", {tooMany.substr(0, 97 * 11), "а б в г", kNewPage},
       "Больше 100 слов нельзя"},
      {"nothing found", {"верблюд", "", kNewPage}, "Ничего не найдено"},
  };
  for (const Case& c : cases) {
    const int tabs = form_->MemoPages->count();
    Search(c.request);
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.name;
    // The new tab asked for stays open even when the search is refused or finds nothing.
    EXPECT_EQ(form_->MemoPages->count(), tabs + 1) << c.name;
    EXPECT_EQ(form_->Page().Mode, pmPassage) << c.name;
    // The memo shows the page's stored text again, not something left from the search attempt.
    EXPECT_EQ(form_->MainMemo->Text(), form_->Page().Text) << c.name;
    EXPECT_FALSE(form_->ResultsListBox->isVisible()) << c.name;
    EXPECT_FALSE(form_->MessagePanel->isVisible()) << c.name;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.name;
    // One colour rule with no keywords remains, so nothing in the restored text is coloured.
    ASSERT_EQ(form_->MainMemo->ColorRules().Count(), 1) << c.name;
    EXPECT_TRUE(form_->MainMemo->ColorRules().Items(0).Keywords.empty()) << c.name;
  }
}

TEST_F(SearchTest, TheOptionsChooseTheVersesFound) {
  struct Case {
    const char* name;
    Request request;
    std::string entries;
  };
  const std::vector<Case> cases = {
      {"part words", {"бог"}, "Быт1:1 Быт1:3 Быт1:4 Быт2:30 Быт2:40 Исх1:1 Лев1:2"},
      {"whole words", {"бог", "", kWholeWords}, "Быт1:1 Быт1:3 Быт1:4 Быт2:30 Исх1:1 Лев1:2"},
      {"case", {"Бог", "", kCase}, "Быт1:1 Быт1:3 Быт1:4 Исх1:1 Лев1:2"},
      {"case folds away", {"БОГ", "", kCase}, ""},
      {"two words", {"свет тьм"}, "Быт1:4 Лев1:2"},
      {"phrase", {"свет тьм", "", kPhrase}, "Быт1:4"},
      {"excluded", {"бог", "свет"}, "Быт1:1 Быт2:30 Быт2:40 Исх1:1"},
      {"empty exclusion drops ??? in part words", {"свет"}, "Быт1:3 Быт1:4 Лев1:2"},
      {"but not in whole words", {"свет", "", kWholeWords}, "Быт1:3 Быт1:4 Исх1:3 Лев1:2"},
      {"chosen books", {"бог", "", kChosenBooks, {0, 2}},
       "Быт1:1 Быт1:3 Быт1:4 Быт2:30 Быт2:40 Лев1:2"},
  };
  for (const Case& c : cases) {
    Search(c.request);
    const std::vector<std::string> messages = Messages();
    // An empty expected list means only the "nothing found" message is checked; such a search
    // leaves no results page to inspect.
    if (c.entries.empty()) {
      EXPECT_EQ(messages, std::vector<std::string>{"Ничего не найдено"}) << c.name;
      continue;
    }
    EXPECT_EQ(Entries(), c.entries) << c.name;
    const TBiblePage& page = form_->Page();
    const int count = form_->ResultsListBox->count();
    // The message count, FoundCount, FoundVerses, ResultLines and the list rows must all agree
    // with one another.
    EXPECT_EQ(messages, std::vector<std::string>{"Найдено: " + std::to_string(count)}) << c.name;
    EXPECT_EQ(form_->FoundCount(), count) << c.name;
    EXPECT_EQ(page.Mode, pmSearchResults) << c.name;
    EXPECT_TRUE(form_->ResultsListBox->isVisible()) << c.name;
    EXPECT_EQ(page.Search.WholeWords, c.request.wholeWords) << c.name;
    EXPECT_EQ(page.Search.PhraseSearch, c.request.phrase) << c.name;
    EXPECT_EQ(page.Search.CaseSensitive, c.request.caseSensitive) << c.name;
    // ASSERT, because the loop below indexes both vectors up to count.
    ASSERT_EQ(page.FoundVerses.size(), static_cast<std::size_t>(count)) << c.name;
    ASSERT_EQ(page.ResultLines.size(), static_cast<std::size_t>(count)) << c.name;
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(form_->ResultsListBox->EntryCode(i), page.FoundVerses[i])
          << c.name << " " << i;
      EXPECT_EQ(page.ResultLines[i].Code, page.FoundVerses[i]) << c.name << " " << i;
      EXPECT_EQ(ToQt(page.ResultLines[i].Text), form_->ResultsListBox->EntryText(i))
          << c.name << " " << i;
    }
  }
}

// Uses part words with an exclusion, to show that only the wanted words get coloured.
TEST_F(SearchTest, ASearchShowsItsFirstVerseWithTheWantedWordsColoured) {
  const QString address = form_->AddressEdit->text();
  // Surrounding blanks in the query must not reach the tab caption.
  Search({"  бог ", "свет"});
  EXPECT_EQ(Utf(FromQt(form_->MemoPages->tabText(form_->CurrentPage))), "бог");
  // The address line holds the search, as typed there it runs again.
  EXPECT_NE(form_->AddressEdit->text(), address);
  // The exclusion "свет" is not part of the address form.
  EXPECT_EQ(Utf(FromQt(form_->AddressEdit->text())), "??бог");
  // The first found verse is opened at once, as a single verse line with its reference.
  EXPECT_EQ(MemoText(), "Быт1:1 В начале сотворил Бог небо и землю.");
  // Tag is 0 while a single verse is shown and 1 while its chapter is shown, as the double-click
  // tests trace.
  EXPECT_EQ(form_->MainMemo->Tag, 0);
  EXPECT_EQ(form_->LastResultIndex(), 0);
  EXPECT_EQ(form_->ResultsListBox->currentRow(), 0);
  EXPECT_EQ(form_->Bible.CurBook, 1);
  EXPECT_FALSE(form_->Busy);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(form_->MessagePanel->isVisible());

  const TDrawRules& rules = form_->MainMemo->ColorRules();
  ASSERT_EQ(rules.Count(), 1);
  // Both the capitalised and the lowercase form of the searched word are coloured, because the
  // search ignored case.
  EXPECT_EQ(rules.Items(0).Keywords, (std::vector<std::string>{Cp("Бог"), Cp("бог")}));
  EXPECT_TRUE(rules.Items(0).PartWord);
  EXPECT_EQ(rules.Items(0).DefKeyColor, form_->TextSelColor);

  // Only "Бог" in the verse is coloured; the "Быт" of the reference is not.
  EXPECT_EQ(ColouredStretches(), std::vector<std::string>{"Бог"});
}

TEST_F(SearchTest, TheExclusionMarkIsNeverColoured) {
  // Whole words, so that Исх1:3 is among the entries.
  Search({"свет", "", kWholeWords});
  ASSERT_EQ(Entries(), "Быт1:3 Быт1:4 Исх1:3 Лев1:2");
  ClickEntry(2);
  ASSERT_EQ(MemoText(), "Исх1:3 Свет ли это???");
  const std::vector<std::string> keywords = form_->MainMemo->ColorRules().Items(0).Keywords;
  EXPECT_EQ(keywords, (std::vector<std::string>{Cp("Свет"), Cp("свет")}));
  EXPECT_EQ(ColouredStretches(), std::vector<std::string>{"Свет"});
}

TEST_F(SearchTest, OpeningTheSameEntryAgainSwitchesBetweenVerseAndChapter) {
  Search({"бог", "", kWholeWords});
  // Chapter text starts with "<full name>, <chapter>" and then numbered verse lines, each ending
  // CRLF.
  const std::string chapter1 = "Бытие, 1\r\n1 В начале сотворил Бог небо и землю.\r\n";
  const std::string verse1 = "Быт1:1 В начале сотворил Бог небо и землю.";
  // Right after the search the first entry's verse is shown: opening it
  // shows its chapter at once.
  form_->ResultsListBoxDblClick();
  // The chapter is compared by its start only, because the memo holds the whole chapter.
  EXPECT_EQ(MemoText().substr(0, chapter1.size()), chapter1);
  EXPECT_EQ(form_->MainMemo->Tag, 1);
  EXPECT_EQ(form_->Page().Book, 1);
  EXPECT_EQ(form_->Page().Chapter, 1);
  // A second opening of the same entry goes back from chapter to verse.
  form_->ResultsListBoxDblClick();
  EXPECT_EQ(MemoText(), verse1);
  EXPECT_EQ(form_->MainMemo->Tag, 0);
  // Enter in the list acts as opening the entry, and the true result says the key was handled.
  EXPECT_TRUE(form_->ResultsListBoxKeyPress(U'\r'));
  EXPECT_EQ(MemoText().substr(0, chapter1.size()), chapter1);

  // Another entry: its verse first, then its chapter.
  ClickEntry(3);
  EXPECT_EQ(MemoText(), "Быт2:30 И сказал бог последнее слово.");
  EXPECT_EQ(form_->LastResultIndex(), 3);
  form_->ResultsListBoxDblClick();
  // rfind at position 0 checks that the memo starts with this chapter heading.
  EXPECT_EQ(MemoText().rfind("Бытие, 2\r\n1 Слово", 0), 0u) << MemoText();
  EXPECT_EQ(form_->Page().Chapter, 2);
  // The shown chapter ends with twenty line breaks after its last verse.
  std::string tail;
  for (int i = 0; i < 20; ++i) tail += "\r\n";
  EXPECT_EQ(MemoText().substr(MemoText().size() - tail.size()), tail);
  // Other keys are left to the list, so KeyPress returns false.
  EXPECT_FALSE(form_->ResultsListBoxKeyPress(U'x'));
  EXPECT_FALSE(form_->Busy);
}

// Shows that the verses of several selected entries appear in list order, not in the order they
// were selected.
TEST_F(SearchTest, SeveralSelectedEntriesShowOneLinePerVerseInListOrder) {
  Search({"бог", "", kWholeWords});
  Messages();
  TResultsListBox& list = *form_->ResultsListBox;
  struct Case {
    std::vector<int> rows;
    std::string text;
  };
  // Whole-word rows are 0 Быт1:1, 1 Быт1:3, 2 Быт1:4, 3 Быт2:30, 4 Исх1:1, 5 Лев1:2, so {5, 0, 2}
  // shows rows 0, 2 and 5. No selection shows nothing.
  const std::vector<Case> cases = {
      {{5, 0, 2},
       "Быт1:1 В начале сотворил Бог небо и землю.\r\n"
       "Быт1:4 И увидел Бог свет, что он хорош, и отделил Бог свет от тьмы.\r\n"
       "Лев1:2 Бог сказал: тьма и свет."},
      {{}, ""},
      {{4}, "Исх1:1 Бог говорил Моисею."},
  };
  for (const Case& c : cases) {
    {
      // Blocks the list's signals while selecting, so that only the explicit ResultsListBoxClick
      // below opens anything.
      const QSignalBlocker blocker(&list);
      list.clearSelection();
      for (int row : c.rows) list.SetRowSelected(row, true);
    }
    // With several verses shown, the caret goes back to the first line.
    form_->ResultsListBoxClick();
    EXPECT_EQ(MemoText(), c.text) << c.rows.size();
    EXPECT_EQ(form_->MainMemo->GetCaretLine(), 0) << c.rows.size();
    EXPECT_FALSE(form_->Busy) << c.rows.size();
    EXPECT_TRUE(Messages().empty()) << c.rows.size();
  }
  // With several entries selected, opening one does nothing.
  const QSignalBlocker blocker(&list);
  // The blocker is still held, so adding row 0 to row 4 selects two rows without opening either.
  list.SetRowSelected(0, true);
  form_->ResultsListBoxDblClick();
  EXPECT_EQ(MemoText(), "Исх1:1 Бог говорил Моисею.");
}

TEST_F(SearchTest, ShowAllResultsListsEveryFoundVerse) {
  const std::string before = MemoText();
  form_->ShowAllSearchResultsMenuClick();  // a passage page: nothing
  EXPECT_EQ(MemoText(), before);
  // Whole-word "бог" gives 6 verses; excluding "свет" removes Быт1:4, Лев1:2 and Быт1:3, leaving
  // the 3 listed below.
  Search({"бог", "свет", kWholeWords});
  form_->ShowAllSearchResultsMenuClick();
  // A count line, a blank line, then one line per found verse; the last line has no CRLF.
  EXPECT_EQ(MemoText(),
            "Всего стихов: 3\r\n\r\n"
            "Быт1:1 В начале сотворил Бог небо и землю.\r\n"
            "Быт2:30 И сказал бог последнее слово.\r\n"
            "Исх1:1 Бог говорил Моисею.");
  EXPECT_EQ(form_->MainMemo->GetCaretLine(), 0);
  EXPECT_FALSE(form_->MessagePanel->isVisible());
  EXPECT_FALSE(form_->Busy);
}

// Stopping the search keeps its page and the verses found before the stop.
TEST_F(SearchTest, EscStopsTheSearchAndKeepsWhatWasFound) {
  // Events at every chance, so the key comes while the second book is read.
  form_->SearchEventIntervalMs = 0;
  QTimer timer;
  timer.setInterval(0);
  bool pressed = false;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    // Fires once, when the strip reports that Exodus is being searched, that is after all of
    // Genesis has been searched.
    if (pressed || form_->MessagePanel->text() != ToQt(Cp("Ищу в Исход"))) return;
    pressed = true;
    // Guarded commands wait while the search runs.
    form_->ShowAllSearchResultsMenuClick();
    form_->QuickSearch(Cp("свет"));
    form_->AddressEdit->setText(ToQt(Cp("Лев 1")));
    form_->AddressEditDblClick();
    form_->ResultsListBoxDblClick();
    // Esc is sent to the focused widget, as a key the user presses would be.
    QTest::keyClick(form_->focusWidget(), Qt::Key_Escape);
  });
  timer.start();
  Search({"бог"});
  timer.stop();
  ASSERT_TRUE(pressed);
  EXPECT_FALSE(form_->Bible.Searching);
  // Stopped, not finished: the count is of what was found until then.
  EXPECT_EQ(Messages(), std::vector<std::string>{"Прервано, найдено: 5"});
  // Genesis's 5 part-word finds; Исх1:1 is not listed, so the stop came before Exodus added
  // anything.
  EXPECT_EQ(Entries(), "Быт1:1 Быт1:3 Быт1:4 Быт2:30 Быт2:40");
  EXPECT_EQ(form_->Page().Mode, pmSearchResults);
  EXPECT_EQ(MemoText(), "Быт1:1 В начале сотворил Бог небо и землю.");
}

// An Esc before anything is found leaves the passage page and still reports a count of 0.
TEST_F(SearchTest, EscBeforeTheFirstFindSaysTheSearchWasStopped) {
  QTimer timer;  // the window takes its events when the first book begins
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    // Presses Esc on every timer tick while the search runs; a stopped search clears Searching, so
    // the presses end with it.
    if (form_->Bible.Searching) QTest::keyClick(form_->focusWidget(), Qt::Key_Escape);
  });
  timer.start();
  Search({"бог"});
  timer.stop();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Прервано, найдено: 0"});
  // No results page is made from zero finds.
  EXPECT_EQ(form_->Page().Mode, pmPassage);
}

// With the box turned off, the end of a search is told in the message
// strip, which stays a while, and the count stays in the tab's caption.
TEST_F(SearchTest, WithoutTheBoxTheStripAndTheTabTellTheEnd) {
  // With the box off, no message goes through the message queue; the end is shown only in the
  // strip and the caption.
  form_->SearchEndBox = false;
  const std::string caption = Utf(FromQt(form_->MemoPages->tabText(0)));
  // The finished search writes its count into the caption as "бог (7)". Stopped or empty searches
  // leave the caption restored before each case.
  const struct {
    const char* what;
    Request request;
    bool stop;
    std::string strip;
    std::string caption;
    int mode;
  } cases[] = {
      {"finished", {"бог"}, false, "Найдено: 7", "бог (7)", pmSearchResults},
      {"stopped at once", {"бог"}, true, "Прервано, найдено: 0", caption, pmPassage},
      {"nothing found", {"нигде"}, false, "Ничего не найдено", caption, pmPassage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts again from the Левит passage with the caption reset, so one case's caption
    // cannot carry over.
    form_->ShowPassage(3, 1, 1, kWholeChapter);
    form_->MemoPages->setTabText(0, ToQt(Cp(caption)));
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      // Only the stop case presses Esc, and only while Searching is set.
      if (c.stop && form_->Bible.Searching) QTest::keyClick(form_->focusWidget(), Qt::Key_Escape);
    });
    timer.start();
    Search(c.request);
    timer.stop();
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(form_->MessagePanel->isVisible());
    EXPECT_EQ(Utf(FromQt(form_->MessagePanel->text())), c.strip);
    EXPECT_EQ(Utf(FromQt(form_->MemoPages->tabText(0))), c.caption);
    EXPECT_EQ(form_->Page().Mode, c.mode);
  }
  // The strip leaves by itself; the tab keeps the count.
  form_->SearchEndStripMs = 10;
  Search({"бог"});
  EXPECT_TRUE(form_->MessagePanel->isVisible());
  // qWaitFor processes events until the strip hides itself or 2000 ms pass.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !form_->MessagePanel->isVisible(); }, 2000));
  EXPECT_EQ(Utf(FromQt(form_->MemoPages->tabText(0))), "бог (7)");
}

// Back to a found verse, the list selects that verse's entry, not the one
// opened last.
TEST_F(SearchTest, GoingBackToAFoundVerseSelectsItsEntry) {
  // History after the search: row 0's verse (opened by the search), then rows 3 and 5.
  Search({"бог"});
  // One change of the selection each, as a click makes it.
  form_->ResultsListBox->setCurrentRow(3);
  form_->ResultsListBox->setCurrentRow(5);
  ASSERT_EQ(form_->ResultsListBox->SelectedRows(), std::vector<int>{5});
  // Back twice goes 5 → 3 → 0, and forward twice goes 0 → 3 → 5. Each step must select that
  // verse's entry.
  const struct {
    bool back;
    int row;
  } steps[] = {{true, 3}, {true, 0}, {false, 3}, {false, 5}};
  for (const auto& step : steps) {
    const std::string entry = Utf(FromQt(form_->ResultsListBox->EntryText(step.row)));
    SCOPED_TRACE(entry);
    if (step.back)
      form_->HistoryBackClick();
    else
      form_->HistoryForwardClick();
    // The memo starts with the entry text followed by a space, that is, the verse of that entry.
    EXPECT_EQ(MemoText().rfind(entry + " ", 0), 0u) << MemoText();
    EXPECT_EQ(form_->ResultsListBox->SelectedRows(), std::vector<int>{step.row});
    EXPECT_EQ(form_->ResultsListBox->currentRow(), step.row);
  }
  // Opened again, the entry shows its chapter, as a second opening does.
  form_->ResultsListBoxDblClick();
  // The entry whose verse history just showed counts as already opened, so opening it shows the
  // chapter.
  EXPECT_EQ(form_->MainMemo->Tag, 1);
  // The one message is the search's own count, never taken here; history moves raise none.
  EXPECT_TRUE(Messages().size() == 1u);
}

TEST_F(SearchTest, TheAddressLineSearchesWithDefaultOrLastOptions) {
  struct Case {
    std::string typed;
    std::string entries;  // empty: refused
    bool lastOptions;
  };
  const std::vector<Case> cases = {
      {"?бог", "Быт1:1 Быт1:3 Быт1:4 Быт2:30 Быт2:40 Исх1:1 Лев1:2", false},
      {" ?  бог ", "Быт1:1 Быт1:3 Быт1:4 Быт2:30 Быт2:40 Исх1:1 Лев1:2", false},
      {"??бог", "Быт2:30", true},
      {"?", "", false},
  };
  for (const Case& c : cases) {
    form_->ShowPassage(3, 1, 1, kWholeChapter);
    // The dialog's last use: whole words, case, phrase, one book chosen.
    dialog_->WholeWords = dialog_->CaseSensitive = dialog_->PhraseSearch = true;
    dialog_->SelectedBooksOnly = true;
    dialog_->FormShow();
    dialog_->BookList->item(0)->setSelected(true);
    // Set after FormShow so it counts as the last exclusion used; the expectations show it
    // cleared.
    dialog_->ExcludeText = Cp("сказал");
    // Blanks around and after the "?" are ignored, as the second case shows.
    form_->AddressEdit->setText(ToQt(Cp(c.typed)));
    form_->AddressEditDblClick();
    EXPECT_FALSE(form_->Busy) << c.typed;
    if (c.entries.empty()) {
      EXPECT_EQ(Messages(), std::vector<std::string>{"Нет слов"}) << c.typed;
      EXPECT_EQ(form_->Page().Mode, pmPassage) << c.typed;
      continue;
    }
    EXPECT_EQ(Entries(), c.entries) << c.typed;
    EXPECT_EQ(dialog_->ExcludeText, "") << c.typed;
    EXPECT_EQ(form_->Page().Search.WholeWords, c.lastOptions) << c.typed;
    EXPECT_EQ(form_->Page().Search.CaseSensitive, c.lastOptions) << c.typed;
    EXPECT_EQ(form_->Page().Search.PhraseSearch, c.lastOptions) << c.typed;
    EXPECT_EQ(dialog_->SelectedBooksOnly, c.lastOptions) << c.typed;
    Messages();
  }
}

// Return in the address line runs the same quick search as a double click; part words and no case
// find "Моисею" and "Моисей".
TEST_F(SearchTest, EnterInTheAddressLineRunsTheQuickSearch) {
  form_->AddressEdit->setFocus();
  form_->AddressEdit->setText(ToQt(Cp("?моисе")));
  QTest::keyClick(form_->AddressEdit, Qt::Key_Return);
  EXPECT_EQ(Entries(), "Исх1:1 Исх1:2");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Найдено: 2"});
}

// Opening a found verse's chapter scrolls that verse's line to the top and puts the caret on it.
TEST_F(SearchTest, OpeningAChapterBringsTheFoundVerseToTheTop) {
  // "последн" matches "последнее" in verse 30 and "Последний" in verse 40 of chapter 2.
  Search({"последн"});
  ASSERT_EQ(Entries(), "Быт2:30 Быт2:40");
  struct Case {
    int row;
    const char* verse;
  };
  for (const Case& c : {Case{0, "30 "}, Case{1, "40 "}}) {
    // Row 0 is already the opened entry after the search, so clicking it again is skipped; a
    // second opening would flip back to the verse.
    if (c.row != form_->LastResultIndex()) ClickEntry(c.row);
    form_->ResultsListBoxDblClick();
    ASSERT_EQ(form_->MainMemo->Tag, 1) << c.verse;
    const int line = LineStartingWith(c.verse);
    ASSERT_GT(line, 0) << c.verse;
    EXPECT_EQ(form_->MainMemo->GetFirstVisibleLine(), line) << c.verse;
    EXPECT_EQ(form_->MainMemo->GetCaretLine(), line) << c.verse;
  }
}

}  // namespace
}  // namespace versana

namespace versana {
namespace {

// Ctrl+F3 shows all results and F3 opens the search dialog.
TEST_F(SearchTest, TheMenuKeysReachTheSearchCommands) {
  Search({"моисе"});
  Messages();
  // Two "моисе" results give the count line and two verse lines.
  QTest::keyClick(form_->focusWidget(), Qt::Key_F3, Qt::ControlModifier);
  EXPECT_EQ(MemoText(), "Всего стихов: 2\r\n\r\nИсх1:1 Бог говорил Моисею.\r\nИсх1:2 И пошел Моисей.");
  bool shown = false;
  // F3 opens the dialog modally, so this callback runs inside the dialog's event loop, records
  // that it is shown and rejects it so keyClick returns.
  QTimer::singleShot(0, [&] {
    shown = dialog_->isVisible();
    dialog_->reject();
  });
  QTest::keyClick(form_->focusWidget(), Qt::Key_F3);
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace versana

namespace versana {
namespace {

// While a search runs, the page, its mode and the module are the search's:
// every command that would change them does nothing, whichever way it
// comes (key, menu item, toolbar button, tab, address line, results list,
// cross-reference tree).
class SearchCommandsTest : public SearchTest {
 protected:
  // Adds the help and what's-new files that help commands open, and a second module the module
  // picker can switch to.
  void SetUp() override {
    SearchTest::SetUp();
    WriteFile(Folder() + "readme.txt", Cp("Справка\r\n"));
    WriteFile(Folder() + "whatsnew.txt", Cp("Новое\r\n"));
    // Its file is what SearchFiring picks in the module picker, so a picker command that got
    // through would change State()'s module line.
    webModule_ = WriteFixtureModule(Folder(), "web", ThreeBooks());
  }

  // A reader with every dialog, a passage in tab 0, the help in tab 1 and a
  // node left in the cross-reference tree; tab 0 current.
  void Restart() {
    // The dialog is destroyed before the window it is parented to.
    dialog_.reset();
    form_.reset();  // the old window lets go of the language as it goes
    Start();
    dialog_ = std::make_unique<TSearchForm>(form_->Bible, form_.get());
    // These forms are parented to the window and go with it when it is reset.
    new TPassageForm(form_->Bible, form_.get());
    new TPickBibleForm(form_->Bible, form_->ProgramFolder, form_.get());
    new TConfigForm(form_.get());
    new THelpForm(form_.get());
    form_->ShowPassage(3, 1, 1, kWholeChapter);
    form_->HelpButtonClick();
    // Goes back to tab 0 and leaves the help in tab 1, so tab commands have somewhere to switch
    // to.
    form_->PreviousWindow();
    // The tree takes ownership of the node; its verse code is what the tree commands would open.
    auto* node = new QTreeWidgetItem(form_->VersesTreeView);
    node->setText(0, "node");
    // The code is stored in UserRole as a qlonglong, where the tree's handlers read it.
    node->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(MakeVerseCode(2, 1, 2)));
    form_->VersesTreeView->setCurrentItem(node);
    TakeMessages();
  }

  // Everything a command in the middle of the search could have spoilt.
  std::string State() {
    // Reading messages drains them, so State() is called once per search.
    std::string state = "entries: " + Entries() + "\nfound: " + std::to_string(form_->FoundCount());
    const std::vector<std::string> messages = Messages();
    state += "\nlast message: " + (messages.empty() ? std::string() : messages.back());
    state += "\ncurrent: " + std::to_string(form_->CurrentPage) + " of " +
             std::to_string(form_->MemoPages->count());
    for (int i = 0; i < form_->MemoPages->count(); ++i) {
      const TBiblePage& page = *form_->Pages[i];
      state += "\ntab " + std::to_string(i) + ": " + Utf(FromQt(form_->MemoPages->tabText(i))) +
               ", mode " + std::to_string(page.Mode) + ", image " +
               std::to_string(TabImage(form_->MemoPages, i)) + ", place " +
               std::to_string(page.Book) + ":" + std::to_string(page.Chapter) + ", " +
               std::to_string(page.ResultLines.size()) + " lines, " +
               std::to_string(page.FoundVerses.size()) + " found";
      // The current page's text is left out because the memo line below shows it.
      if (i != form_->CurrentPage) state += ", text " + Utf(page.Text);
    }
    state += "\nmemo: " + MemoText() + "\nmodule: " + form_->Bible.ModuleFile +
             "\nlist: " + std::to_string(form_->ResultsListBox->count()) +
             (form_->ResultsListBox->isVisible() ? " shown" : " hidden") +
             "\nbusy: " + std::to_string(form_->Busy);
    return state;
  }

  // A search for "бог" that runs `command` once, from the window's events,
  // while the second book is searched. Any dialog the command opens is
  // accepted at once (the module picker with the other module chosen).
  std::string SearchFiring(const std::function<void()>& command) {
    // The window handles events at every point of the search, so the command can arrive
    // mid-search.
    form_->SearchEventIntervalMs = 0;
    QTimer closer;
    // Every 2 ms any modal dialog is accepted, so a command that opened one cannot block the
    // search.
    closer.setInterval(2);
    QObject::connect(&closer, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      // The picker gets the other module, so a picker that went through would change the module.
      if (auto* pick = qobject_cast<TPickBibleForm*>(modal)) pick->ChosenModuleFile = webModule_;
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->accept();
    });
    closer.start();
    QTimer timer;
    timer.setInterval(0);
    bool fired = false;
    // Fires once, after Genesis has been searched, as in the Esc test.
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (fired || form_->MessagePanel->text() != ToQt(Cp("Ищу в Исход"))) return;
      fired = true;
      command();
    });
    timer.start();
    Search({"бог"});
    timer.stop();
    closer.stop();
    EXPECT_TRUE(fired);
    // Compared as a whole against the baseline, so any change, including to tabs and messages,
    // shows up in the diff.
    return State();
  }

  std::string webModule_;
};

// Every command, by every route, must leave the same state as a search with nothing fired.
TEST_F(SearchCommandsTest, CommandsDuringASearchLeaveItsPageAndModuleWhole) {
  Restart();
  // The baseline: a run with an empty command must find all 7 verses.
  const std::string undisturbed = SearchFiring([] {});
  ASSERT_NE(undisturbed.find("found: 7"), std::string::npos) << undisturbed;

  struct Command {
    std::string name;
    std::function<void(TMainForm&)> fire;
  };
  std::vector<Command> commands;
  // Makes a command that presses code with modifiers on whatever widget has focus then.
  const auto key = [](Qt::Key code, Qt::KeyboardModifiers modifiers = {}) {
    return [code, modifiers](TMainForm& form) {
      QTest::keyClick(form.focusWidget(), code, modifiers);
    };
  };
  const std::vector<std::pair<const char*, std::pair<Qt::Key, Qt::KeyboardModifiers>>> keys = {
      {"F1", {Qt::Key_F1, {}}},
      {"Ctrl+F1", {Qt::Key_F1, Qt::ControlModifier}},
      {"F2", {Qt::Key_F2, {}}},
      {"Ctrl+F2", {Qt::Key_F2, Qt::ControlModifier}},
      {"Ctrl+Z", {Qt::Key_Z, Qt::ControlModifier}},
      {"Ctrl+X", {Qt::Key_X, Qt::ControlModifier}},
      {"F3", {Qt::Key_F3, {}}},
      {"Ctrl+F3", {Qt::Key_F3, Qt::ControlModifier}},
      {"F4", {Qt::Key_F4, {}}},
      {"Ctrl+F4", {Qt::Key_F4, Qt::ControlModifier}},
      {"F5", {Qt::Key_F5, {}}},
      {"F6", {Qt::Key_F6, {}}},
      {"Ctrl+F6", {Qt::Key_F6, Qt::ControlModifier}},
      {"Ctrl+Tab", {Qt::Key_Tab, Qt::ControlModifier}},
      {"Ctrl+Shift+Tab", {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}},
      {"F7", {Qt::Key_F7, {}}},
      {"F8", {Qt::Key_F8, {}}},
      {"F9", {Qt::Key_F9, {}}},
      {"Ctrl+F10", {Qt::Key_F10, Qt::ControlModifier}},
      {"Enter", {Qt::Key_Return, {}}},
      {"+", {Qt::Key_Plus, {}}},
      {"-", {Qt::Key_Minus, {}}},
  };
  // Each key becomes one named command.
  for (const auto& [name, code] : keys)
    commands.push_back({std::string("key ") + name, key(code.first, code.second)});
  for (const char* button : {"ChapterBackButton", "PassageButton", "ChapterForwardButton",
                             "SearchButton", "AddWindowButton", "DeleteWindowButton",
                             "CopyButton", "PickBibleButton", "CrossRefButton", "ConfigButton",
                             "HelpButton"}) {
    commands.push_back({std::string("button ") + button, [button](TMainForm& form) {
                          form.Toolbar->findChild<QToolButton*>(button)->click();
                        }});
  }
  // Every menu item but leaving the program, the language items included.
  for (const QAction* action : form_->findChildren<QAction*>()) {
    // Exit is left to its own test; submenus, separators, hidden items and Qt's own "qt_" actions
    // are skipped.
    if (action->isSeparator() || action->menu() != nullptr || action == form_->ExitMenu ||
        !action->isVisible() || action->objectName().startsWith("qt_"))
      continue;
    const std::string name = "menu " + (action->objectName().isEmpty()
                                            ? action->text().toStdString()
                                            : action->objectName().toStdString());
    // The action is looked up again by name and text in the new window, because Restart destroys
    // the window whose actions were listed here.
    const QString object = action->objectName();
    const QString text = action->text();
    commands.push_back({name, [object, text](TMainForm& form) {
                          for (QAction* candidate : form.findChildren<QAction*>()) {
                            if (candidate->objectName() == object && candidate->text() == text) {
                              candidate->trigger();
                              return;
                            }
                          }
                          // Fails loudly if the rebuilt window has no such item, rather than
                          // comparing an unfired run.
                          ADD_FAILURE() << "no menu item " << text.toStdString();
                        }});
  }
  // Clicking tab 1 would switch to the help page.
  commands.push_back({"tab click", [](TMainForm& form) {
                        QTest::mouseClick(form.MemoPages, Qt::LeftButton, {},
                                          form.MemoPages->tabRect(1).center());
                      }});
  commands.push_back({"wheel over the tabs", [](TMainForm& form) {
                        const QPointF at = form.MemoPages->tabRect(0).center();
                        // One notch down (−120) over tab 0.
                        QWheelEvent wheel(at, form.MemoPages->mapToGlobal(at), QPoint(),
                                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                                          Qt::NoScrollPhase, false);
                        QApplication::sendEvent(form.MemoPages, &wheel);
                      }});
  // A passage reference and a new search, each entered with Return.
  for (const char* typed : {"Лев 1", "?свет"}) {
    commands.push_back({std::string("address line ") + typed, [typed](TMainForm& form) {
                          form.AddressEdit->setFocus();
                          form.AddressEdit->setText(ToQt(Cp(typed)));
                          QTest::keyClick(form.AddressEdit, Qt::Key_Return);
                        }});
  }
  commands.push_back({"address line double click", [](TMainForm& form) {
                        form.AddressEdit->setText(ToQt(Cp("Лев 1")));
                        QTest::mouseDClick(form.AddressEdit, Qt::LeftButton);
                      }});
  // The centre of row 0 in viewport coordinates, where the clicks are aimed.
  const auto entryCentre = [](TMainForm& form) {
    return form.ResultsListBox->visualRect(form.ResultsListBox->model()->index(0, 0)).center();
  };
  commands.push_back({"results list click", [entryCentre](TMainForm& form) {
                        QTest::mouseClick(form.ResultsListBox->viewport(), Qt::LeftButton, {},
                                          entryCentre(form));
                      }});
  commands.push_back({"results list double click", [entryCentre](TMainForm& form) {
                        QTest::mouseDClick(form.ResultsListBox->viewport(), Qt::LeftButton, {},
                                           entryCentre(form));
                      }});
  // Row 1 is made current first so Return has an entry to open.
  commands.push_back({"results list Enter", [](TMainForm& form) {
                        form.ResultsListBox->setFocus();
                        form.ResultsListBox->setCurrentRow(1);
                        QTest::keyClick(form.ResultsListBox, Qt::Key_Return);
                      }});
  // Twice: the second opening of a node shows its chapter.
  commands.push_back({"cross-reference tree clicks", [](TMainForm& form) {
                        QTreeWidgetItem* node = form.VersesTreeView->topLevelItem(0);
                        emit form.VersesTreeView->itemClicked(node, 0);
                        emit form.VersesTreeView->itemClicked(node, 0);
                      }});
  commands.push_back({"cross-reference tree Enter", [](TMainForm& form) {
                        form.VersesTreeViewKeyPress(U'\r');
                        form.VersesTreeViewKeyPress(U'\r');
                      }});

  // A fresh window for every command, so one command's effect cannot carry into the next.
  for (const Command& command : commands) {
    Restart();
    EXPECT_EQ(SearchFiring([&] { command.fire(*form_); }), undisturbed) << command.name;
  }
}

// Closing the window mid-search must end the search quietly and release the wait cursor, whether
// it is closed directly or through Exit.
TEST_F(SearchCommandsTest, ClosingTheWindowDuringASearchEndsWithoutABox) {
  for (const bool byMenu : {false, true}) {
    Restart();
    form_->SearchEventIntervalMs = 0;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      // Acts only while the search runs and the window is still shown, so the close happens once.
      if (!form_->Bible.Searching || !form_->isVisible()) return;
      if (byMenu)
        form_->ExitMenu->trigger();
      else
        form_->close();
    });
    timer.start();
    Search({"бог"});
    timer.stop();
    // No end-of-search message is raised for a window that is closing.
    EXPECT_TRUE(Messages().empty()) << byMenu;
    EXPECT_FALSE(form_->isVisible()) << byMenu;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << byMenu;
  }
}

}  // namespace
}  // namespace versana

namespace versana {
namespace {

// What a page shows, as the reader sees it.
std::string PageView(TMainForm& form) {
  // Rows are prefixed with a space, so an empty list adds nothing.
  std::string entries;
  for (int i = 0; i < form.ResultsListBox->count(); ++i)
    entries += " " + Utf(FromQt(form.ResultsListBox->EntryText(i)));
  return "mode " + std::to_string(form.Page().Mode) + ", tab " +
         Utf(FromQt(form.MemoPages->tabText(form.CurrentPage))) + ", image " +
         std::to_string(TabImage(form.MemoPages, form.CurrentPage)) + ", text " +
         Utf(form.MainMemo->Text()).substr(0, 60) +
         ", list" + entries + (form.ResultsListBox->isVisible() ? " shown" : " hidden") +
         ", lines " + std::to_string(form.Page().ResultLines.size()) + ", found " +
         std::to_string(form.Page().FoundVerses.size());
}

// Refusals must leave results, help and passage pages exactly as they were, list and tab included.
TEST_F(SearchTest, ASearchRefusedBeforeItStartsLeavesThePageAsItWas) {
  WriteFile(Folder() + "readme.txt", Cp("Справка\r\n"));
  std::string tooMany;
  for (int i = 0; i < 101; ++i) tooMany += "слово ";
  struct Refusal {
    const char* name;
    std::function<void()> run;
    std::string message;
  };
  // Each refusal runs against each page kind, so 4 refusals × 3 pages are checked.
  const std::vector<Refusal> refusals = {
      {"no word in the module's letters",
       [&] {
         // Characters outside the module's alphabet leave no words to search for.
         form_->AddressEdit->setText(QString::fromUtf8("?日本"));
         form_->AddressEditDblClick();
       },
       "Нет слов"},
      {"question mark alone",
       [&] {
         form_->AddressEdit->setText("?");
         form_->AddressEditDblClick();
       },
       "Нет слов"},
      {"too many words", [&] { Search({tooMany}); }, "Больше 100 слов нельзя"},
      {"no book chosen", [&] { Search({"бог", "", kChosenBooks}); }, "Не выбраны книги"},
  };
  // Each page kind is made anew before every refusal.
  const std::vector<std::pair<const char*, std::function<void()>>> pages = {
      {"results page", [&] { Search({"моисе"}); }},
      {"help page", [&] { form_->HelpButtonClick(); }},
      {"passage page", [&] { form_->ShowPassage(1, 2, 1, kWholeChapter); }},
  };
  for (const auto& [pageName, show] : pages) {
    for (const Refusal& refusal : refusals) {
      // The page is shown again first, because refusals on a results page may not add a tab.
      show();
      Messages();
      // Reset because the "no book chosen" refusal sets it, and it would otherwise remain for the
      // next case.
      dialog_->SelectedBooksOnly = false;
      // The text in PageView is cut to 60 bytes, so only the start of long pages is compared.
      const std::string before = PageView(*form_);
      refusal.run();
      EXPECT_EQ(Messages(), std::vector<std::string>{refusal.message})
          << pageName << ", " << refusal.name;
      EXPECT_EQ(PageView(*form_), before) << pageName << ", " << refusal.name;
      EXPECT_FALSE(form_->Busy);
    }
  }
}

// The address line follows the current tab: a passage reference, a search's "?" form, or empty.
TEST_F(SearchTest, TheAddressLineShowsWhatTheCurrentPageShows) {
  WriteFile(Folder() + "readme.txt", Cp("Справка\r\n"));
  // Tab 0 shows Лев1:1,2. The help opens in tab 1; the first passage there
  // replaces it.
  form_->HelpButtonClick();
  ASSERT_EQ(form_->CurrentPage, 1);
  ASSERT_EQ(form_->Page().Mode, pmTextFile);
  form_->ShowPassage(2, 1, 1, kWholeChapter);
  // Исход 1 has 3 verses, shown as a range; Левит 1 has 2, shown as "Лев1:1,2".
  EXPECT_EQ(Utf(FromQt(form_->AddressEdit->text())), "Исх1:1-3");
  // A results page in tab 2, the help in tab 3.
  form_->AddWindowButtonClick();
  // A new empty tab clears the address line.
  EXPECT_EQ(form_->AddressEdit->text(), "");
  form_->AddressEdit->setText(ToQt(Cp("?моисе")));
  form_->AddressEditDblClick();
  Messages();
  form_->HelpButtonClick();
  ASSERT_EQ(form_->MemoPages->count(), 4);
  struct Step {
    int tab;
    std::string address;
  };
  // Going back to a tab after visiting others must restore that tab's address.
  for (const Step& step : {Step{0, "Лев1:1,2"}, Step{1, "Исх1:1-3"}, Step{2, "?моисе"},
                           Step{3, ""}, Step{2, "?моисе"}, Step{0, "Лев1:1,2"}}) {
    form_->MemoPages->setCurrentIndex(step.tab);
    EXPECT_EQ(Utf(FromQt(form_->AddressEdit->text())), step.address) << step.tab;
  }
  // Enter acts on what the page shows: its search again, in its page.
  form_->MemoPages->setCurrentIndex(2);
  form_->AddressEditDblClick();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Найдено: 2"});
  EXPECT_EQ(Entries(), "Исх1:1 Исх1:2");
  // A search that finds nothing gives the page back its reference.
  form_->MemoPages->setCurrentIndex(1);
  // Tab 1 is the Исход passage; the empty search returns its reference to the address line.
  form_->AddressEdit->setText(ToQt(Cp("?верблюд")));
  form_->AddressEditDblClick();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Ничего не найдено"});
  EXPECT_EQ(Utf(FromQt(form_->AddressEdit->text())), "Исх1:1-3");
}

// Paints of the results list while a search runs, and those of them that
// found the list's first row to draw.
class ListPaintWatch : public QObject {
 public:
  // Watches the results list's viewport from construction on; the watch must not outlive form.
  explicit ListPaintWatch(TMainForm& form) : form_(form) {
    form_.ResultsListBox->viewport()->installEventFilter(this);
  }
  int paints = 0;
  int paintsWithRows = 0;

 protected:
  // Counts only the paints made while a search runs with at least one entry listed. Returning
  // false leaves every event to the list.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && form_.Bible.Searching &&
        form_.ResultsListBox->count() > 0) {
      ++paints;
      // A valid index at (2, 2) means the viewport's top-left corner has a row drawn in it.
      if (form_.ResultsListBox->indexAt(QPoint(2, 2)).isValid()) ++paintsWithRows;
    }
    return false;
  }

 private:
  TMainForm& form_;
};

// Each book's finds must be painted into the list while the search is still going, with rows
// showing at the top in every such paint.
TEST_F(SearchTest, EachBooksFindsAreDrawnWhileTheSearchGoesOn) {
  // Zero lets the window paint between books.
  form_->SearchEventIntervalMs = 0;
  ListPaintWatch watch(*form_);
  Search({"бог"});
  ASSERT_GT(watch.paints, 0);
  // Every paint with entries listed must show the first rows at the top.
  EXPECT_EQ(watch.paintsWithRows, watch.paints);
}

// Row indices are the whole-word rows listed in the multi-select test above.
TEST_F(SearchTest, TheResultsListAnswersTheMouseAndTheKeys) {
  Search({"бог", "", kWholeWords});
  Messages();
  TResultsListBox& list = *form_->ResultsListBox;
  // Six whole-word results, as in TheOptionsChooseTheVersesFound.
  ASSERT_EQ(list.count(), 6);
  const auto centre = [&](int row) { return list.visualRect(list.model()->index(row, 0)).center(); };
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre(3));
  EXPECT_EQ(MemoText(), "Быт2:30 И сказал бог последнее слово.");
  // Ctrl+click adds row 5 to row 3, and both verses are shown in list order.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, centre(5));
  EXPECT_EQ(MemoText(), "Быт2:30 И сказал бог последнее слово.\r\nЛев1:2 Бог сказал: тьма и свет.");
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre(4));
  EXPECT_EQ(MemoText(), "Исх1:1 Бог говорил Моисею.");
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, centre(4));
  EXPECT_EQ(MemoText().rfind("Исход, 1\r\n1 Бог", 0), 0u) << MemoText();
  list.setFocus();
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(MemoText(), "Исх1:1 Бог говорил Моисею.");
  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(MemoText(), "Лев1:2 Бог сказал: тьма и свет.");
  // Shift+Up from row 5 extends the selection to rows 4 and 5.
  QTest::keyClick(&list, Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(MemoText(), "Исх1:1 Бог говорил Моисею.\r\nЛев1:2 Бог сказал: тьма и свет.");
  EXPECT_EQ(list.SelectedRows(), (std::vector<int>{4, 5}));
  EXPECT_FALSE(form_->Busy);
  EXPECT_TRUE(Messages().empty());
}

// A second page holding 200,000 results must keep its entries through tab switches without the
// list's rows being added to it.
TEST_F(SearchTest, APageOfManyResultsIsShownFromItsOwnEntries) {
  Search({"моисе"});
  Messages();
  // A second page holding 200,000 results.
  form_->AddWindowButtonClick();
  TBiblePage& page = form_->Page();
  // Synthetic codes cycle books 1–3 and verses 1–2 of chapter 1.
  for (int i = 0; i < 200000; ++i) {
    // For i = 5, 5 % 3 = 2 gives book 3 and 5 % 2 = 1 gives verse 2, which the check on
    // EntryCode(5) below expects.
    const VerseCode code = MakeVerseCode(1 + i % 3, 1, 1 + i % 2);
    page.FoundVerses.push_back(code);
    page.ResultLines.push_back({"R" + std::to_string(i), code});
  }
  // Shows the filled page as a results page without running a search.
  form_->ShowPageContent(pmSearchResults, false);
  // Three round trips, so each return to tab 1 must show its own entries again at full size.
  for (int round = 0; round < 3; ++round) {
    form_->MemoPages->setCurrentIndex(0);
    EXPECT_EQ(Entries(), "Исх1:1 Исх1:2");
    form_->MemoPages->setCurrentIndex(1);
    ASSERT_EQ(form_->ResultsListBox->count(), 200000);
    EXPECT_EQ(form_->ResultsListBox->EntryText(199999), "R199999");
    // Entry 5 carries the code built for i = 5, so codes stay matched to rows.
    EXPECT_EQ(form_->ResultsListBox->EntryCode(5), MakeVerseCode(3, 1, 2));
    EXPECT_EQ(form_->ResultsListBox->currentRow(), form_->LastResultIndex());
  }
  // After all the switches, the page still holds exactly its 200,000 lines.
  EXPECT_EQ(page.ResultLines.size(), 200000u);
}

}  // namespace
}  // namespace versana
