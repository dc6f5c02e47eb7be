// Text pages, the text viewer, copying to the clipboard and the font size.
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>
#include <fstream>
#include <iterator>

#include "copy_text.h"
#include "modal_dialog.h"
#include "qt1251.h"
#include "quickhelp.h"
#include "reader_fixture.h"
#include "short_names.h"

namespace versana {
namespace {

// The cases show how FlattenedCopyText turns the lines into one string: every line is trimmed and
// followed by one space, and control characters up to 0x1f count as blank while 0x7f is kept. When
// the last 21 lines are all blank, only the first of them stays. If every line is blank, or there
// are no lines, the result is empty.
TEST(FlattenedCopyTextTest, EveryLineTrimmedAndTheBlankEndLeftOut) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::string expected;
  };
  // Five lines of text, then 21 lines of spaces and tabs (26 in all): only the first blank one
  // survives, so the result ends "l4  ".
  std::vector<std::string> fiveThen21Blank = {"l0", "l1", "l2", "l3", "l4"};
  fiveThen21Blank.resize(26, " \t");
  // Twenty-five lines, 23 of them empty between "first" and "last": the end is not blank, so every
  // empty line keeps its space.
  std::vector<std::string> lastNotBlank(25, "");
  lastNotBlank.front() = "first";
  lastNotBlank.back() = "last";
  // "a" then 20 empty lines (21 in all): too few blank lines at the end to be cut, so all 21
  // spaces remain.
  std::vector<std::string> blank20AfterText = {"a"};
  blank20AfterText.resize(21, "");
  const Case cases[] = {
      {"three lines", {"  a", "b  ", "c"}, "a b c "},
      {"25 lines, last 21 blank", {"l0", "l1", "l2", "l3", "", "", "", "", "", "", "", "", "",
                                   "", "", "", "", "", "", "", "", "", "", "", ""},
       "l0 l1 l2 l3  "},
      {"26 lines, last 21 blank", fiveThen21Blank, "l0 l1 l2 l3 l4  "},
      {"text among the last 21", blank20AfterText, "a" + std::string(21, ' ')},
      {"five lines, only the first with text", {"Title", "", "", "", ""}, "Title     "},
      {"last line not blank", lastNotBlank, "first" + std::string(24, ' ') + "last "},
      {"control characters are blank", {"\x01\x1f", "\x7f"}, " \x7f "},
      {"all blank", {"", " ", "\t"}, ""},
      {"no lines", {}, ""},
  };
  // The case name is streamed so that a failure says which case broke.
  for (const Case& c : cases)
    EXPECT_EQ(FlattenedCopyText(c.lines), c.expected) << c.name;
}

// The title comes first, then an empty line, then one "full = short" line for each book up to
// BookQty. The short name is trimmed of its outer spaces, lines are joined by CRLF, and no CRLF
// follows the last line.
TEST(ShortNamesTextTest, TitleEmptyLineThenOneBookALine) {
  TBible bible;
  bible.BibleName = Cp("Синодальный перевод");
  bible.BookQty = 2;
  bible.FullName[1] = Cp("Бытие");
  bible.ShortName[1] = Cp(" Быт Бт ");
  bible.FullName[2] = Cp("Исход");
  bible.ShortName[2] = Cp("Исх");
  EXPECT_EQ(Utf(ShortNamesText(bible)),
            "Синодальный перевод\r\n\r\nБытие = Быт Бт\r\nИсход = Исх");
}

class TextPagesTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    WriteDefaultModule();
    // "hotkeys.txt=keys.txt" points the key-list command at keys.txt, the file the tests write.
    // The %s in the first string is filled with the page limit.
    WriteLanguage({"CannotCreateMoreWindows=Не больше %s окон", "CannotFindFile=Нет файла",
                   "DefaultTabPageCaption=Справка", "hotkeys.txt=keys.txt"});
    WriteFile(Folder() + "readme.txt", Cp("Помощь\r\n"));
    Start();
    helpForm_ = std::make_unique<THelpForm>(form_.get());
    TakeMessages();
  }
  // The viewer is released before the base fixture's teardown runs.
  void TearDown() override {
    helpForm_.reset();
    ReaderTest::TearDown();
  }

  std::string Caption(int tab) const { return Utf(FromQt(form_->MemoPages->tabText(tab))); }

  std::unique_ptr<THelpForm> helpForm_;
};

