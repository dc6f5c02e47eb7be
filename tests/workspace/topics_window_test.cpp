// Topics in the reader: the list narrowed as the reader types, a topic's
// verses as a results page (its entries, the places read, the tabs kept),
// the topics of a verse in the text's context menu, and a topics file that
// cannot be used.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTextBlock>
#include <functional>

#include "kept_tab.h"
#include "modal_dialog.h"
#include "reader_fixture.h"
#include "search.h"
#include "topics.h"
#include "topics_form.h"
#include "topics_menu.h"

namespace versana {
namespace {

// 39 books, the Old Testament's layout, so topics pair with them by the
// canon; two chapters of three verses each.
std::vector<FixtureBook> OldTestament() {
  std::vector<FixtureBook> books;
  for (int b = 1; b <= 39; ++b)
    books.push_back({"Book" + std::to_string(b),
                     std::string("S") + char('a' + (b - 1) / 26) + char('a' + (b - 1) % 26), {3, 3}});
  return books;
}

// AARON names Genesis 1:1-2 and 1:2:3; LOVE names Genesis 1:1, Leviticus
// 2:2 and John 3:16, which the module lacks; 25 more name Genesis 1:2.
std::string TopicsFile() {
  std::vector<std::pair<std::string, std::vector<TTopicPlace>>> topics = {
      {"AARON", {{1, 1, 1, 2}, {1, 2, 3, 3}}},
      {"BROTHERLY LOVE", {{3, 1, 3, 3}}},
      {"LOVE", {{1, 1, 1, 1}, {3, 2, 2, 2}, {43, 3, 16, 16}}},
  };
  for (int i = 1; i <= 25; ++i)
    topics.push_back({"TOPIC" + std::string(i < 10 ? "0" : "") + std::to_string(i), {{1, 1, 2, 2}}});
  return TopicsFileBytes(topics);
}

class TopicsWindowTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    WriteFixtureModule(Folder(), "russian", OldTestament(),
                       {"BibleShortName=OT", "Alphabet=abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"});
    WriteFile(Folder() + "topics.dat", TopicsFile());
    WriteLanguage({"TopicPlacesLeftOut=left out: %d", "TopicsUnreadable=cannot read %s",
                   "TopicsDamaged=damaged %s", "TopicMissing=no topic %s",
                   "TopicsSubmenu=Topics", "TopicsMore=More"});
  }

  TTopicsForm* Form() const { return form_->findChild<TTopicsForm*>("TopicsForm"); }
  QAction* Command() const { return form_->findChild<QAction*>("TopicsMenu"); }

  std::vector<std::string> Entries() const {
    std::vector<std::string> entries;
    for (const ResultLine& line : form_->Page().ResultLines) entries.push_back(Utf(line.Text));
    return entries;
  }
  std::vector<std::string> ListedTopics() const {
    std::vector<std::string> names;
    for (int i = 0; i < Form()->TopicList->count(); ++i)
      names.push_back(Form()->TopicList->item(i)->text().toStdString());
    return names;
  }

  // Types `typed` into the list's field and takes the topic with Enter.
  void ChooseByTyping(const char* typed, std::vector<std::string>* listed = nullptr) {
    WhenShown(Form(), [this, typed, listed] {
      QTest::keyClicks(Form()->FilterEdit, typed);
      if (listed != nullptr) *listed = ListedTopics();
      QTest::keyClick(Form()->FilterEdit, Qt::Key_Return);
    });
    Command()->trigger();
  }

