// Reading pages: opening, closing and switching tabs, each page keeping its
// text, caret, mode and module.
#include <QApplication>
#include <QTest>
#include <functional>

#include "crossref.h"
#include "qt1251.h"
#include "reader_fixture.h"
#include "tabcontrol.h"

namespace versana {
namespace {

class PagesTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    WriteDefaultModule();
    // The limit message carries a %s, which NoMoreThanTwentyPages expects to be filled with 20.
    WriteLanguage({"CannotCreateMoreWindows=Не больше %s окон",
                   "DefaultNewTabPageCaption=Новое окно", "DefaultTabPageCaption=О программе"});
    // Written before Start so that it exists when the window first opens; the caption test expects
    // the start-up page to be in text-file mode.
    WriteFile(Folder() + "readme.txt", "help\r\n");
    Start();
    // Drains the start-up messages so that each test's own TakeMessages calls see only what the
    // test itself caused.
    TakeMessages();
  }

  // Opens a new page showing the whole of `chapter` of `book`.
  void OpenPageWith(int book, int chapter) {
    // The new page becomes current, so ShowPassage fills it rather than the page opened before.
    form_->AddWindowButtonClick();
    form_->ShowPassage(book, chapter, 1, kWholeChapter);
  }
};

TEST_F(PagesTest, NoMoreThanTwentyPages) {
  // The window starts with one page, so kMaxPages - 1 clicks fill it up to the 20 asserted.
  for (int i = 1; i < kMaxPages; ++i) form_->AddWindowButtonClick();
  ASSERT_EQ(form_->MemoPages->count(), 20);
  EXPECT_TRUE(TakeMessages().empty());
  // The click past the limit is refused: the count stays at 20 and exactly one message is
  // produced.
  form_->AddWindowButtonClick();
  EXPECT_EQ(form_->MemoPages->count(), 20);
  const std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(Utf(messages[0]), "Не больше 20 окон");
  EXPECT_FALSE(form_->Busy);
}

// A command that holds the window busy lets it go, with the hourglass, on
// every way out: done, refused with a message, or one page short of work.
TEST_F(PagesTest, EveryCommandLeavesTheWindowNeitherBusyNorWaiting) {
  // The cases share one form and run in order, so each starts from the pages the previous case
  // left: one page for the first three, then two, back to one after "close page".
  const struct {
    const char* name;
    std::function<void()> run;
  } cases[] = {
      {"copy", [this] { form_->CopyButtonClick(); }},
      {"the last page not closed", [this] { form_->DeleteWindowButtonClick(); }},
      {"no neighbour to go to", [this] { form_->NextWindow(); }},
      {"new page", [this] { form_->AddWindowButtonClick(); }},
      {"next page", [this] { form_->NextWindow(); }},
      {"previous page", [this] { form_->PreviousWindow(); }},
      {"close page", [this] { form_->DeleteWindowButtonClick(); }},
      {"a page too many",
       [this] {
         // From one page, kMaxPages + 1 clicks open 19 pages and are then refused, so the refusal
         // path runs too and the count ends at kMaxPages.
         for (int i = 0; i <= kMaxPages; ++i) form_->AddWindowButtonClick();
       }},
  };
  for (const auto& c : cases) {
    c.run();
    EXPECT_FALSE(form_->Busy) << c.name;
    // A null override cursor means the hourglass was restored on this way out.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.name;
  }
  EXPECT_EQ(form_->MemoPages->count(), kMaxPages);
  // Drains the "last page" and limit messages that the cases produced.
  TakeMessages();
}

TEST_F(PagesTest, TheLastPageCannotBeClosedAndOnePageHasNoNeighbours) {
  form_->DeleteWindowButtonClick();
  // The language written in SetUp has no text for this key, so the message is the key itself.
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"CannotDeleteLastWindow"});
  EXPECT_EQ(form_->MemoPages->count(), 1);
  form_->NextWindow();
  form_->PreviousWindow();
  // With one page, both steps leave page 0 current.
  EXPECT_EQ(form_->CurrentPage, 0);
  EXPECT_FALSE(form_->Busy);
}

