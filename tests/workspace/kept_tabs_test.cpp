// All open tabs kept across restarts: the stored form of a tab, and a
// reader closed with several tabs starting again with the same ones.
#include <QTest>
#include <QTimer>

#include <QDir>

#include "kept_tab.h"
#include "reader_fixture.h"
#include "search.h"
#include "settings_store.h"
#include "store_lines.h"

namespace versana {
namespace {

TKeptTab Passage(std::string module, std::string caption, std::string address) {
  TKeptTab tab;
  tab.What = TKeptTab::Passage;
  tab.ModuleFile = std::move(module);
  tab.Book = 2;
  tab.Chapter = 3;
  tab.FromVerse = 4;
  tab.ToVerse = 5;
  tab.CaretLine = 7;
  tab.CaretColumn = 1;
  tab.UseDesiredFont = true;
  tab.Caption = std::move(caption);
  tab.Address = std::move(address);
  return tab;
}

TEST(KeptTabTest, EveryTabComesBackFromItsLineUnchanged) {
  TKeptTab results = Passage("/m/kjv/versana.ini", "KJV love", "??love");
  results.What = TKeptTab::Results;
  results.Search.Words = {{"love", true}, {"hate", false}, {"???", false}};
  results.Search.PhraseSearch = true;
  results.Search.CaseSensitive = true;
  results.Search.Books = {40, 41, 300};
  TKeptTab text;
  text.What = TKeptTab::Text;
  text.TextFile = "/usr/share/versana/readme.txt";
  text.Caption = "Справка";
  const struct {
    const char* what;
    TKeptTab tab;
  } cases[] = {
      {"a new page", TKeptTab()},
      {"a passage", Passage("/home/u/modules/rst/versana.ini", "RST Ин3:16", "\xc8\xed" "3:16")},
      {"a passage beside another module", [] {
         TKeptTab tab = Passage("/m/rst/versana.ini", "RST Ин3", "\xc8\xed" "3");
         tab.ParallelModuleFile = "/m/kjv/versana.ini";
         return tab;
       }()},
      // Bytes of any code page, the separators, escapes and line breaks.
      {"odd bytes", Passage("/a|b%41,c d\r\n/\xff.ini", "Ἐν ἀρχῇ|%", "\xc5\xed\x20\xe1\xf1\xf7\xfe")},
      {"a search", results},
      {"cross-references", [] {
         TKeptTab tab = Passage("m.ini", "", "");
         tab.What = TKeptTab::CrossRefs;
         return tab;
       }()},
      {"a text page", text},
      {"a notes page and its filter", [] {
         TKeptTab tab = Passage("/m/rst/versana.ini", "RST Notes", "love | Ἐν 50%");
         tab.What = TKeptTab::Notes;
         return tab;
       }()},
      {"a notes page listing notes alone", [] {
         TKeptTab tab = Passage("/m/rst/versana.ini", "RST Notes", "love");
         tab.What = TKeptTab::Notes;
         tab.NotesKinds = 1;
         return tab;
       }()},
      {"a notes page listing highlights alone, the commentary pane open", [] {
         TKeptTab tab = Passage("/m/rst/versana.ini", "RST Notes", "");
         tab.What = TKeptTab::Notes;
         tab.NotesKinds = 2;
         tab.CommentaryShown = true;
         tab.CommentaryFile = "/m/mhcc/versana.ini";
         return tab;
       }()},
      {"a topic's page", [] {
         TKeptTab tab = Passage("/m/kjv/versana.ini", "KJV LOVE", "#LOVE");
         tab.What = TKeptTab::Topic;
         tab.TopicName = "LOVE, BROTHERLY|%\xcb\xfe";
         return tab;
       }()},
      {"a topic's page with the commentary pane open", [] {
         TKeptTab tab = Passage("/m/kjv/versana.ini", "KJV LOVE", "#LOVE");
         tab.What = TKeptTab::Topic;
         tab.TopicName = "LOVE";
         tab.CommentaryShown = true;
         tab.CommentaryFile = "/m/scofield/versana.ini";
         return tab;
       }()},
      {"a passage with the commentary pane open", [] {
         TKeptTab tab = Passage("/m/rst/versana.ini", "RST Ин3", "\xc8\xed" "3");
         tab.CommentaryShown = true;
         tab.CommentaryFile = "/m/scofield|%/versana.ini";
         return tab;
       }()},
      {"a commentary chosen, its pane closed", [] {
         TKeptTab tab = Passage("m.ini", "", "");
         tab.CommentaryFile = "/m/mhcc/versana.ini";
         return tab;
       }()},
      {"a new page with the pane open", [] {
         TKeptTab tab;
         tab.CommentaryShown = true;
         return tab;
       }()},
  };
  for (const auto& c : cases) {
    const std::string line = EncodeKeptTab(c.tab);
    // One line of printable ASCII, whatever the bytes.
    for (const char ch : line) ASSERT_TRUE(ch > ' ' && ch < 127) << c.what << ": " << line;
    TKeptTab back;
    ASSERT_TRUE(DecodeKeptTab(line, back)) << c.what << ": " << line;
    EXPECT_TRUE(back == c.tab) << c.what << ": " << line;
  }
}

// The line of a results page pins the stored form: a store written by an
// earlier run must read the same search back.
TEST(KeptTabTest, AResultsPageIsKeptWithItsWholeSearchInTheStoredForm) {
  TBiblePage page;
  page.Mode = pmSearchResults;
  page.ModuleFile = "m.ini";
  page.Text = "found";
  page.Book = 2;
  page.Chapter = 3;
  page.CaretLine = 4;
  page.CaretColumn = 5;
  page.Address = "??love";
  page.Search.Words = {{"love", true}, {"???", false}};
  page.Search.WholeWords = true;
  page.Search.CaseSensitive = true;
  page.Search.Books = {40, 41};
  const TKeptTab tab = KeptTabOf(page, "x");
  EXPECT_TRUE(tab.Search == page.Search);
  EXPECT_EQ(EncodeKeptTab(tab),
            "1|2|m.ini|2|3|1|1000|4|5|0011|+love,-%3F%3F%3F|40,41||x|%3F%3Flove|");
  // Only a results page keeps its search.
  page.Mode = pmPassage;
  EXPECT_TRUE(KeptTabOf(page, "x").Search == TSearchSettings());
  // A notes page keeps its filter where the others keep the address line.
  page.Mode = pmNotes;
  page.NotesFilter = "Ἐν";
  EXPECT_EQ(KeptTabOf(page, "x").What, TKeptTab::Notes);
  EXPECT_EQ(KeptTabOf(page, "x").Address, "Ἐν");
}

// A notes page keeps its choice of entries in one field more, only when it
// lists less than both kinds: lines of earlier runs list both, and a page
// listing both is still written as they read it.
TEST(KeptTabTest, ANotesPageKeepsItsChoiceOfEntries) {
  const std::string earlier = "1|5|m.ini|1|1|1|1000|0|0|0000||||Notes|love|";
  TKeptTab tab;
  ASSERT_TRUE(DecodeKeptTab(earlier, tab));
  EXPECT_EQ(tab.What, TKeptTab::Notes);
  EXPECT_EQ(tab.NotesKinds, 0);
  EXPECT_EQ(EncodeKeptTab(tab), earlier);
  const struct {
    std::uint8_t kinds;
    bool commentary;
    std::string line;
  } cases[] = {
      {0, false, earlier},
      {1, false, earlier + "|1"},
      {2, false, earlier + "|2"},
      {0, true, earlier + "|1|c.ini"},
      {2, true, earlier + "|1|c.ini|2"},
  };
  for (const auto& c : cases) {
    TBiblePage page;
    page.Mode = pmNotes;
    page.ModuleFile = "m.ini";
    page.Text = "notes";
    page.NotesFilter = "love";
    page.NotesKinds = c.kinds;
    page.CommentaryShown = c.commentary;
    page.CommentaryFile = c.commentary ? "c.ini" : "";
    const TKeptTab kept = KeptTabOf(page, "Notes");
    EXPECT_EQ(EncodeKeptTab(kept), c.line) << int(c.kinds);
    ASSERT_TRUE(DecodeKeptTab(c.line, tab)) << c.line;
    EXPECT_EQ(tab.NotesKinds, c.kinds) << c.line;
    EXPECT_EQ(tab.CommentaryShown, c.commentary) << c.line;
  }
  // Only a notes page has the choice.
  TBiblePage passage;
  passage.Mode = pmPassage;
  passage.Text = "text";
  passage.NotesKinds = 2;
  EXPECT_EQ(KeptTabOf(passage, "x").NotesKinds, 0);
}

// A topic's page is kept by its topic, in one field more than the other
// tabs have, so that their lines stay as earlier runs read them.
TEST(KeptTabTest, ATopicsPageIsKeptByItsTopic) {
  TBiblePage page;
  page.Mode = pmSearchResults;
  page.ModuleFile = "m.ini";
  page.Text = "found";
  page.Address = "#LOVE";
  page.Topic = "LOVE";
  const TKeptTab tab = KeptTabOf(page, "x");
  EXPECT_EQ(tab.What, TKeptTab::Topic);
  EXPECT_EQ(tab.TopicName, "LOVE");
  EXPECT_EQ(PageModeOf(tab.What), pmSearchResults);
  EXPECT_EQ(EncodeKeptTab(tab), "1|6|m.ini|1|1|1|1000|0|0|0000||||x|%23LOVE||LOVE");
  // A page that went on to show a passage keeps the passage.
  page.Mode = pmPassage;
  EXPECT_EQ(KeptTabOf(page, "x").What, TKeptTab::Passage);
  EXPECT_TRUE(KeptTabOf(page, "x").TopicName.empty());
}

// Lines kept before the commentary pane existed still come back, the pane
// closed; a tab that never had the pane is still written in that form.
TEST(KeptTabTest, ALineWithoutTheCommentaryPaneComesBackWithThePaneClosed) {
  const std::string earlier = "1|0|m.ini|2|3|4|5|7|1|1000|||||a|";
  TKeptTab tab;
  ASSERT_TRUE(DecodeKeptTab(earlier, tab));
  EXPECT_FALSE(tab.CommentaryShown);
  EXPECT_EQ(tab.CommentaryFile, "");
  EXPECT_EQ(EncodeKeptTab(tab), earlier);
  // The pane's state is the page's, whatever the page shows.
  TBiblePage page;
  page.Mode = pmSearchResults;
  page.Search.Words = {{"love", true}};
  page.CommentaryShown = true;
  page.CommentaryFile = "/c/versana.ini";
  const TKeptTab kept = KeptTabOf(page, "x");
  EXPECT_TRUE(kept.CommentaryShown);
  EXPECT_EQ(kept.CommentaryFile, "/c/versana.ini");
  TBiblePage pending;
  SetPendingPage(pending, kept, EncodeKeptTab(kept));
  EXPECT_TRUE(pending.CommentaryShown);
  EXPECT_EQ(pending.CommentaryFile, "/c/versana.ini");
}

TEST(KeptTabTest, EveryPageModeComesBackFromItsKind) {
  for (const std::uint8_t mode : {pmPassage, pmSearchResults, pmCrossRefs, pmTextFile, pmNotes})
    EXPECT_EQ(PageModeOf(KeptTabKindOf(mode)), mode) << int(mode);
  // A new page's notice is shown on a passage page.
  EXPECT_EQ(PageModeOf(TKeptTab::Empty), pmPassage);
}

TEST(KeptTabTest, ALineOfAnotherFormIsRefused) {
  const std::string good = EncodeKeptTab(Passage("m.ini", "c", "a"));
  TKeptTab tab;
  ASSERT_TRUE(DecodeKeptTab(good, tab));
  const auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string line = good;
    line.replace(line.find(from), from.size(), to);
    return line;
  };
  TKeptTab noWords;
  noWords.What = TKeptTab::Results;
  TKeptTab noFile;
  noFile.What = TKeptTab::Text;
  const struct {
    const char* what;
    std::string line;
  } cases[] = {
      {"empty", ""},
      {"another format", "2" + good.substr(1)},
      {"a field missing", good.substr(0, good.rfind('|'))},
      {"a field too many", good + "|x"},
      {"unknown kind", replaced("1|1|", "1|9|")},
      {"not a number", replaced("|2|3|4|5|", "|2|x|4|5|")},
      {"book out of range", replaced("|2|3|4|5|", "|301|3|4|5|")},
      {"flags", replaced("|1000|", "|1200|")},
      {"broken escape", replaced("m.ini", "m%G1")},
      {"cut escape", good.substr(0, good.size() - 1) + "%4"},
      {"a results page with no words", EncodeKeptTab(noWords)},
      {"a text page with no file", EncodeKeptTab(noFile)},
      {"a word without its sign", replaced("|1000||", "|1000|love|")},
      {"a book out of range", replaced("|1000||", "|1000|+love|0,1|")},
      {"a topic's page without its topic", replaced("1|1|", "1|6|")},
      {"a topic's page with an empty topic", replaced("1|1|", "1|6|") + "|"},
      {"a topic field on another page", good + "|LOVE"},
      {"a kind this build does not know", replaced("1|1|", "1|7|")},
      {"the commentary pane's flag", good + "|2|c.ini"},
      {"the commentary pane's flag empty", good + "||c.ini"},
      {"the commentary's broken escape", good + "|1|c%G1"},
      {"the commentary's file without the flag", good + "|c.ini"},
      {"a notes page's choice on another page", good + "|2"},
      {"a notes page's choice out of range", replaced("1|1|", "1|5|") + "|3"},
      {"a notes page's choice of both written", replaced("1|1|", "1|5|") + "|0"},
      {"a notes page's choice empty", replaced("1|1|", "1|5|") + "|"},
      {"a notes page's choice not a number", replaced("1|1|", "1|5|") + "|1|c.ini|x"},
  };
  for (const auto& c : cases) EXPECT_FALSE(DecodeKeptTab(c.line, tab)) << c.what << ": " << c.line;
}

// The tabs brought back from what a store kept: the mangled ones left out,
// the current one found among those left, never more than the window holds.
TEST(KeptTabTest, TheTabsToBringBackAreTheLinesThatDecode) {
  const std::string a = EncodeKeptTab(Passage("a.ini", "A", ""));
  const std::string b = EncodeKeptTab(Passage("b.ini", "B", ""));
  const std::string c = EncodeKeptTab(Passage("c.ini", "C", ""));
  const struct {
    const char* what;
    std::vector<std::string> lines;
    int current;
    std::size_t maxTabs;
    std::vector<std::string> kept;
    int keptCurrent;
  } cases[] = {
      {"none", {}, 0, 20, {}, 0},
      {"all good", {a, b, c}, 2, 20, {a, b, c}, 2},
      {"a mangled one before the current", {"x", a, "", b}, 3, 20, {a, b}, 1},
      {"the current one mangled", {a, "1|nonsense", b}, 1, 20, {a, b}, 0},
      {"a current out of range", {a, b}, 7, 20, {a, b}, 0},
      {"more than the window holds", {a, b, c}, 2, 2, {a, b}, 0},
  };
  for (const auto& c : cases) {
    const TKeptStart start = KeptStartOf(c.lines, c.current, c.maxTabs);
    EXPECT_EQ(start.Lines, c.kept) << c.what;
    EXPECT_EQ(start.Tabs.size(), c.kept.size()) << c.what;
    EXPECT_EQ(start.Current, c.keptCurrent) << c.what;
  }
}

// An open tab's kept form: a tab not opened since the start as it came, a
// module path made whole so that the next run finds it from anywhere.
TEST(KeptTabTest, AnOpenTabIsKeptWithItsWholeModulePath) {
  TBiblePage page;
  page.Mode = pmPassage;
  page.Book = 2;
  page.Chapter = 1;
  page.Text = "text";
  const struct {
    const char* what;
    std::string module;
    std::string pending;
    std::string keptModule;  // empty: the line is `pending`
  } cases[] = {
      {"a relative path", "rst/versana.ini", "", "/prog/rst/versana.ini"},
      {"a whole path", "/m/kjv/versana.ini", "", "/m/kjv/versana.ini"},
      {"not opened since the start", "rst/versana.ini", "1|kept", ""},
  };
  for (const auto& c : cases) {
    page.ModuleFile = c.module;
    page.PendingTab = c.pending;
    const std::string line = KeptLineOf(page, "Caption", "/prog/");
    if (c.keptModule.empty()) {
      EXPECT_EQ(line, c.pending) << c.what;
      continue;
    }
    TKeptTab tab;
    ASSERT_TRUE(DecodeKeptTab(line, tab)) << c.what << ": " << line;
    EXPECT_EQ(tab.ModuleFile, c.keptModule) << c.what;
    EXPECT_EQ(tab.Caption, "Caption") << c.what;
    EXPECT_EQ(tab.Book, 2) << c.what;
  }
}

class KeptTabsTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    WriteDefaultModule({"BibleShortName=RST",
                        "Alphabet=abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"});
    WriteFile(Folder() + "note.txt", "A note\r\nof two lines");
  }

  struct Tab {
    std::string caption;
    int mode;
    std::string text;
    std::vector<std::string> entries;
    bool operator==(const Tab& o) const {
      return caption == o.caption && mode == o.mode && text == o.text && entries == o.entries;
    }
  };
  Tab Shown() const {
    Tab tab{form_->MemoPages->tabText(form_->CurrentPage).toStdString(), form_->Page().Mode,
            Utf(form_->MainMemo->Text()), {}};
    for (const ResultLine& line : form_->Page().ResultLines) tab.entries.push_back(Utf(line.Text));
    return tab;
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (int i = 0; i < form_->MemoPages->count(); ++i)
      captions.push_back(form_->MemoPages->tabText(i).toStdString());
    return captions;
  }
  // A search of "verse" in book 2 alone, as the search dialog would run it.
  void SearchVerseInExodus() {
    TMainForm::TPageSearch search;
    ASSERT_EQ(PrepareSearchWords(form_->Bible, "verse", "", false, search.Settings.Words),
              SearchTermStatus::Ok);
    search.Settings.Books = {2};
    search.Caption = "verse";
    search.Address = "??verse";
    form_->SearchPage(std::move(search));
    form_->Busy = false;
  }
};

