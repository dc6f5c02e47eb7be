// Searching from the main window: the run, its refusals, the results list
// and what opening its entries shows.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

#include "qt1251.h"
#include "reader_fixture.h"
#include "search.h"

namespace versana {
namespace {

const char* const kAlphabet =
    "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя";

struct ModuleBook {
  std::string FullName, ShortName;
  std::vector<std::vector<std::string>> Chapters;  // verse texts, UTF-8
};

std::vector<ModuleBook> SearchBooks() {
  std::vector<std::string> second;
  for (int v = 1; v <= 40; ++v) second.push_back("Слово второй главы.");
  second[29] = "И сказал бог последнее слово.";
  second[39] = "Последний стих главы, богатство.";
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
  const std::string folder = programFolder + "russian/";
  QDir().mkpath(QString::fromStdString(folder));
  std::string ini = "BibleName=Test\r\nChapterSign=<h4>\r\nVerseSign=<p>\r\nAlphabet=" +
                    Cp(kAlphabet) + "\r\nBookQty=" + std::to_string(books.size()) + "\r\n";
  for (std::size_t b = 0; b < books.size(); ++b) {
    const std::string file = "book" + std::to_string(b + 1) + ".txt";
    ini += "PathName=" + file + "\r\nFullName=" + Cp(books[b].FullName) + "\r\nShortName=" +
           Cp(books[b].ShortName) + "\r\nChapterQty=" + std::to_string(books[b].Chapters.size()) +
           "\r\n";
    std::string text = "<h2>" + Cp(books[b].FullName) + "\r\n";
    for (std::size_t c = 0; c < books[b].Chapters.size(); ++c) {
      text += "<h4>" + std::to_string(c + 1) + "\r\n";
      for (std::size_t v = 0; v < books[b].Chapters[c].size(); ++v)
        text += "<p>" + std::to_string(v + 1) + " " + Cp(books[b].Chapters[c][v]) + "\r\n";
    }
    WriteFile(folder + file, text);
  }
  WriteFile(folder + "versana.ini", ini);
}

enum RequestFlag { kWholeWords = 1, kPhrase = 2, kCase = 4, kNewPage = 8, kChosenBooks = 16 };

struct Request {
  Request(std::string text, std::string exclude = {}, int flags = 0, std::vector<int> books = {})
      : text(std::move(text)), exclude(std::move(exclude)), wholeWords(flags & kWholeWords),
        phrase(flags & kPhrase), caseSensitive(flags & kCase), newPage(flags & kNewPage),
        selectedOnly(flags & kChosenBooks), books(std::move(books)) {}
  std::string text, exclude;  // UTF-8
  bool wholeWords, phrase, caseSensitive, newPage, selectedOnly;
  std::vector<int> books;  // book list entries to select
};

class SearchTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    WriteSearchModule(Folder());
    WriteLanguage({"SearchingInBook=Ищу в %s", "EmptySearchRegion=Не выбраны книги",
                   "EmptySearchTerm=Нет слов", "EmptySearchResults=Ничего не найдено",
                   "SearchCompleted=Найдено: %d", "NumberOfVersesFound=Всего стихов: %d",
                   "PreparingResults=Готовлю", "CannotShowVerses=Не могу показать",
                   "WrongAddressLine=Неверная ссылка", "TooManySearchWords=Больше %d слов нельзя",
                   "DefaultNewTabPageCaption=Новое окно", "CannotFindFile=Нет файла"});
    Start();
    dialog_ = std::make_unique<TSearchForm>(form_->Bible, form_.get());
    form_->ShowPassage(3, 1, 1, kWholeChapter);
    ASSERT_EQ(form_->Page().Mode, pmPassage);
    TakeMessages();
  }

  void TearDown() override {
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
    dialog_->FormShow();
    for (int entry : request.books) dialog_->BookList->item(entry)->setSelected(true);
    form_->RunSearch();
    form_->Busy = false;
  }

  std::string Entries() const {
    std::string out;
    for (int i = 0; i < form_->ResultsListBox->count(); ++i)
      out += (i ? " " : "") + Utf(FromQt(form_->ResultsListBox->item(i)->text()));
    return out;
  }