  // The context menu of `memo` (the main text when null) at the start of
  // text line `line`; null when none opened. The menu is left open.
  QMenu* ContextMenuAtLine(int line, TColorMemo* memo = nullptr) {
    if (memo == nullptr) memo = form_->MainMemo;
    const QTextBlock block = memo->document()->findBlockByNumber(line);
    QTextCursor cursor(block);
    const QPoint pos = memo->cursorRect(cursor).center() + QPoint(4, 0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, memo->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(memo->viewport(), &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }

  // The topics the context menu of `memo` at text line `line` names, "More"
  // left out; empty when it has no topics submenu.
  std::vector<std::string> MenuTopicsAtLine(int line, TColorMemo* memo = nullptr) {
    QMenu* menu = ContextMenuAtLine(line, memo);
    std::vector<std::string> names;
    if (menu == nullptr) return {"(no menu)"};
    if (auto* topics = menu->findChild<QMenu*>("TopicsContextMenu")) {
      for (QAction* action : topics->actions())
        if (!action->isSeparator() && action->objectName() != "MoreTopics")
          names.push_back(action->text().toStdString());
    }
    menu->close();
    return names;
  }
};

const std::vector<std::string> kLoveEntries = {"Saa1:1", "Sac2:2"};

// The topics of Genesis 1:2 the context menu names: AARON and the first 19
// of the 25 others.
std::vector<std::string> SecondVerseTopics() {
  std::vector<std::string> names{"AARON"};
  for (int i = 1; i <= 19; ++i)
    names.push_back("TOPIC" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  return names;
}

TEST_F(TopicsWindowTest, TheListNarrowsAsTheReaderTypesAndEnterOpensTheTopicsVerses) {
  Start();
  form_->ShowPassage(2, 1, 1, kWholeChapter);
  TakeMessages();
  ASSERT_NE(Command(), nullptr);
  EXPECT_EQ(Command()->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
  EXPECT_TRUE(form_->ActionMenu->actions().contains(Command()));

  std::vector<std::string> listed;
  ChooseByTyping("love", &listed);
  EXPECT_EQ(listed, (std::vector<std::string>{"BROTHERLY LOVE", "LOVE"}));
  TBiblePage& page = form_->Page();
  EXPECT_EQ(page.Mode, pmSearchResults);
  EXPECT_EQ(page.Topic, "LOVE");
  EXPECT_EQ(Entries(), kLoveEntries);
  EXPECT_TRUE(form_->ResultsListBox->isVisible());
  EXPECT_EQ(form_->MemoPages->tabText(form_->CurrentPage), "OT LOVE");
  EXPECT_EQ(form_->AddressEdit->text(), "#LOVE");
  // John 3:16 is in no book of this module.
  EXPECT_TRUE(form_->MessagePanel->isVisible());
  EXPECT_EQ(form_->MessagePanel->text(), "left out: 1");
  EXPECT_NE(Utf(form_->MainMemo->Text()).find("Book 1 chapter 1 verse 1"), std::string::npos);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{});

  // Each entry opens its verse, as a search's do.
  form_->ResultsListBox->setCurrentRow(1);
  EXPECT_NE(Utf(form_->MainMemo->Text()).find("Book 3 chapter 2 verse 2"), std::string::npos);

  // Back to the passage, forward to the topic again.
  form_->HistoryBackClick();
  form_->HistoryBackClick();
  EXPECT_EQ(form_->Page().Mode, pmPassage);
  EXPECT_EQ(form_->Page().Book, 2);
  form_->HistoryForwardClick();
  EXPECT_EQ(form_->Page().Mode, pmSearchResults);
  EXPECT_EQ(Entries(), kLoveEntries);
  EXPECT_EQ(form_->MemoPages->tabText(form_->CurrentPage), "OT LOVE");
}

// Enter, a double click and OK take the topic selected; Esc and Cancel
// leave the page as it was.
TEST_F(TopicsWindowTest, TheListTakesTheSelectedTopicByEveryWayOfChoosing) {
  Start();
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  const struct {
    const char* how;
    std::function<void(TTopicsForm&)> choose;
    std::string topic;  // empty: none taken
  } cases[] = {
      {"Enter", [](TTopicsForm& f) { QTest::keyClick(f.TopicList, Qt::Key_Return); }, "AARON"},
      {"double click",
       [](TTopicsForm& f) {
         f.TopicList->setCurrentRow(1);
         emit f.TopicList->itemDoubleClicked(f.TopicList->currentItem());
       },
       "BROTHERLY LOVE"},
      {"OK",
       [](TTopicsForm& f) {
         QTest::keyClick(f.FilterEdit, Qt::Key_Down);
         QTest::keyClick(f.FilterEdit, Qt::Key_Down);
         f.OKButton->click();
       },
       "LOVE"},
      {"Esc", [](TTopicsForm& f) { QTest::keyClick(f.FilterEdit, Qt::Key_Escape); }, ""},
      {"Cancel", [](TTopicsForm& f) { f.CancelButton->click(); }, ""},
  };
  for (const auto& c : cases) {
    form_->ShowPassage(1, 1, 1, kWholeChapter);
    WhenShown(Form(), [this, &c] {
      Form()->FilterEdit->clear();
      c.choose(*Form());
    });
    Command()->trigger();
    EXPECT_FALSE(Form()->isVisible()) << c.how;
    if (c.topic.empty()) {
      EXPECT_EQ(form_->Page().Mode, pmPassage) << c.how;
    } else {
      EXPECT_EQ(form_->Page().Mode, pmSearchResults) << c.how;
      EXPECT_EQ(form_->Page().Topic, c.topic) << c.how;
    }
  }
}

TEST_F(TopicsWindowTest, ARangeGivesEachOfItsVersesAndTheAddressLineOpensATopic) {
  Start();
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  form_->AddressEdit->setText("#aaron");
  form_->AddressEditDblClick();
  EXPECT_EQ(form_->Page().Topic, "AARON");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Saa1:1", "Saa1:2", "Saa2:3"}));
  // Nothing left out: the strip stays hidden.
  EXPECT_FALSE(form_->MessagePanel->isVisible());

  // A name no topic bears: the list narrowed to it.
  std::vector<std::string> listed;
  QString field;
  WhenShown(Form(), [&] {
    listed = ListedTopics();
    field = Form()->FilterEdit->text();
    Form()->reject();
  });
  form_->AddressEdit->setText("#brother");
  form_->AddressEditDblClick();
  EXPECT_EQ(field, "brother");
  EXPECT_EQ(listed, std::vector<std::string>{"BROTHERLY LOVE"});
  EXPECT_EQ(form_->Page().Topic, "AARON");

  // A search run on the page makes it the search's: so it is kept.
  TMainForm::TPageSearch search;
  ASSERT_EQ(PrepareSearchWords(form_->Bible, "chapter", "", false, search.Settings.Words),
            SearchTermStatus::Ok);
  search.Caption = "chapter";
  form_->SearchPage(std::move(search));
  form_->Busy = false;
  ASSERT_EQ(form_->Page().Mode, pmSearchResults);
  EXPECT_EQ(form_->Page().ResultLines.size(), 39u * 6u);
  EXPECT_TRUE(form_->Page().Topic.empty());
  EXPECT_EQ(KeptTabOf(form_->Page(), "x").What, TKeptTab::Results);
}

TEST_F(TopicsWindowTest, ATopicsPageComesBackAfterARestart) {
  Start();
  form_->RememberLastPlace = true;
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  form_->AddWindowButtonClick();
  ChooseByTyping("love");
  ASSERT_EQ(Entries(), kLoveEntries);
  const QString caption = form_->MemoPages->tabText(1);
  form_->close();
  form_.reset();  // before the next window takes the messages' language
  Start();
  EXPECT_EQ(form_->CurrentPage, 1);
  EXPECT_EQ(form_->Page().Mode, pmSearchResults);
  EXPECT_EQ(form_->Page().Topic, "LOVE");
  EXPECT_EQ(Entries(), kLoveEntries);
  EXPECT_EQ(form_->MemoPages->tabText(1), caption);
  EXPECT_EQ(form_->AddressEdit->text(), "#LOVE");
  TakeMessages();
  form_->close();
  form_.reset();

  // The topic gone from the file: the tab comes back as a new page, and
  // says why.
  WriteFile(Folder() + "topics.dat", TopicsFileBytes({{"AARON", {{1, 1, 1, 1}}}}));
  Start();
  EXPECT_EQ(form_->Page().Mode, pmPassage);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"no topic LOVE"});
}

TEST_F(TopicsWindowTest, ATopicsFileThatCannotBeUsedIsToldAndThePageStays) {
  const std::string file = Folder() + "topics.dat";
  const std::string whole = TopicsFile();
  const struct {
    const char* what;
    bool present;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"missing", false, "", "cannot read " + file},
      {"cut short", true, whole.substr(0, whole.size() / 2), "damaged " + file},
      {"its end line lost", true, whole.substr(0, whole.rfind("end ")), "damaged " + file},
      {"not a topics file", true, "AARON\t1.1.1\n", "damaged " + file},
  };
  Start();
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  TakeMessages();
  for (const auto& c : cases) {
    QFile::remove(QString::fromStdString(file));
    if (c.present) WriteFile(file, c.bytes);
    // A fresh window reads the file anew.
    form_->close();
    form_.reset();
    Start();
    form_->ShowPassage(1, 1, 1, kWholeChapter);
    TakeMessages();
    bool listShown = false;
    WhenShown(Form(), [&] {
      listShown = true;
      Form()->reject();
    });
    Command()->trigger();
    EXPECT_FALSE(listShown) << c.what;
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.message}) << c.what;
    EXPECT_EQ(form_->Page().Mode, pmPassage) << c.what;
    // The context menu names no topics, and says nothing at each click.
    QMenu* menu = ContextMenuAtLine(0);
    ASSERT_NE(menu, nullptr) << c.what;
    EXPECT_EQ(menu->findChild<QMenu*>("TopicsContextMenu"), nullptr) << c.what;
    menu->close();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{}) << c.what;
  }
}