// The caret is kept as a display line: it must come back on the line of
// the text as the shown window lays it out, whatever the lines look like
// before the window has its size.
TEST_F(KeptTabsTest, EveryTabComesBackAndIsShownWhenOpened) {
  const struct {
    const char* what;
    int lineSpacing;
    bool wrappedVerse;  // the caret's display line inside a wrapped verse
  } cases[] = {
      {"plain lines", 100, false},
      {"lines spaced apart", 150, false},
      {"a wrapped verse", 100, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string leviticus = "<h2>" + Cp("Левит") + "\r\n<h4>1\r\n<p>1 Book 3 chapter 1 verse 1";
    for (int i = 0; c.wrappedVerse && i < 80; ++i) leviticus += " and more";
    leviticus += "\r\n<p>2 Book 3 chapter 1 verse 2\r\n<p>3 Book 3 chapter 1 verse 3\r\n";
    WriteFile(Folder() + "russian/book3.txt", leviticus);
    QFile::remove(SettingsPath());
    Start();
    form_->RememberLastPlace = true;
    form_->PageLook.LineSpacing = c.lineSpacing;
    form_->ShowPassage(2, 2, 3, 4);
    form_->AddWindowButtonClick();
    SearchVerseInExodus();
    form_->OpenTextPage(Folder() + "note.txt");
    form_->AddWindowButtonClick();  // left showing the new page's notice
    form_->AddWindowButtonClick();
    form_->ShowPassage(3, 1, 1, kWholeChapter);
    form_->MainMemo->SetCaretLine(2);
    TakeMessages();
    std::vector<Tab> before;
    for (int i = 0; i < form_->MemoPages->count(); ++i) {
      form_->SwitchToPage(i);
      before.push_back(Shown());
    }
    ASSERT_EQ(before.size(), 5u);
    ASSERT_EQ(before[1].mode, pmSearchResults);
    ASSERT_EQ(before[1].entries.size(), 8u);
    form_->SwitchToPage(4);
    const std::vector<std::string> captions = Captions();
    form_->close();

    Start();
    TakeMessages();
    ASSERT_EQ(form_->PageLook.LineSpacing, c.lineSpacing);
    EXPECT_EQ(Captions(), captions);
    EXPECT_EQ(form_->CurrentPage, 4);
    EXPECT_TRUE(Shown() == before[4]);
    EXPECT_EQ(form_->MainMemo->GetCaretLine(), 2);
    // The search runs again only when its tab is opened.
    EXPECT_TRUE(form_->Pages[1]->ResultLines.empty());
    EXPECT_FALSE(form_->Pages[1]->PendingTab.empty());
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{});
    form_->SwitchToPage(1);
    EXPECT_TRUE(Shown() == before[1]);
    EXPECT_EQ(form_->Page().Search.Books, std::vector<int>{2});
    EXPECT_EQ(form_->AddressEdit->text(), "??verse");
    // The other tabs stay unopened: closed again, they are kept as they came
    // and still come back.
    form_->close();
    Start();
    EXPECT_EQ(Captions(), captions);
    for (const int i : {0, 2, 3, 1}) {
      form_->SwitchToPage(i);
      EXPECT_TRUE(Shown() == before[static_cast<std::size_t>(i)]) << "tab " << i;
    }
    form_->close();
    form_.reset();
  }
}

