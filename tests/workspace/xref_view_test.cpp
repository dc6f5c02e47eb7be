// The cross-reference view: the tree of a chapter's parallel places, the
// verse and chapter shown from it, F8 in every kind of page, and the
// missing data file.
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <functional>

#include "qt1251.h"
#include "reader_fixture.h"
#include "xref_tree.h"

namespace versana {
namespace {

// Builds one six-byte xref.dat record: the source book, chapter and verse, then the target book,
// chapter and verse, with each number narrowed to one byte.
std::string Record(int fromBook, int fromChapter, int fromVerse, int toBook, int toChapter,
                   int toVerse) {
  return {static_cast<char>(fromBook), static_cast<char>(fromChapter),
          static_cast<char>(fromVerse), static_cast<char>(toBook),
          static_cast<char>(toChapter), static_cast<char>(toVerse)};
}

// Gives the same six numbers as a TCrossRef, so GroupCrossRefs can be fed directly without writing
// a file.
TCrossRef Ref(int fromBook, int fromChapter, int fromVerse, int toBook, int toChapter,
              int toVerse) {
  return TCrossRef{static_cast<std::uint8_t>(fromBook), static_cast<std::uint8_t>(fromChapter),
                   static_cast<std::uint8_t>(fromVerse), static_cast<std::uint8_t>(toBook),
                   static_cast<std::uint8_t>(toChapter), static_cast<std::uint8_t>(toVerse)};
}

TEST(GroupCrossRefsTest, OnlyAdjacentRecordsOfOneVerseShareARoot) {
  struct Case {
    const char* name;
    std::vector<TCrossRef> records;
    std::vector<XRefRoot> roots;
  };
  const VerseCode v11 = MakeVerseCode(1, 1, 1);
  const VerseCode v12 = MakeVerseCode(1, 1, 2);
  // The third case shows that grouping follows adjacency, not the verse. The sequence v11, v12,
  // v11 yields three roots, and the second v11 root does not merge with the first.
  const std::vector<Case> cases = {
      {"empty", {}, {}},
      {"one verse, two parallels in table order",
       {Ref(1, 1, 1, 2, 2, 3), Ref(1, 1, 1, 3, 1, 2)},
       {{v11, {MakeVerseCode(2, 2, 3), MakeVerseCode(3, 1, 2)}}}},
      {"a verse whose records lie apart gets two roots",
       {Ref(1, 1, 1, 2, 1, 1), Ref(1, 1, 2, 2, 1, 2), Ref(1, 1, 1, 2, 2, 1)},
       {{v11, {MakeVerseCode(2, 1, 1)}},
        {v12, {MakeVerseCode(2, 1, 2)}},
        {v11, {MakeVerseCode(2, 2, 1)}}}},
  };
  for (const Case& c : cases) {
    const std::vector<XRefRoot> roots = GroupCrossRefs(c.records);
    ASSERT_EQ(roots.size(), c.roots.size()) << c.name;
    for (std::size_t i = 0; i < roots.size(); ++i) {
      // Roots are compared in order, by verse code and by the ordered list of child codes.
      EXPECT_EQ(roots[i].Code, c.roots[i].Code) << c.name << ", root " << i;
      EXPECT_EQ(roots[i].Children, c.roots[i].Children) << c.name << ", root " << i;
    }
  }
}

class XRefViewTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    WriteDefaultModule();
    // These entries supply the heading and the %s messages that later tests match.
    WriteLanguage({"CrossReferences=Параллели", "NoXRefForCurrentPlace=Нет ссылок: %s",
                   "MustBeBibleToViewXRef=Только Библия", "CannotCreateMoreWindows=Не больше %s"});
    WriteFile(Folder() + "readme.txt", "help\r\n");
  }