  std::string MemoText() const { return Utf(form_->MainMemo->Text()); }

  std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (const std::string& text : TakeMessages()) out.push_back(Utf(text));
    return out;
  }

  // Opens entry `row` as a click on it does.
  void ClickEntry(int row) {
    form_->ResultsListBox->clearSelection();
    form_->ResultsListBox->setCurrentRow(row);
  }

  // The stretches of the main text painted in a colour of their own.
  std::vector<std::string> ColouredStretches() const {
    form_->MainMemo->viewport()->repaint();
    const std::string text = form_->MainMemo->Text();
    std::vector<std::string> coloured;
    for (int i = 0; i < form_->MainMemo->RunCount(); ++i) {
      const TKeyDescr& run = form_->MainMemo->Runs()[i];
      coloured.push_back(Utf(text.substr(run.StartPos, run.EndPos - run.StartPos + 1)));
    }
    return coloured;
  }

  int LineStartingWith(const std::string& prefix) const {
    for (int i = 0; i < form_->MainMemo->LineCount(); ++i)
      if (form_->MainMemo->LineText(i).rfind(prefix, 0) == 0) return i;
    return -1;
  }

  std::unique_ptr<TSearchForm> dialog_;
};

TEST_F(SearchTest, RefusedOrFruitlessSearchesGiveThePageBackItsText) {
  struct Case {
    const char* name;
    Request request;
    std::string message;
  };
  std::string tooMany;
  for (int i = 0; i < 101; ++i) tooMany += "слово ";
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
    EXPECT_EQ(form_->MemoPages->count(), tabs + 1) << c.name;
    EXPECT_EQ(form_->Page().Mode, pmPassage) << c.name;
    EXPECT_EQ(form_->MainMemo->Text(), form_->Page().Text) << c.name;
    EXPECT_FALSE(form_->ResultsListBox->isVisible()) << c.name;
    EXPECT_FALSE(form_->MessagePanel->isVisible()) << c.name;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.name;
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
    if (c.entries.empty()) {
      EXPECT_EQ(messages, std::vector<std::string>{"Ничего не найдено"}) << c.name;
      continue;
    }
    EXPECT_EQ(Entries(), c.entries) << c.name;
    const TBiblePage& page = form_->Page();
    const int count = form_->ResultsListBox->count();
    EXPECT_EQ(messages, std::vector<std::string>{"Найдено: " + std::to_string(count)}) << c.name;
    EXPECT_EQ(form_->FoundCount, count) << c.name;
    EXPECT_EQ(page.Mode, pmSearchResults) << c.name;
    EXPECT_TRUE(form_->ResultsListBox->isVisible()) << c.name;
    EXPECT_EQ(page.WholeWords, c.request.wholeWords) << c.name;
    EXPECT_EQ(page.PhraseSearch, c.request.phrase) << c.name;
    EXPECT_EQ(page.CaseSensitive, c.request.caseSensitive) << c.name;
    ASSERT_EQ(page.FoundVerses.size(), static_cast<std::size_t>(count)) << c.name;
    ASSERT_EQ(page.ResultLines.size(), static_cast<std::size_t>(count)) << c.name;
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(form_->ResultsListBox->item(i)->data(Qt::UserRole).toInt(), page.FoundVerses[i])
          << c.name << " " << i;
      EXPECT_EQ(page.ResultLines[i].Code, page.FoundVerses[i]) << c.name << " " << i;
      EXPECT_EQ(ToQt(page.ResultLines[i].Text), form_->ResultsListBox->item(i)->text())
          << c.name << " " << i;
    }
  }
}