TEST_F(KeptTabsTest, AStoreOfEarlierRunsOrWithBadTabsStillStarts) {
  const std::string module = Folder() + "russian/versana.ini";
  TKeptTab lev;
  lev.What = TKeptTab::Passage;
  lev.ModuleFile = module;
  lev.Book = 3;
  lev.Caption = "kept";
  const struct {
    const char* what;
    std::vector<std::string> tabs;  // none: no tab keys at all
    int current;
    std::vector<std::string> captions;
    int book;
  } cases[] = {
      {"only the place read", {}, 0, {"RST Исх2:1-6"}, 2},
      {"a mangled tab left out", {"1|nonsense", EncodeKeptTab(lev)}, 1, {"RST Лев1:1-3"}, 3},
      {"all mangled", {"x", ""}, 0, {"RST Исх2:1-6"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(SettingsPath());
    {
      TSettingsStore store(SettingsPath());
      ASSERT_TRUE(store.OpenForWriting());
      store.WriteBool("RememberLastPlace", true);
      store.WriteString("LastBible", Cp(module));
      store.WriteInteger("LastBook", 2);
      store.WriteInteger("LastChapter", 2);
      if (!c.tabs.empty()) {
        store.WriteInteger("TabCount", static_cast<int>(c.tabs.size()));
        store.WriteInteger("CurrentTab", c.current);
        for (std::size_t i = 0; i < c.tabs.size(); ++i)
          store.WriteString("Tab" + std::to_string(i + 1), c.tabs[i]);
      }
      store.Close();
    }
    Start(false);
    EXPECT_EQ(Captions(), c.captions);
    EXPECT_EQ(form_->Page().Book, c.book);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{});
  }
}

// A reader left on a search tab: the window comes first, and the search
// then runs as any search does, its messages in the interface's language.
TEST_F(KeptTabsTest, ASearchTabCurrentAtExitRunsOnceTheWindowIsShown) {
  WriteLanguage({"SearchCompleted=Найдено: %d", "SearchingInBook=Ищу в %s"});
  Start();
  form_->RememberLastPlace = true;
  form_->ShowPassage(2, 2, 3, 4);
  form_->AddWindowButtonClick();
  SearchVerseInExodus();
  const Tab searched = Shown();
  ASSERT_EQ(searched.entries.size(), 8u);
  form_->close();
  TakeMessages();

  // The closed window goes first: the messages are the new one's.
  form_.reset();
  Start(false);
  // Nothing searched while the window is not there.
  EXPECT_EQ(form_->CurrentPage, 1);
  EXPECT_TRUE(form_->Page().ResultLines.empty());
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{});
  std::vector<bool> shownAtBox;
  bool strip = false;
  SetMessageBoxHook([&](const std::string& text, BoxKind) {
    messages_.push_back(text);
    shownAtBox.push_back(form_->isVisible());
  });
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (form_->Bible.Searching && form_->MessagePanel->isVisible()) strip = true;
  });
  watch.start();
  form_->SearchEventIntervalMs = 0;
  ShowAndActivate();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !messages_.empty(); }, 5000));
  watch.stop();
  EXPECT_EQ(Utf(TakeMessages().at(0)), "Найдено: 8");
  EXPECT_EQ(shownAtBox, std::vector<bool>{true});
  EXPECT_TRUE(strip);
  EXPECT_TRUE(Shown() == searched);
  EXPECT_FALSE(form_->Busy);
}