// Help opens a new tab captioned with DefaultTabPageCaption when no text page exists. Once one
// exists, later help reuses that tab (page 2, count stays 5) and reads readme.txt again, so the
// new text shows without its trailing CRLF.
TEST_F(TextPagesTest, HelpGoesToTheOpenTextPageOrANewOne) {
  // At start the help is in page 0; make it a passage page.
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  form_->AddWindowButtonClick();
  form_->HelpButtonClick();
  EXPECT_EQ(form_->MemoPages->count(), 3);
  EXPECT_EQ(form_->CurrentPage, 2);
  EXPECT_EQ(Caption(2), "Справка");
  EXPECT_EQ(form_->Page().Mode, pmTextFile);

  WriteFile(Folder() + "readme.txt", Cp("Новая помощь\r\n"));
  form_->AddWindowButtonClick();
  form_->AddWindowButtonClick();
  form_->HelpButtonClick();
  EXPECT_EQ(form_->MemoPages->count(), 5);
  EXPECT_EQ(form_->CurrentPage, 2);
  EXPECT_EQ(Utf(form_->MainMemo->Text()), "Новая помощь");
  EXPECT_TRUE(TakeMessages().empty());
}

// A text page has no verses: no band of a verse being read, no number
// drawn apart; a passage shown after it has both again.
TEST_F(TextPagesTest, ATextPageIsDrawnWithoutVerses) {
  WriteFile(Folder() + "readme.txt", Cp("1 Помощь\r\n2 Ещё\r\n"));
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  EXPECT_EQ(form_->MainMemo->CurrentFirstLine(), 0);
  for (const bool newPage : {false, true}) {
    if (newPage) form_->AddWindowButtonClick();
    form_->HelpButtonClick();
    ASSERT_EQ(form_->Page().Mode, pmTextFile);
    EXPECT_EQ(form_->MainMemo->CurrentFirstLine(), -1) << newPage;
    EXPECT_TRUE(form_->MainMemo->extraSelections().isEmpty()) << newPage;
    EXPECT_FALSE(form_->MainMemo->Look().VerseNumbersApart) << newPage;
    form_->MainMemo->SetCaretLine(1);
    EXPECT_EQ(form_->MainMemo->CurrentFirstLine(), -1) << newPage;
    form_->ShowPassage(1, 1, 1, kWholeChapter);
    EXPECT_EQ(form_->MainMemo->CurrentFirstLine(), 0) << newPage;
    EXPECT_TRUE(form_->MainMemo->Look().VerseNumbersApart) << newPage;
  }
}

// With one page plus kMaxPages - 1 added, the tab bar is full (20). Page 19 is then made a
// passage, so no text page remains to reuse. Help reports the limit and takes over page 19
// instead.
TEST_F(TextPagesTest, WithTwentyPagesTheHelpReplacesTheCurrentPage) {
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  for (int i = 1; i < kMaxPages; ++i) form_->AddWindowButtonClick();
  form_->ShowPassage(2, 1, 1, kWholeChapter);
  form_->HelpButtonClick();
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{Cp("Не больше 20 окон")});
  EXPECT_EQ(form_->MemoPages->count(), 20);
  EXPECT_EQ(form_->CurrentPage, 19);
  EXPECT_EQ(Caption(19), "Справка");
  EXPECT_EQ(Utf(form_->MainMemo->Text()), "Помощь");
}

// The language file is rewritten so that the news file name points to a file never written. The
// message then names the full path, and neither the text nor the tab count changes.
TEST_F(TextPagesTest, AMissingFileIsNamedAndNothingChanges) {
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  const std::string text = form_->MainMemo->Text();
  WriteLanguage({"CannotFindFile=Нет файла", "whatsnew.txt=news_ru.txt"});
  form_->WhatsNewMenuClick();
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{Cp("Нет файла ") + Folder() + "news_ru.txt"});
  EXPECT_EQ(form_->MainMemo->Text(), text);
  EXPECT_EQ(form_->MemoPages->count(), 1);
}