TEST_F(TopicsWindowTest, TheContextMenuNamesTheTopicsOfTheVerseUnderTheMouse) {
  Start();
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  std::vector<std::string> many;
  for (int i = 1; i <= 19; ++i)
    many.push_back("TOPIC" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  many.insert(many.begin(), "AARON");
  const struct {
    int line;
    std::vector<std::string> topics;  // empty: no submenu
    bool more;
  } cases[] = {
      {0, {"AARON", "LOVE"}, false},
      {1, many, true},  // 26 topics: the first 20 and "More"
      {2, {}, false},   // verse 3 is in no topic
      {3, {}, false},   // the reference line
  };
  for (const auto& c : cases) {
    QMenu* menu = ContextMenuAtLine(c.line);
    ASSERT_NE(menu, nullptr) << c.line;
    // The text's own entries stay.
    EXPECT_GE(menu->actions().size(), 2) << c.line;
    QMenu* topics = menu->findChild<QMenu*>("TopicsContextMenu");
    if (c.topics.empty()) {
      EXPECT_EQ(topics, nullptr) << c.line;
      menu->close();
      continue;
    }
    ASSERT_NE(topics, nullptr) << c.line;
    std::vector<std::string> names;
    bool more = false;
    for (QAction* action : topics->actions()) {
      if (action->isSeparator()) continue;
      if (action->objectName() == "MoreTopics")
        more = true;
      else
        names.push_back(action->text().toStdString());
    }
    EXPECT_EQ(names, c.topics) << c.line;
    EXPECT_EQ(more, c.more) << c.line;
    menu->close();
  }

  // An entry opens its topic.
  QMenu* menu = ContextMenuAtLine(0);
  ASSERT_NE(menu, nullptr);
  QMenu* topics = menu->findChild<QMenu*>("TopicsContextMenu");
  ASSERT_NE(topics, nullptr);
  topics->actions().at(1)->trigger();
  menu->close();
  EXPECT_EQ(form_->Page().Topic, "LOVE");
  EXPECT_EQ(Entries(), kLoveEntries);

  // "More" lists every topic of the verse, and only those.
  form_->HistoryBackClick();
  ASSERT_EQ(form_->Page().Mode, pmPassage);
  menu = ContextMenuAtLine(1);
  ASSERT_NE(menu, nullptr);
  QAction* moreEntry = menu->findChild<QAction*>("MoreTopics");
  ASSERT_NE(moreEntry, nullptr);
  std::vector<std::string> listed;
  WhenShown(Form(), [&] {
    listed = ListedTopics();
    QTest::keyClicks(Form()->FilterEdit, "25");
    QTest::keyClick(Form()->FilterEdit, Qt::Key_Return);
  });
  menu->close();
  moreEntry->trigger();
  EXPECT_EQ(listed.size(), 26u);
  EXPECT_EQ(form_->Page().Topic, "TOPIC25");
}

// The first block of `memo` beginning with `start`; -1 when none does.
int BlockStarting(const TColorMemo* memo, const QString& start) {
  for (QTextBlock block = memo->document()->firstBlock(); block.isValid(); block = block.next())
    if (block.text().startsWith(start)) return block.blockNumber();
  return -1;
}

// Both texts of the parallel view are padded to keep their verses level:
// the menu names the topics of the verse whose row the line is in.
TEST_F(TopicsWindowTest, TheContextMenuOfEitherParallelTextNamesTheTopicsOfItsVerse) {
  const std::string second = WriteFixtureModule(Folder(), "second", OldTestament());
  // A first verse long enough to wrap: the first text is padded after it.
  std::string longVerse = "<p>1";
  for (int i = 0; i < 40; ++i) longVerse += " long";
  WriteFile(Folder() + "second/book1.txt",
            "<h2>Book1\r\n<h4>1\r\n" + longVerse + "\r\n<p>2 two\r\n<p>3 three\r\n<h4>2\r\n<p>1 a\r\n");
  Start();
  form_->resize(700, 500);
  TColorMemo* secondText = ShowBeside(1, 1, second);
  ASSERT_NE(secondText, nullptr);
  const int padded = BlockStarting(form_->MainMemo, "2 ") - 1;
  ASSERT_GT(padded, 0) << "the first text is not padded";
  const struct {
    const char* what;
    TColorMemo* memo;
    int line;
    std::vector<std::string> topics;
  } cases[] = {
      {"first text, verse 1", form_->MainMemo, BlockStarting(form_->MainMemo, "1 "), {"AARON", "LOVE"}},
      {"first text, a padding line of verse 1", form_->MainMemo, padded, {"AARON", "LOVE"}},
      {"first text, verse 2", form_->MainMemo, padded + 1, SecondVerseTopics()},
      {"first text, verse 3", form_->MainMemo, BlockStarting(form_->MainMemo, "3 "), {}},
      {"second text, verse 1", secondText, BlockStarting(secondText, "1 "), {"AARON", "LOVE"}},
      {"second text, verse 2", secondText, BlockStarting(secondText, "2 "), SecondVerseTopics()},
      {"second text, verse 3", secondText, BlockStarting(secondText, "3 "), {}},
  };
  for (const auto& c : cases) {
    ASSERT_GE(c.line, 0) << c.what;
    EXPECT_EQ(MenuTopicsAtLine(c.line, c.memo), c.topics)
        << c.what << ", line " << c.line << ":\n" << c.memo->toPlainText().toStdString();
  }
}

// A results or cross-reference page mixes chapters: the menu names the
// topics of the verse the line shows, in each form the page shows verses.
TEST_F(TopicsWindowTest, ResultsAndCrossReferencePagesNameTheTopicsOfTheLinesVerse) {
  // Genesis 1:1 has one parallel, Leviticus 2:2.
  WriteFile(Folder() + "xref.dat", std::string{1, 1, 1, 3, 2, 2});
  Start();
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  TakeMessages();
  const std::vector<std::string> firstVerse = {"AARON", "LOVE"};
  const std::vector<std::string> leviticus = {"LOVE"};
  const struct {
    const char* what;
    std::function<void()> show;
    std::vector<std::pair<int, std::vector<std::string>>> lines;
  } cases[] = {
      {"a topic's first verse", [this] { ChooseByTyping("love"); }, {{0, firstVerse}}},
      {"an entry's verse",
       [this] { form_->ResultsListBox->setCurrentRow(1); },
       {{0, leviticus}}},
      {"an entry's chapter",
       [this] {
         form_->ResultsListBox->setCurrentRow(0);
         form_->ResultsListBoxDblClick();
       },
       {{0, {}}, {1, firstVerse}, {2, SecondVerseTopics()}, {3, {}}}},
      {"a cross-reference",
       [this] {
         form_->ShowPassage(1, 1, 1, kWholeChapter);
         form_->CrossRefButtonClick();
       },
       {{0, firstVerse}, {1, firstVerse}, {3, {}}, {4, leviticus}}},
      {"a cross-reference's chapter", [this] { form_->VersesTreeViewClick(); },
       {{0, {}}, {2, SecondVerseTopics()}}},
  };
  for (const auto& c : cases) {
    c.show();
    for (const auto& [line, topics] : c.lines)
      EXPECT_EQ(MenuTopicsAtLine(line), topics)
          << c.what << ", line " << line << ":\n" << Utf(form_->MainMemo->Text());
  }
  EXPECT_EQ(form_->Page().Mode, pmCrossRefs);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{});
}

}  // namespace
}  // namespace versana