TEST_F(KeptTabsTest, TabsAreKeptOnlyWhenThePlaceIsRemembered) {
  Start(false);
  form_->RememberLastPlace = false;
  form_->AddWindowButtonClick();
  form_->close();
  TSettingsStore store(SettingsPath());
  int count = 0;
  EXPECT_FALSE(store.TryReadInteger("TabCount", count));
  Start(false);
  EXPECT_EQ(form_->MemoPages->count(), 1);
}

// Tabs reach the store a second after they change while the reader runs,
// never inside the command: a reader killed loses at most that second.
TEST_F(KeptTabsTest, TabsAreWrittenWhileTheReaderRuns) {
  const auto stored = [this] {
    TSettingsStore store(SettingsPath());
    std::vector<std::string> tabs;
    int count = -1;
    store.TryReadInteger("TabCount", count);
    for (const std::string& name : store.Names()) {
      int number = 0;
      if (IsTabName(name, number)) tabs.push_back(name);
    }
    return std::to_string(count) + ":" + std::to_string(tabs.size());
  };
  WriteLanguage({});
  Start(false);
  form_->RememberLastPlace = true;
  form_->ShowPassage(2, 2, 1, kWholeChapter);
  form_->AddWindowButtonClick();
  form_->ShowPassage(3, 1, 1, kWholeChapter);
  form_->AddWindowButtonClick();
  EXPECT_EQ(stored(), "-1:0");
  QTest::qWait(1500);
  EXPECT_EQ(stored(), "3:3");
  form_->DeleteWindowButtonClick();
  QTest::qWait(1500);
  EXPECT_EQ(stored(), "2:2") << "the closed tab's line stays";
  const std::vector<std::string> captions = Captions();
  form_.reset();  // no close: killed
  Start();
  EXPECT_EQ(Captions(), captions);
  EXPECT_EQ(form_->Page().Book, 3);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{});
}