  // Бытие 1: verse 1 has two parallels, verse 2 one, then verse 1 again;
  // Бытие 2 and Исход 1 one each; Левит has none.
  void WriteCrossRefs() {
    // Record order matters here. The Бытие 1:1 record after the 1:2 record starts a third root,
    // which gives the seven tree lines the tests count.
    WriteFile(Folder() + "xref.dat",
              Record(1, 1, 1, 2, 2, 3) + Record(1, 1, 1, 3, 1, 2) + Record(1, 1, 2, 2, 1, 1) +
                  Record(1, 1, 1, 2, 2, 5) + Record(1, 2, 1, 1, 3, 4) + Record(2, 1, 1, 1, 1, 1));
  }

  void StartOnPassage(int book, int chapter) {
    Start();
    // kWholeChapter shows Бытие or the given book's chapter as a passage page, the state F8 starts
    // from in most tests.
    form_->ShowPassage(book, chapter, 1, kWholeChapter);
    ASSERT_EQ(form_->Page().Mode, pmPassage);
    // Clears whatever the start reported, so later checks see only the messages of the step under
    // test.
    TakeMessages();
  }

  // Node texts from the top, children indented by two blanks.
  std::vector<std::string> TreeLines() const {
    std::vector<std::string> lines;
    // The iterator walks depth first, each root and then its children, so the positions used by
    // Open also count the children that lie between roots.
    for (QTreeWidgetItemIterator it(form_->VersesTreeView); *it != nullptr; ++it)
      lines.push_back(((*it)->parent() != nullptr ? "  " : "") + (*it)->text(0).toStdString());
    return lines;
  }

  // Selects the node at `position` (counted over the whole tree) and opens
  // it as a click does.
  void Open(int position) {
    QTreeWidgetItemIterator it(form_->VersesTreeView);
    // Stops at the end of the tree when position is too large, and the assertion below reports
    // that case.
    for (int i = 0; i < position && *it != nullptr; ++i) ++it;
    ASSERT_NE(*it, nullptr) << "no node " << position;
    form_->VersesTreeView->setCurrentItem(*it);
    // Calls the click handler directly, which acts on the current item set just above.
    form_->VersesTreeViewClick();
  }

  std::string Shown() const { return Utf(form_->MainMemo->Text()); }
  // rfind with position 0 can only match at the start, so this is a prefix test.
  bool ShownStartsWith(const std::string& prefix) const { return Shown().rfind(prefix, 0) == 0; }
  std::string TabText() const {
    return form_->MemoPages->tabText(form_->CurrentPage).toStdString();
  }

  // A shown chapter ends with twenty CR LF pairs, and the full-text comparison needs them exactly.
  static std::string TwentyLineBreaks() {
    std::string breaks;
    for (int i = 0; i < 20; ++i) breaks += "\r\n";
    return breaks;
  }
};