// The viewer takes the main text's colours; the abbreviations come in the
// main text's font, the key list in a fixed-width one (below).
TEST_F(TextPagesTest, TheHotKeyListOpensInTheViewerAndEscClosesIt) {
  // WhenShown runs the block once the modal viewer appears. The viewer must copy the main text's
  // background and text colours, and Escape must close it before HotKeysMenuClick returns.
  WriteFile(Folder() + "keys.txt", Cp("F1 справка\r\nF2 место\r\n"));
  QFont font = form_->MainMemo->font();
  font.setPointSize(17);
  font.setItalic(true);
  form_->MainMemo->setFont(font);
  form_->MainMemo->SetBackgroundColor(0x00102030);
  form_->MainMemo->SetTextColor(0x00405060);
  bool shown = false;
  WhenShown(helpForm_.get(), [&] {
    shown = true;
    TColorMemo* memo = helpForm_->HelpMemo;
    EXPECT_EQ(Utf(memo->Text()), "F1 справка\r\nF2 место");
    EXPECT_EQ(memo->BackgroundColor(), 0x00102030u);
    EXPECT_EQ(memo->TextColor(), 0x00405060u);
    EXPECT_EQ(helpForm_->windowTitle(), QGuiApplication::applicationDisplayName());
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Escape);
  });
  form_->HotKeysMenuClick();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(helpForm_->isVisible());
  EXPECT_TRUE(TakeMessages().empty());
  // The abbreviations viewer, unlike the key list, must carry the main text's 17-point italic
  // font.
  QFont abbreviationsFont;
  WhenShown(helpForm_.get(), [&] {
    abbreviationsFont = helpForm_->HelpMemo->font();
    helpForm_->reject();
  });
  form_->ShortNamesMenuClick();
  EXPECT_EQ(abbreviationsFont.pointSize(), 17);
  EXPECT_TRUE(abbreviationsFont.italic());
}

// The key list is lined up with spaces: it needs a fixed-width font, and
// its widest line fits the viewer as designed.
TEST_F(TextPagesTest, TheShippedKeyListsStandInColumnsWithoutAHorizontalScrollBar) {
  form_->IncreaseFontClick();  // a reader's larger text must not widen the list
  for (const char* name : {"hotkeys.txt", "hotkeys_en.txt"}) {
    SCOPED_TRACE(name);
    // Reads the key lists shipped with the program, byte for byte.
    std::ifstream in(std::string(VERSANA_TEST_PROGRAM_DIR) + "/" + name, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A missing or truncated file would make the width checks pass trivially.
    ASSERT_GT(bytes.size(), 1000u);
    WriteFile(Folder() + "keys.txt", bytes);
    bool fixed = false;
    int scroll = -1;
    QSize size;
    WhenShown(helpForm_.get(), [&] {
      TColorMemo* memo = helpForm_->HelpMemo;
      // Every letter as wide as any other, Cyrillic too: what the columns
      // need (a monospaced face may still not call itself fixed-pitch).
      const QFontMetrics metrics(memo->font());
      // A Latin i and W, a Cyrillic letter and a space must all share one nonzero advance. A font
      // that only reports itself as fixed-pitch could still misalign the columns.
      const int width = metrics.horizontalAdvance(QLatin1Char('i'));
      fixed = width > 0 && metrics.horizontalAdvance(QLatin1Char('W')) == width &&
              metrics.horizontalAdvance(QChar(0x0416)) == width &&
              metrics.horizontalAdvance(QLatin1Char(' ')) == width;
      // A maximum of 0 means the widest line fits, so there is nothing to scroll sideways.
      scroll = memo->horizontalScrollBar()->maximum();
      size = helpForm_->size();
      helpForm_->reject();
    });
    form_->HotKeysMenuClick();
    EXPECT_TRUE(fixed);
    EXPECT_EQ(scroll, 0);
    EXPECT_EQ(size, QSize(631, 385));
  }
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(TextPagesTest, AnUnreadableOrEmptyHotKeyFileIsReportedWithoutTheViewer) {
  struct Case {
    const char* name;
    bool write;
    std::string expected;
  };
  // The missing case must run first, because the empty case leaves keys.txt on disk. Both messages
  // are fixed English text, not taken from the language file.
  const Case cases[] = {
      {"missing", false, "Cannot open file " + Folder() + "keys.txt"},
      {"empty", true, "The file is empty: " + Folder() + "keys.txt"},
  };
  for (const Case& c : cases) {
    if (c.write) WriteFile(Folder() + "keys.txt", "");
    bool shown = false;
    WhenShown(helpForm_.get(), [&] {
      shown = true;
      helpForm_->reject();
    });
    form_->HotKeysMenuClick();
    // Gives a viewer shown late the chance to appear before `shown` is checked.
    QTest::qWait(20);
    EXPECT_FALSE(shown) << c.name;
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.expected}) << c.name;
  }
}