// Two readers on one store (one on each display): each writes what it
// changed, so one that changed nothing leaves the other's tabs, and one
// that changed a colour leaves them too.
TEST_F(KeptTabsTest, TwoReadersKeepWhatEachChanged) {
  Start(false);
  form_->RememberLastPlace = true;
  form_->ShowPassage(2, 2, 1, kWholeChapter);
  form_->close();
  Start(false);
  auto other = std::make_unique<TMainForm>(Folder());
  other->SettingsFile = SettingsPath();
  other->FormCreate();
  form_->AddWindowButtonClick();
  form_->ShowPassage(3, 1, 1, kWholeChapter);
  form_->KeepSettings();
  other->TextColor = 0x00112233;
  other->close();
  other.reset();
  TSettingsStore store(SettingsPath());
  EXPECT_EQ(store.ReadInteger("TabCount"), 2);
  EXPECT_EQ(store.ReadInteger("TextColor"), 0x00112233);
  TKeptTab tab;
  ASSERT_TRUE(DecodeKeptTab(store.ReadString("Tab2"), tab));
  EXPECT_EQ(tab.Book, 3);
}

// A tab whose module is gone comes back as a new page and says why, in the
// reader's language.
TEST_F(KeptTabsTest, ATabWhoseModuleIsGoneSaysSo) {
  WriteLanguage({"KeptTabModuleMissing=Модуль пропал: %s", "DefaultNewTabPageCaption=Новое"});
  const std::string gone = WriteFixtureModule(Folder(), "gone", ThreeBooks());
  Start(false);
  form_->RememberLastPlace = true;
  form_->ShowPassage(2, 2, 1, kWholeChapter);
  form_->AddWindowButtonClick();
  form_->OpenModule(gone);
  form_->ShowPassage(3, 1, 1, kWholeChapter);
  form_->close();
  QDir(QString::fromStdString(Folder() + "gone")).removeRecursively();
  form_.reset();  // its language goes with it: the next window's must be in force
  Start();
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{Cp("Модуль пропал: ") + gone});
  EXPECT_EQ(Captions()[1], "Новое");
  EXPECT_EQ(form_->Page().Text, NewPageNotice());
  EXPECT_TRUE(form_->Bible.IsLoaded);
  EXPECT_EQ(form_->Page().ModuleFile, Folder() + "russian/versana.ini");
}

}  // namespace
}  // namespace versana