TEST_F(PagesTest, ClosingTheMiddlePageBringsTheThirdWithItsState) {
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  OpenPageWith(2, 2);
  OpenPageWith(3, 1);
  // The caret is set on the third page, which is current after the second OpenPageWith.
  form_->MainMemo->SetCaretLine(1);
  form_->MainMemo->SetCaretColumn(3);
  const QString thirdCaption = form_->MemoPages->tabText(2);
  const std::string thirdText = form_->MainMemo->Text();
  // The ASSERT confirms that the tab change reached the form before the close.
  form_->MemoPages->setCurrentIndex(1);  // as a click on the tab
  ASSERT_EQ(form_->CurrentPage, 1);

  // Closing page 1 shifts page 2 into its place; the checks below show that the caption, text,
  // caret, book, mode and module move with it.
  form_->DeleteWindowButtonClick();
  EXPECT_EQ(form_->MemoPages->count(), 2);
  EXPECT_EQ(form_->MemoPages->currentIndex(), 1);
  EXPECT_EQ(form_->CurrentPage, 1);
  EXPECT_EQ(form_->MemoPages->tabText(1), thirdCaption);
  EXPECT_EQ(form_->MainMemo->Text(), thirdText);
  EXPECT_EQ(form_->MainMemo->GetCaretLine(), 1);
  EXPECT_EQ(form_->MainMemo->GetCaretColumn(), 3);
  EXPECT_EQ(form_->Page().Book, 3);
  EXPECT_EQ(form_->Page().Mode, pmPassage);
  EXPECT_EQ(form_->Page().ModuleFile, form_->Bible.ModuleFile);
  // The freed page record holds nothing of the closed page.
  EXPECT_TRUE(form_->Pages[2]->Text.empty());
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(PagesTest, ClosingTheLastPageMakesItsLeftNeighbourCurrent) {
  // Pages are now 0, chapter 2 and chapter 3; closing the current one, index 2, leaves index 1
  // with chapter 2.
  OpenPageWith(1, 2);
  OpenPageWith(1, 3);
  form_->DeleteWindowButtonClick();
  EXPECT_EQ(form_->MemoPages->count(), 2);
  EXPECT_EQ(form_->CurrentPage, 1);
  EXPECT_EQ(form_->Page().Chapter, 2);
}

TEST_F(PagesTest, TheCaretComesBackWhereItWas) {
  form_->ShowPassage(1, 3, 1, kWholeChapter);
  form_->MainMemo->SetCaretLine(3);
  form_->MainMemo->SetCaretColumn(5);
  form_->AddWindowButtonClick();
  EXPECT_EQ(form_->MainMemo->GetCaretLine(), 0);
  form_->MemoPages->setCurrentIndex(0);
  EXPECT_EQ(form_->MainMemo->GetCaretLine(), 3);
  EXPECT_EQ(form_->MainMemo->GetCaretColumn(), 5);
}

TEST_F(PagesTest, ANewPageShowsTheNoticeAndStepsFromThePlaceItCameFrom) {
  form_->ShowPassage(1, 2, 1, kWholeChapter);
  form_->AddWindowButtonClick();
  // The new page shows only the notice, yet ChapterForward steps from 1:2, the place of the page
  // it was opened from, to 1:3.
  EXPECT_EQ(form_->MainMemo->Text(), NewPageNotice());
  EXPECT_EQ(Utf(FromQt(form_->MemoPages->tabText(1))), "Новое окно");
  EXPECT_EQ(TabImage(form_->MemoPages, 1), imPassage);
  form_->ChapterForwardButtonClick();
  EXPECT_EQ(form_->Page().Book, 1);
  EXPECT_EQ(form_->Page().Chapter, 3);
  EXPECT_NE(form_->MainMemo->Text().find("Book 1 chapter 3 verse 5"), std::string::npos);
}

TEST_F(PagesTest, ResultsPageComesBackWithItsListAndEntry) {
  TBiblePage& page = form_->Page();
  page.ResultLines = {{Cp("Быт1:2"), MakeVerseCode(1, 1, 2)}, {Cp("Исх2:5"), MakeVerseCode(2, 2, 5)}};
  page.ResultRow = 1;
  form_->ShowPageContent(pmSearchResults, false);
  EXPECT_TRUE(form_->ResultsListBox->isVisibleTo(form_.get()));
  // The chapter steps are disabled while a results list is shown.
  EXPECT_FALSE(form_->ChapterBackButton->isEnabled());
  EXPECT_EQ(TabImage(form_->MemoPages, 0), imSearch);
  form_->AddWindowButtonClick();
  EXPECT_FALSE(form_->ResultsListBox->isVisibleTo(form_.get()));
  // The new page hid the list; returning to page 0 rebuilds it from ResultLines and ResultRow.
  form_->PreviousWindow();
  ASSERT_EQ(form_->ResultsListBox->count(), 2);
  EXPECT_EQ(form_->ResultsListBox->currentRow(), 1);
  EXPECT_EQ(form_->ResultsListBox->EntryCode(1), MakeVerseCode(2, 2, 5));
  EXPECT_EQ(Utf(FromQt(form_->ResultsListBox->EntryText(0))), "Быт1:2");
}

TEST_F(PagesTest, TabsWrapAroundAndATabChangeWaitsWhileBusy) {
  OpenPageWith(1, 2);
  OpenPageWith(1, 3);
  // From the last page, Next wraps to 0 and Previous then wraps back to 2.
  form_->NextWindow();
  EXPECT_EQ(form_->CurrentPage, 0);
  form_->PreviousWindow();
  EXPECT_EQ(form_->CurrentPage, 2);

  form_->Busy = true;  // as while a search lets events run
  // While Busy, the change is refused and the tab bar is put back on page 2.
  form_->MemoPages->setCurrentIndex(0);
  EXPECT_EQ(form_->CurrentPage, 2);
  EXPECT_EQ(form_->MemoPages->currentIndex(), 2);
  form_->Busy = false;
  form_->MemoPages->setCurrentIndex(0);
  EXPECT_EQ(form_->CurrentPage, 0);
}

TEST_F(PagesTest, CaptionCarriesTheModuleShortNameAndTheAddressLineTheReference) {
  struct Case {
    std::string shortName;  // UTF-8
    std::string tab;
  } cases[] = {{"RST", "RST Быт1:1-4"}, {"", "Быт1:1-4"}, {"  ", "Быт1:1-4"}};
  // The help page shown at start-up: the first passage shown in its place
  // brings its reference to the address line.
  ASSERT_EQ(form_->Page().Mode, pmTextFile);
  EXPECT_TRUE(form_->AddressEdit->text().isEmpty());
  form_->ShowPassage(2, 1, 1, kWholeChapter);
  // Book 2 chapter 1 has two verses, so the reference reads 1,2.
  EXPECT_EQ(Utf(FromQt(form_->AddressEdit->text())), "Исх1:1,2");
  for (const Case& c : cases) {
    // An empty or blank short name leaves the caption with the reference alone, with no leading
    // space.
    form_->Bible.BibleShortName = Cp(c.shortName);
    form_->ShowPassage(1, 1, 1, kWholeChapter);
    EXPECT_EQ(Utf(FromQt(form_->MemoPages->tabText(0))), c.tab) << "'" << c.shortName << "'";
    EXPECT_EQ(Utf(FromQt(form_->AddressEdit->text())), "Быт1:1-4") << c.shortName;
  }
  form_->AddressEdit->clear();
  // Setting a caption directly leaves the cleared address line empty.
  form_->SetPageCaption(Cp("О программе"));
  EXPECT_TRUE(form_->AddressEdit->text().isEmpty());
}

}  // namespace
}  // namespace versana
