// Showing passages in the current page and stepping chapter by chapter.
#include <QTest>

#include "qt1251.h"
#include "reader_fixture.h"

namespace versana {
namespace {

// Each test starts the reader on the three-book fixture module, with a language file holding the
// four messages these tests expect and a readme.txt for the start-up page. It then drops the boxes
// that start-up showed.
class PassageTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    WriteDefaultModule();
    // PassageDoesNotExist fills %s with the full book name and range, as in "Нет места Бытие
    // 1:40-40".
    WriteLanguage({"ErrorRequest=Ошибка запроса", "PassageDoesNotExist=Нет места %s",
                   "ReachedEndOfModule=Конец модуля", "ReachedStartOfModule=Начало модуля"});
    WriteFile(Folder() + "readme.txt", "help\r\n");
    Start();
    TakeMessages();
  }

  // The help page of the first show becomes a passage page; the address
  // line follows passages from then on.
  void LeaveTheHelpPage() {
    // Book 3 has a single chapter of three verses.
    form_->ShowPassage(3, 1, 1, kWholeChapter);
    ASSERT_EQ(form_->Page().Mode, pmPassage);
  }

  std::string PageText() const { return Utf(form_->Page().Text); }
  std::string Address() const { return Utf(FromQt(form_->AddressEdit->text())); }
};

TEST_F(PassageTest, AWholeChapterEndsWithItsReferenceLine) {
  LeaveTheHelpPage();
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  EXPECT_EQ(PageText(),
            "1 Book 1 chapter 1 verse 1\r\n2 Book 1 chapter 1 verse 2\r\n"
            "3 Book 1 chapter 1 verse 3\r\n4 Book 1 chapter 1 verse 4\r\n(Быт1:1-4)");
  EXPECT_EQ(Address(), "Быт1:1-4");
  EXPECT_EQ(form_->MainMemo->Tag, 1);
  EXPECT_EQ(form_->Page().Mode, pmPassage);
  EXPECT_EQ(form_->MainMemo->Text(), form_->Page().Text);
  // A range of one verse, rather than the whole chapter, leaves Tag at 0, where the whole chapter
  // set it to 1.
  form_->ShowPassage(1, 1, 2, 2);
  EXPECT_EQ(form_->MainMemo->Tag, 0);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(PassageTest, AMissingChapterIsReportedAndTheLastGoodPlaceShownAgain) {
  LeaveTheHelpPage();
  form_->ShowPassage(2, 2, 1, kWholeChapter);
  // Genesis has three chapters, so chapter 51 fails with the ErrorRequest text and the page
  // returns to Exodus 2, verses 1 to 6.
  form_->ShowPassage(1, 51, 1, kWholeChapter);
  const std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(Utf(messages[0]), "Ошибка запроса: Быт 51 ???");
  EXPECT_EQ(form_->Page().Book, 2);
  EXPECT_EQ(form_->Page().Chapter, 2);
  EXPECT_EQ(Address(), "Исх2:1-6");
}

TEST_F(PassageTest, AMissingFirstVerseLeavesThePageAlone) {
  form_->ShowPassage(1, 2, 1, kWholeChapter);
  const std::string before = PageText();
  // Genesis 1 has four verses; verse 40 is reported with the full book name and chapter 2 stays
  // shown.
  form_->ShowPassage(1, 1, 40, 40);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{Cp("Нет места Бытие 1:40-40")});
  EXPECT_EQ(PageText(), before);
  EXPECT_EQ(form_->Page().Chapter, 2);
}

TEST_F(PassageTest, ABadRequestBeforeAnyReadShowsTheMarker) {
  form_->ShowPassage(1, 9, 1, kWholeChapter);
  EXPECT_EQ(TakeMessages().size(), 1u);
  // With no passage read yet, a failed request leaves the marker "---" over an empty reference.
  EXPECT_EQ(PageText(), "---\r\n()");
}

TEST_F(PassageTest, ChapterKeysCrossBookBordersAndStopAtTheEnds) {
  LeaveTheHelpPage();
  form_->ShowPassage(1, 3, 1, kWholeChapter);
  QWidget* memo = form_->MainMemo;
  // Ctrl+X steps forward a chapter and Ctrl+Z steps back. From Genesis 3, the last chapter of its
  // book, forward gives Exodus 1, whose two verses show as "1,2".
  QTest::keyClick(memo, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Address(), "Исх1:1,2");
  QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Address(), "Быт3:1-5");
  EXPECT_EQ(form_->Page().Book, 1);
  EXPECT_EQ(form_->Page().Chapter, 3);

  form_->ShowPassage(3, 1, 1, kWholeChapter);
  const std::string last = PageText();
  QTest::keyClick(memo, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{Cp("Конец модуля")});
  EXPECT_EQ(PageText(), last);
  EXPECT_EQ(form_->Page().Book, 3);

  form_->ShowPassage(1, 1, 1, kWholeChapter);
  // At Genesis 1 the back step reports the start of the module, keeps chapter 1 and leaves the
  // button enabled.
  form_->ChapterBackButtonClick();
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{Cp("Начало модуля")});
  EXPECT_EQ(form_->Page().Chapter, 1);
  EXPECT_TRUE(form_->ChapterBackButton->isEnabled());
}

TEST_F(PassageTest, ChapterStepsDoNothingWithoutAPassage) {
  // Right after start-up the help page (mode 3, book −1) is current.
  ASSERT_EQ(form_->Page().Mode, pmTextFile);
  const std::string text = form_->MainMemo->Text();
  form_->ChapterForwardButtonClick();
  // Neither a passage page without a book nor a search results page with one moves on a chapter
  // step.
  form_->Page().Mode = pmPassage;  // a fresh page with no place yet
  form_->ChapterBackButtonClick();
  form_->Page().Book = 1;
  form_->Page().Mode = pmSearchResults;
  form_->ChapterForwardButtonClick();
  EXPECT_EQ(form_->MainMemo->Text(), text);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(PassageTest, InACrossReferencePageTheNextChapterComesUnderAHeader) {
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  form_->Page().Mode = pmCrossRefs;
  // In cross-reference mode the step stays in that mode, heads the text with the full book name
  // and chapter, and puts the caret on that header line.
  form_->ChapterForwardButtonClick();
  const std::string shown = Utf(form_->MainMemo->Text());
  EXPECT_EQ(shown.substr(0, shown.find('\r')), "Бытие, 2");
  EXPECT_EQ(form_->Page().Mode, pmCrossRefs);
  EXPECT_EQ(form_->Page().Chapter, 2);
  EXPECT_EQ(form_->MainMemo->GetCaretLine(), 0);
}

}  // namespace
}  // namespace versana