TEST_F(XRefViewTest, F8OnAPassageListsTheChapterAndShowsItsFirstVerse) {
  WriteCrossRefs();
  StartOnPassage(1, 1);
  // The key goes through the window, so this tests the F8 shortcut and not only the button
  // handler.
  QTest::keyClick(form_->windowHandle(), Qt::Key_F8);
  EXPECT_EQ(form_->Page().Mode, pmCrossRefs);
  EXPECT_TRUE(form_->VersesTreeView->isVisible());
  EXPECT_TRUE(form_->ChapterForwardButton->isEnabled());
  EXPECT_EQ(TreeLines(), (std::vector<std::string>{"Быт1:1", "  Исх2:3", "  Лев1:2", "Быт1:2",
                                                   "  Исх1:1", "Быт1:1", "  Исх2:5"}));
  EXPECT_EQ(TabText(), "Быт1");
  // A root shows its verse, its reference in parentheses, a blank line, the CrossReferences
  // heading, and then each child as a reference followed by its text.
  EXPECT_EQ(Shown(),
            "Book 1 chapter 1 verse 1\r\n(Быт1:1)\r\n\r\nПараллели:\r\n"
            "Исх2:3 Book 2 chapter 2 verse 3\r\nЛев1:2 Book 3 chapter 1 verse 2\r\n");
  EXPECT_EQ(form_->LastXRefIndex(), 0);
  // Tag is 0 while a single verse is shown and 1 once a chapter is shown, as the next test
  // alternates.
  EXPECT_EQ(form_->MainMemo->Tag, 0);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(XRefViewTest, OpeningANodeAgainAlternatesBetweenVerseAndChapter) {
  WriteCrossRefs();
  StartOnPassage(1, 1);
  form_->CrossRefButtonClick();

  Open(3);  // the root Быт1:2, after the first root and its two children
  // Position 3 counts the whole tree: root 0, children 1 and 2, then this root.
  EXPECT_EQ(form_->LastXRefIndex(), 3);
  EXPECT_EQ(Shown(),
            "Book 1 chapter 1 verse 2\r\n(Быт1:2)\r\n\r\nПараллели:\r\n"
            "Исх1:1 Book 2 chapter 1 verse 1\r\n");
  // Opening the same node a second time shows its whole chapter, headed by the book name and
  // chapter number.
  Open(3);
  EXPECT_EQ(Shown(),
            "Бытие, 1\r\n1 Book 1 chapter 1 verse 1\r\n2 Book 1 chapter 1 verse 2\r\n"
            "3 Book 1 chapter 1 verse 3\r\n4 Book 1 chapter 1 verse 4" +
                TwentyLineBreaks());
  EXPECT_EQ(form_->MainMemo->Tag, 1);
  Open(3);
  EXPECT_EQ(form_->MainMemo->Tag, 0);
  EXPECT_TRUE(ShownStartsWith("Book 1 chapter 1 verse 2")) << Shown();
}

TEST_F(XRefViewTest, AChildShowsItsVerseWithoutHeadingThenItsChapter) {
  WriteCrossRefs();
  StartOnPassage(1, 1);
  form_->CrossRefButtonClick();
  Open(1);  // Исх2:3
  // A child shows only its verse and reference, with no heading and no parallels, and moves the
  // current Bible place to that verse.
  EXPECT_EQ(Shown(), "Book 2 chapter 2 verse 3\r\n(Исх2:3)");
  EXPECT_EQ(form_->Bible.CurBook, 2);
  EXPECT_EQ(form_->Bible.CurChapter, 2);
  EXPECT_EQ(form_->Bible.CurFromVerse, 3);

  // Opening the same child again shows Исход 2 and moves the page there, but the tree remains that
  // of Бытие 1.
  Open(1);
  EXPECT_TRUE(ShownStartsWith("Исход, 2\r\n1 Book 2 chapter 2 verse 1")) << Shown();
  EXPECT_EQ(form_->Page().Book, 2);
  EXPECT_EQ(form_->Page().Chapter, 2);
  EXPECT_EQ(TreeLines().size(), 7u) << "the tree still lists Бытие 1";

  // F8 now leaves the view for the whole chapter of that node.
  form_->CrossRefButtonClick();
  EXPECT_EQ(form_->Page().Mode, pmPassage);
  EXPECT_FALSE(form_->VersesTreeView->isVisible());
  // The tab now names the Исход 2 passage, not the Бытие 1 of the view.
  EXPECT_EQ(TabText(), "Исх2:1-6");
  EXPECT_TRUE(ShownStartsWith("1 Book 2 chapter 2 verse 1")) << Shown();
}

TEST_F(XRefViewTest, EnterInTheTreeOpensTheSelectedNode) {
  WriteCrossRefs();
  StartOnPassage(1, 1);
  form_->CrossRefButtonClick();
  form_->VersesTreeView->setFocus();
  // Top-level item 2 is the third root, the second Быт1:1. Counted over the whole tree it sits at
  // position 5: roots at 0 and 3, children at 1, 2 and 4.
  form_->VersesTreeView->setCurrentItem(form_->VersesTreeView->topLevelItem(2));
  QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
  EXPECT_EQ(form_->LastXRefIndex(), 5);
  EXPECT_TRUE(ShownStartsWith("Book 1 chapter 1 verse 1\r\n(Быт1:1)")) << Shown();
  EXPECT_NE(Shown().find("Исх2:5 Book 2 chapter 2 verse 5"), std::string::npos) << Shown();
}

TEST_F(XRefViewTest, ChapterStepsInTheViewKeepTheTree) {
  WriteCrossRefs();
  StartOnPassage(1, 1);
  form_->CrossRefButtonClick();
  // Stepping a chapter changes the shown text to Бытие 2 but leaves the page in cross-reference
  // mode with the Бытие 1 tree.
  form_->ChapterForwardButtonClick();
  EXPECT_TRUE(ShownStartsWith("Бытие, 2\r\n1 Book 1 chapter 2 verse 1")) << Shown();
  EXPECT_EQ(form_->Page().Mode, pmCrossRefs);
  EXPECT_EQ(TreeLines().size(), 7u);
}

TEST_F(XRefViewTest, F8OnAResultsPageOpensTheViewInANewPage) {
  WriteCrossRefs();
  StartOnPassage(1, 2);
  form_->ShowPassage(1, 2, 1, 1);  // the verse a results page shows last
  // Turns the current page into a results page, so F8 must not replace it.
  form_->ShowPageContent(pmSearchResults, false);
  QTest::keyClick(form_->windowHandle(), Qt::Key_F8);
  // The view opens in a new page; page 0 keeps its results, and the tree holds only Бытие 2's
  // single record.
  ASSERT_EQ(form_->MemoPages->count(), 2);
  EXPECT_EQ(form_->CurrentPage, 1);
  EXPECT_EQ(form_->Page().Mode, pmCrossRefs);
  EXPECT_EQ(form_->Page().Book, 1);
  EXPECT_EQ(form_->Page().Chapter, 2);
  EXPECT_EQ(TreeLines(), (std::vector<std::string>{"Быт2:1", "  Быт3:4"}));
  EXPECT_EQ(form_->Pages[0]->Mode, pmSearchResults);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(XRefViewTest, F8OnAResultsPageWithNoRoomForAPageKeepsTheResults) {
  WriteCrossRefs();
  StartOnPassage(1, 2);
  // Fills the page tabs up to kMaxPages, so the view has no page to open in. The refusal is then
  // expected, and the results page stays.
  for (int i = 1; i < kMaxPages; ++i) form_->AddWindowButtonClick();
  form_->ShowPageContent(pmSearchResults, false);
  form_->CrossRefButtonClick();
  EXPECT_EQ(Utf(TakeMessages().at(0)), "Не больше 20");
  EXPECT_EQ(form_->Page().Mode, pmSearchResults);
}

TEST_F(XRefViewTest, RefusedWhereThereIsNoBibleWithTheOldTestament) {
  struct Case {
    const char* name;
    std::vector<std::string> description;
    bool textPage;
  };
  const std::vector<Case> cases = {
      {"not a Bible", {"Bible=N"}, false},
      {"a Bible without the Old Testament", {"Bible=Y", "OldTestament=N"}, false},
      {"a text page", {}, true},
  };
  WriteCrossRefs();
  for (const Case& c : cases) {
    // Drops the form before rewriting the module, so each case starts fresh with its own
    // description.
    form_.reset();
    WriteDefaultModule(c.description);
    Start();
    // The text-page case skips ShowPassage and tries F8 on the page Start shows.
    if (!c.textPage) form_->ShowPassage(1, 1, 1, kWholeChapter);
    // Captured so the check below proves the refusal left the page's mode unchanged.
    const std::uint8_t mode = form_->Page().Mode;
    TakeMessages();
    form_->CrossRefButtonClick();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{Cp("Только Библия")}) << c.name;
    EXPECT_EQ(form_->Page().Mode, mode) << c.name;
    EXPECT_FALSE(form_->VersesTreeView->isVisible()) << c.name;
  }
}

TEST_F(XRefViewTest, AChapterWithoutRecordsIsReportedAndStaysAPassage) {
  WriteCrossRefs();
  // Левит has no records, so the request reports the book and chapter, and the passage text stays
  // as it was.
  StartOnPassage(3, 1);
  const std::string text = Shown();
  form_->CrossRefButtonClick();
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{Cp("Нет ссылок: Левит, 1")});
  EXPECT_EQ(form_->Page().Mode, pmPassage);
  EXPECT_FALSE(form_->VersesTreeView->isVisible());
  EXPECT_EQ(Shown(), text);
}