TEST_F(SearchTest, ASearchShowsItsFirstVerseWithTheWantedWordsColoured) {
  const QString address = form_->AddressEdit->text();
  Search({"  бог ", "свет"});
  EXPECT_EQ(Utf(FromQt(form_->MemoPages->tabText(form_->CurrentPage))), "бог");
  EXPECT_EQ(form_->AddressEdit->text(), address);
  EXPECT_EQ(MemoText(), "Быт1:1 В начале сотворил Бог небо и землю.");
  EXPECT_EQ(form_->MainMemo->Tag, 0);
  EXPECT_EQ(form_->LastResultIndex, 0);
  EXPECT_EQ(form_->ResultsListBox->currentRow(), 0);
  EXPECT_EQ(form_->Bible.CurBook, 1);
  EXPECT_FALSE(form_->Busy);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(form_->MessagePanel->isVisible());

  const TDrawRules& rules = form_->MainMemo->ColorRules();
  ASSERT_EQ(rules.Count(), 1);
  EXPECT_EQ(rules.Items(0).Keywords, (std::vector<std::string>{Cp("Бог"), Cp("бог")}));
  EXPECT_TRUE(rules.Items(0).PartWord);
  EXPECT_EQ(rules.Items(0).DefKeyColor, form_->TextSelColor);

  EXPECT_EQ(ColouredStretches(), std::vector<std::string>{"Бог"});
}

TEST_F(SearchTest, TheExclusionMarkIsNeverColoured) {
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
  const std::string chapter1 = "Бытие, 1\r\n1 В начале сотворил Бог небо и землю.\r\n";
  const std::string verse1 = "Быт1:1 В начале сотворил Бог небо и землю.";
  // Right after the search the first entry's verse is shown: opening it
  // shows its chapter at once.
  form_->ResultsListBoxDblClick();
  EXPECT_EQ(MemoText().substr(0, chapter1.size()), chapter1);
  EXPECT_EQ(form_->MainMemo->Tag, 1);
  EXPECT_EQ(form_->Page().Book, 1);
  EXPECT_EQ(form_->Page().Chapter, 1);
  form_->ResultsListBoxDblClick();
  EXPECT_EQ(MemoText(), verse1);
  EXPECT_EQ(form_->MainMemo->Tag, 0);
  EXPECT_TRUE(form_->ResultsListBoxKeyPress(U'\r'));
  EXPECT_EQ(MemoText().substr(0, chapter1.size()), chapter1);

  // Another entry: its verse first, then its chapter.
  ClickEntry(3);
  EXPECT_EQ(MemoText(), "Быт2:30 И сказал бог последнее слово.");
  EXPECT_EQ(form_->LastResultIndex, 3);
  form_->ResultsListBoxDblClick();
  EXPECT_EQ(MemoText().rfind("Бытие, 2\r\n1 Слово", 0), 0u) << MemoText();
  EXPECT_EQ(form_->Page().Chapter, 2);
  std::string tail;
  for (int i = 0; i < 20; ++i) tail += "\r\n";
  EXPECT_EQ(MemoText().substr(MemoText().size() - tail.size()), tail);
  EXPECT_FALSE(form_->ResultsListBoxKeyPress(U'x'));
  EXPECT_FALSE(form_->Busy);
}

TEST_F(SearchTest, SeveralSelectedEntriesShowOneLinePerVerseInListOrder) {
  Search({"бог", "", kWholeWords});
  Messages();
  QListWidget& list = *form_->ResultsListBox;
  struct Case {
    std::vector<int> rows;
    std::string text;
  };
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
      const QSignalBlocker blocker(&list);
      list.clearSelection();
      for (int row : c.rows) list.item(row)->setSelected(true);
    }
    form_->ResultsListBoxClick();
    EXPECT_EQ(MemoText(), c.text) << c.rows.size();
    EXPECT_EQ(form_->MainMemo->GetCaretLine(), 0) << c.rows.size();
    EXPECT_FALSE(form_->Busy) << c.rows.size();
    EXPECT_TRUE(Messages().empty()) << c.rows.size();
  }
  // With several entries selected, opening one does nothing.
  const QSignalBlocker blocker(&list);
  list.item(0)->setSelected(true);
  form_->ResultsListBoxDblClick();
  EXPECT_EQ(MemoText(), "Исх1:1 Бог говорил Моисею.");
}