TEST_F(TextPagesTest, TheShortNamesListShowsTheModulesBooks) {
  std::string shown;
  WhenShown(helpForm_.get(), [&] {
    shown = Utf(helpForm_->HelpMemo->Text());
    helpForm_->reject();
  });
  form_->ShortNamesMenuClick();
  EXPECT_EQ(shown, "Пример russian\r\n\r\nБытие = Быт Бт\r\nИсход = Исх\r\nЛевит = Лев");
}

// A selection is copied as it stands. With nothing selected, the whole text is flattened as
// FlattenedCopyText does it, Cyrillic included.
TEST_F(TextPagesTest, CopyTakesTheSelectionOrTheFlattenedText) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  struct Case {
    const char* name;
    std::string text;  // UTF-8
    int selStart, selLength;
    QString expected;
  };
  const Case cases[] = {
      {"selection as it is", "xa\r\nby", 1, 4, "a\nb"},
      {"no selection", "  a\r\nb  \r\nc", 0, 0, "a b c "},
      {"Cyrillic", "Бытие\r\n  Исход", 0, 0, QString::fromUtf8("Бытие Исход ")},
  };
  for (const Case& c : cases) {
    form_->MainMemo->SetText(Cp(c.text));
    form_->MainMemo->SetSel(c.selStart, c.selLength);
    // Setting the clipboard first means a copy that silently did nothing cannot pass.
    clipboard->setText("before");
    form_->CopyButtonClick();
    EXPECT_EQ(clipboard->text(), c.expected) << c.name;
  }

  form_->MainMemo->SetText("text");
  clipboard->setText("before");
  // While Busy is set, copying does nothing. An empty text also leaves the clipboard untouched,
  // and the copy must not leave Busy set.
  form_->Busy = true;
  form_->CopyButtonClick();
  EXPECT_EQ(clipboard->text(), "before");
  form_->Busy = false;
  form_->MainMemo->SetText("");
  form_->CopyButtonClick();
  EXPECT_EQ(clipboard->text(), "before");
  EXPECT_FALSE(form_->Busy);
}

// The size goes from 72 up to 73, so 72 is no ceiling. From 2 it steps down to 1 and then stays at
// 1.
TEST_F(TextPagesTest, TheFontSizeStepsByOnePointDownToOne) {
  QFont font = form_->MainMemo->font();
  font.setPointSize(72);
  form_->MainMemo->setFont(font);
  form_->IncreaseFontClick();
  EXPECT_EQ(form_->MainMemo->font().pointSize(), 73);
  font.setPointSize(2);
  form_->MainMemo->setFont(font);
  form_->DecreaseFontClick();
  EXPECT_EQ(form_->MainMemo->font().pointSize(), 1);
  form_->DecreaseFontClick();
  EXPECT_EQ(form_->MainMemo->font().pointSize(), 1);
}

}  // namespace
}  // namespace versana