// Through the view and out of it, every step back shows exactly what was
// shown before, one step a press, and forward again.
TEST_F(XRefViewTest, HistoryWalksBackThroughTheViewAsItWasShown) {
  WriteCrossRefs();
  StartOnPassage(1, 1);
  // Captures a fingerprint of everything a history step can change: the tab, address, mode, tree
  // lines and current node, and the shown text.
  const auto screen = [this] {
    std::string seen = TabText() + " | " + form_->AddressEdit->text().toStdString() + " | mode " +
                       std::to_string(form_->Page().Mode) + " | ";
    if (form_->VersesTreeView->isVisible()) {
      for (const std::string& line : TreeLines()) seen += line + ",";
      const QTreeWidgetItem* current = form_->VersesTreeView->currentItem();
      seen += " at " + (current != nullptr ? current->text(0).toStdString() : "none");
    }
    return seen + " | " + Shown();
  };
  const auto clickNode = [this](int position) {
    QTreeWidgetItemIterator it(form_->VersesTreeView);
    for (int i = 0; i < position; ++i) ++it;
    form_->VersesTreeView->setCurrentItem(*it);
    // Emits the signal a mouse click would, unlike Open, which calls the handler directly.
    emit form_->VersesTreeView->itemClicked(*it, 0);
  };
  const auto key = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form_->windowHandle(), key, modifiers);
  };
  std::vector<std::string> seen = {screen()};
  const std::vector<std::function<void()>> steps = {
      [&] { key(Qt::Key_F8); },    // the tree of Бытие 1, its first verse
      [&] { clickNode(1); },       // the parallel Исх2:3
      [&] { clickNode(1); },       // its chapter, Исход 2
      [&] { key(Qt::Key_F8); },    // out of the view: Исход 2
  };
  for (const auto& step : steps) {
    step();
    // Every step must change the screen, or a history step could not be told apart from no step.
    ASSERT_NE(screen(), seen.back()) << "a step that changed nothing";
    seen.push_back(screen());
  }
  // Walks i from seen.size() - 2 down to 0. With five screens, that is four Alt+Left presses back
  // to the start.
  for (std::size_t i = seen.size() - 1; i-- > 0;) {
    key(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(screen(), seen[i]) << "back to step " << i;
  }
  // At the oldest entry the back button is disabled.
  EXPECT_FALSE(form_->findChild<QToolButton*>("HistoryBackButton")->isEnabled());
  for (std::size_t i = 1; i < seen.size(); ++i) {
    key(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(screen(), seen[i]) << "forward to step " << i;
  }
  // Back in the verse of the parallel, opening its node again shows its
  // chapter, and F8 from there leaves for that chapter, as the first time.
  key(Qt::Key_Left, Qt::AltModifier);
  key(Qt::Key_Left, Qt::AltModifier);
  // Two steps back from the chapter outside the view lead to the verse of Исх2:3 inside the view.
  ASSERT_EQ(screen(), seen[2]);
  clickNode(1);
  EXPECT_EQ(screen(), seen[3]);
  key(Qt::Key_F8);
  EXPECT_EQ(screen(), seen[4]);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(XRefViewTest, AMissingDataFileIsReportedAtEveryRequest) {
  StartOnPassage(1, 1);
  // The file is not remembered as missing. Each press tries again and reports both the read error
  // and the empty chapter.
  for (int press = 1; press <= 2; ++press) {
    QTest::keyClick(form_->windowHandle(), Qt::Key_F8);
    EXPECT_EQ(TakeMessages(),
              (std::vector<std::string>{Cp("ERROR in file ") + Folder() + "xref.dat",
                                        Cp("Нет ссылок: Бытие, 1")}))
        << "press " << press;
    EXPECT_EQ(form_->Page().Mode, pmPassage) << "press " << press;
  }
  // Once the file is there, the next request reads it.
  WriteCrossRefs();
  // The next request reads the newly written file; no earlier failure is kept.
  form_->CrossRefButtonClick();
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_EQ(form_->Page().Mode, pmCrossRefs);
}

}  // namespace
}  // namespace versana