TEST_F(SearchTest, ShowAllResultsListsEveryFoundVerse) {
  const std::string before = MemoText();
  form_->ShowAllSearchResultsMenuClick();  // a passage page: nothing
  EXPECT_EQ(MemoText(), before);
  Search({"бог", "свет", kWholeWords});
  form_->ShowAllSearchResultsMenuClick();
  EXPECT_EQ(MemoText(),
            "Всего стихов: 3\r\n\r\n"
            "Быт1:1 В начале сотворил Бог небо и землю.\r\n"
            "Быт2:30 И сказал бог последнее слово.\r\n"
            "Исх1:1 Бог говорил Моисею.");
  EXPECT_EQ(form_->MainMemo->GetCaretLine(), 0);
  EXPECT_FALSE(form_->MessagePanel->isVisible());
  EXPECT_FALSE(form_->Busy);
}

TEST_F(SearchTest, EscStopsTheSearchAndKeepsWhatWasFound) {
  QTimer timer;
  timer.setInterval(0);
  bool pressed = false;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (pressed || form_->MessagePanel->text() != ToQt(Cp("Ищу в Исход"))) return;
    pressed = true;
    // Guarded commands wait while the search runs.
    form_->ShowAllSearchResultsMenuClick();
    form_->QuickSearch(Cp("свет"));
    form_->AddressEdit->setText(ToQt(Cp("Лев 1")));
    form_->AddressEditDblClick();
    form_->ResultsListBoxDblClick();
    QTest::keyClick(form_->focusWidget(), Qt::Key_Escape);
  });
  timer.start();
  Search({"бог"});
  timer.stop();
  ASSERT_TRUE(pressed);
  EXPECT_FALSE(form_->Bible.Searching);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Найдено: 5"});
  EXPECT_EQ(Entries(), "Быт1:1 Быт1:3 Быт1:4 Быт2:30 Быт2:40");
  EXPECT_EQ(form_->Page().Mode, pmSearchResults);
  EXPECT_EQ(MemoText(), "Быт1:1 В начале сотворил Бог небо и землю.");
}

TEST_F(SearchTest, EscBeforeTheFirstFindEndsWithNothingFound) {
  QTimer timer;
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (form_->Bible.Searching) QTest::keyClick(form_->focusWidget(), Qt::Key_Escape);
  });
  timer.start();
  Search({"бог"});
  timer.stop();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Ничего не найдено"});
  EXPECT_EQ(form_->Page().Mode, pmPassage);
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
    dialog_->ExcludeText = Cp("сказал");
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
    EXPECT_EQ(form_->Page().WholeWords, c.lastOptions) << c.typed;
    EXPECT_EQ(form_->Page().CaseSensitive, c.lastOptions) << c.typed;
    EXPECT_EQ(form_->Page().PhraseSearch, c.lastOptions) << c.typed;
    EXPECT_EQ(dialog_->SelectedBooksOnly, c.lastOptions) << c.typed;
    Messages();
  }
}

TEST_F(SearchTest, EnterInTheAddressLineRunsTheQuickSearch) {
  form_->AddressEdit->setFocus();
  form_->AddressEdit->setText(ToQt(Cp("?моисе")));
  QTest::keyClick(form_->AddressEdit, Qt::Key_Return);
  EXPECT_EQ(Entries(), "Исх1:1 Исх1:2");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Найдено: 2"});
}

TEST_F(SearchTest, OpeningAChapterBringsTheFoundVerseToTheTop) {
  Search({"последн"});
  ASSERT_EQ(Entries(), "Быт2:30 Быт2:40");
  struct Case {
    int row;
    const char* verse;
  };
  for (const Case& c : {Case{0, "30 "}, Case{1, "40 "}}) {
    if (c.row != form_->LastResultIndex) ClickEntry(c.row);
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

TEST_F(SearchTest, TheMenuKeysReachTheSearchCommands) {
  Search({"моисе"});
  Messages();
  QTest::keyClick(form_->focusWidget(), Qt::Key_F3, Qt::ControlModifier);
  EXPECT_EQ(MemoText(), "Всего стихов: 2\r\n\r\nИсх1:1 Бог говорил Моисею.\r\nИсх1:2 И пошел Моисей.");
  bool shown = false;
  QTimer::singleShot(0, [&] {
    shown = dialog_->isVisible();
    dialog_->reject();
  });
  QTest::keyClick(form_->focusWidget(), Qt::Key_F3);
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace versana
