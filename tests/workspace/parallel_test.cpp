// Parallel reading: a passage page's chapter beside the same chapter of a
// second module.
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include "qt1251.h"
#include "config.h"
#include "font_size.h"
#include "reader_fixture.h"
#include "search.h"

namespace versana {
namespace {

// The view's widgets, by the names the language files give them.
TColorMemo* ParallelMemo(const TMainForm& form) {
  return form.findChild<TColorMemo*>("ParallelMemo");
}
QMenu* ParallelMenu(const TMainForm& form) { return form.findChild<QMenu*>("ParallelMenu"); }

class ParallelTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    WriteDefaultModule(
        {"BibleShortName=RST", "Alphabet=abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"});
    // Two books (no Левит), chapters of other lengths, one long verse.
    second_ = WriteFixtureModule(Folder(), "second",
                                 {{"Genesis", "Gen", {4, 2, 6}}, {"Exodus", "Ex", {2, 6}}},
                                 {"BibleShortName=SEC"});
    std::string genesis = "<h2>Genesis\r\n<h4>1\r\n";
    for (int v = 1; v <= 4; ++v) genesis += "<p>" + std::to_string(v) + " First " + std::to_string(v) + "\r\n";
    genesis += "<h4>2\r\n<p>1 Second one\r\n<p>2";
    for (int i = 0; i < 60; ++i) genesis += " long";
    genesis += "\r\n<h4>3\r\n";
    for (int v = 1; v <= 6; ++v) genesis += "<p>" + std::to_string(v) + " Third " + std::to_string(v) + "\r\n";
    WriteFile(Folder() + "second/book1.txt", genesis);
    Start();
    search_ = std::make_unique<TSearchForm>(form_->Bible, form_.get());
    form_->resize(700, 500);
    TakeMessages();
  }
  void TearDown() override {
    search_.reset();
    ReaderTest::TearDown();
  }
  std::unique_ptr<TSearchForm> search_;

  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form_->windowHandle(), key, modifiers);
  }
  void TypeReference(const char* reference) {
    form_->AddressEdit->setFocus();
    form_->AddressEdit->setText(QString::fromUtf8(reference));
    Press(Qt::Key_Return);
  }
  static std::vector<std::string> Lines(TColorMemo* memo) {
    std::vector<std::string> lines;
    for (const QString& line : memo->toPlainText().split(QChar('\n')))
      lines.push_back(line.toStdString());
    return lines;
  }
  // The lines of the parallel view's two texts without the empty lines
  // that align them; the second is empty when it is hidden.
  struct View {
    std::vector<std::string> first;
    std::vector<std::string> second;
    bool operator==(const View& other) const {
      return first == other.first && second == other.second;
    }
  };
  View Seen() {
    QCoreApplication::processEvents();
    const auto verses = [](TColorMemo* memo) {
      std::vector<std::string> kept;
      for (const std::string& line : Lines(memo))
        if (!line.empty()) kept.push_back(line);
      return kept;
    };
    return {verses(form_->MainMemo),
            ParallelMemo(*form_)->isVisible() ? verses(ParallelMemo(*form_))
                                             : std::vector<std::string>{}};
  }
  // The display line each block that starts with "v " (a verse) begins on.
  static std::map<std::string, int> VerseLines(TColorMemo* memo) {
    std::map<std::string, int> starts;
    int line = 0;
    for (QTextBlock block = memo->document()->firstBlock(); block.isValid();
         block = block.next()) {
      memo->document()->documentLayout()->blockBoundingRect(block);
      const QString text = block.text();
      const qsizetype blank = text.indexOf(' ');
      if (blank > 0 && text.front().isDigit()) starts[text.left(blank).toStdString()] = line;
      line += std::max(1, block.layout()->lineCount());
    }
    return starts;
  }
  std::string second_;
};

TEST_F(ParallelTest, VersesStandLevelAndAMissingVerseLeavesAnEmptyPlace) {
  form_->ShowPassage(1, 2, 1, kWholeChapter);
  EXPECT_FALSE(ParallelMemo(*form_)->isVisible());
  form_->PickParallelModule(second_);
  ASSERT_TRUE(ParallelMemo(*form_)->isVisible());
  EXPECT_EQ(form_->Page().ParallelModuleFile, second_);
  const View seen = Seen();
  EXPECT_EQ(seen.first, (std::vector<std::string>{"1 Book 1 chapter 2 verse 1",
                                                  "2 Book 1 chapter 2 verse 2",
                                                  "3 Book 1 chapter 2 verse 3", "(Быт2:1-3)"}));
  ASSERT_EQ(seen.second.size(), 3u);
  EXPECT_EQ(seen.second[0], "1 Second one");
  EXPECT_EQ(seen.second[2], "(Gen2:1,2)");
  // The long verse 2 wraps in the second text: verse 3 of the first starts
  // below it, and every verse of both starts on the same line.
  QCoreApplication::processEvents();
  const auto first = VerseLines(form_->MainMemo);
  const auto second = VerseLines(ParallelMemo(*form_));
  ASSERT_EQ(first.size(), 3u);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(first.at("1"), second.at("1"));
  EXPECT_EQ(first.at("2"), second.at("2"));
  EXPECT_GT(first.at("3"), first.at("2") + 1);
  // Scrolling one scrolls the other.
  form_->MainMemo->verticalScrollBar()->setValue(2);
  EXPECT_EQ(ParallelMemo(*form_)->verticalScrollBar()->value(),
            form_->MainMemo->verticalScrollBar()->value());
  // Narrower: laid out and aligned again.
  form_->resize(450, 500);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  const auto narrowFirst = VerseLines(form_->MainMemo);
  const auto narrowSecond = VerseLines(ParallelMemo(*form_));
  EXPECT_EQ(narrowFirst.at("2"), narrowSecond.at("2"));
  EXPECT_GT(narrowFirst.at("3"), first.at("3"));
  // Copying with the reference sees the verses, not the aligning lines.
  const QString text = form_->MainMemo->toPlainText();
  for (const char* verse : {"2 Book", "3 Book"}) {
    QTextCursor cursor = form_->MainMemo->textCursor();
    cursor.setPosition(text.indexOf(QString::fromUtf8(verse)) + 3);
    form_->MainMemo->setTextCursor(cursor);
    form_->CopyWithReferenceClick();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              std::string("Book 1 chapter 2 verse ") + verse[0] + " (Быт 2:" + verse[0] +
                  ", RST)");
  }
}

// The verse at the caret is marked in both texts, on the lines where each
// text shows it; the heading names the first module's book and chapter.
TEST_F(ParallelTest, TheVerseBeingReadIsMarkedInBothTexts) {
  form_->ShowPassage(1, 2, 1, kWholeChapter);
  form_->PickParallelModule(second_);
  QCoreApplication::processEvents();
  EXPECT_TRUE(form_->MainMemo->Heading().startsWith(QString::fromUtf8("Бытие, ")))
      << form_->MainMemo->Heading().toStdString();
  const QString text = form_->MainMemo->toPlainText();
  QTextCursor cursor = form_->MainMemo->textCursor();
  cursor.setPosition(text.indexOf(QStringLiteral("3 Book")) + 2);
  form_->MainMemo->setTextCursor(cursor);
  const int first = form_->MainMemo->CurrentFirstLine();
  EXPECT_EQ(form_->MainMemo->document()->findBlockByNumber(first).text().left(6), "3 Book");
  // The second module lacks verse 3: its row is the empty place beside it.
  const int second = ParallelMemo(*form_)->CurrentFirstLine();
  ASSERT_GE(second, 0);
  EXPECT_TRUE(ParallelMemo(*form_)->document()->findBlockByNumber(second).text().isEmpty());
  EXPECT_EQ(ParallelMemo(*form_)->document()->findBlockByNumber(second - 1).text().left(1), "2");
  // And from the second text to the first: its verse 1.
  const QTextBlock verse1 = ParallelMemo(*form_)->document()->findBlock(
      ParallelMemo(*form_)->toPlainText().indexOf(QStringLiteral("1 Second")));
  ASSERT_TRUE(verse1.isValid());
  QTextCursor other(verse1);
  other.setPosition(verse1.position() + 3);
  ParallelMemo(*form_)->setTextCursor(other);
  EXPECT_EQ(ParallelMemo(*form_)->CurrentFirstLine(), verse1.blockNumber());
  EXPECT_EQ(form_->MainMemo->document()
                ->findBlockByNumber(form_->MainMemo->CurrentFirstLine())
                .text()
                .left(6),
            "1 Book");
}

TEST_F(ParallelTest, ChapterStepsReferencesTabsAndHistoryActOnBoth) {
  form_->ShowPassage(1, 2, 1, kWholeChapter);
  form_->PickParallelModule(second_);
  const View chapter2 = Seen();
  Press(Qt::Key_X, Qt::ControlModifier);  // chapter 3: six verses in the second only
  const View chapter3 = Seen();
  ASSERT_EQ(chapter3.first.size(), 6u);
  EXPECT_EQ(chapter3.first.back(), "(Быт3:1-5)");
  EXPECT_EQ(chapter3.second.size(), 7u);
  EXPECT_EQ(chapter3.second[5], "6 Third 6");
  TypeReference("Исх 2:2-3");
  const View typed = Seen();
  EXPECT_EQ(typed.first, (std::vector<std::string>{"2 Book 2 chapter 2 verse 2",
                                                   "3 Book 2 chapter 2 verse 3", "(Исх2:2,3)"}));
  EXPECT_EQ(typed.second, (std::vector<std::string>{"2 Book 2 chapter 2 verse 2",
                                                    "3 Book 2 chapter 2 verse 3", "(Ex2:2,3)"}));
  // Another tab shows its own module alone; coming back shows both again.
  Press(Qt::Key_T, Qt::ControlModifier);
  EXPECT_FALSE(ParallelMemo(*form_)->isVisible());
  TypeReference("Быт 1");
  EXPECT_TRUE(Seen().second.empty());
  form_->MemoPages->setCurrentIndex(0);
  EXPECT_EQ(Seen(), typed);
  // Back and forward through the places, each with its second module.
  Press(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Seen(), chapter3);
  Press(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Seen(), chapter2);
  Press(Qt::Key_Right, Qt::AltModifier);
  Press(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(Seen(), typed);
}

// With the place remembered, a tab read in two modules comes back so.
TEST_F(ParallelTest, TheSecondModuleComesBackWithItsTabAfterARestart) {
  form_->RememberLastPlace = true;
  form_->ShowPassage(1, 3, 1, kWholeChapter);
  form_->PickParallelModule(second_);
  Press(Qt::Key_T, Qt::ControlModifier);
  TypeReference("Исх 2");
  form_->MemoPages->setCurrentIndex(0);
  const View both = Seen();
  ASSERT_FALSE(both.second.empty());
  form_->close();
  search_.reset();  // the old window's child goes with it
  Start();
  form_->resize(700, 500);
  TakeMessages();
  EXPECT_EQ(form_->Page().ParallelModuleFile, second_);
  EXPECT_TRUE(ParallelMemo(*form_)->isVisible());
  EXPECT_EQ(Seen(), both);
  form_->MemoPages->setCurrentIndex(1);
  EXPECT_TRUE(Seen().second.empty());
}

// With the view open at start-up, each text is given its width once: the
// splitter's first sizes count its handle, so neither is laid out at one
// width and then again, a few pixels narrower, at the first show.
TEST_F(ParallelTest, AtStartUpEachTextIsGivenItsWidthOnce) {
  form_->RememberLastPlace = true;
  form_->ShowPassage(1, 3, 1, kWholeChapter);
  form_->PickParallelModule(second_);
  form_->close();
  search_.reset();
  Start(false);
  form_->resize(700, 500);
  WidthsSeen widths;
  QWidget* texts[] = {form_->MainMemo->viewport(), ParallelMemo(*form_)->viewport()};
  for (QWidget* text : texts) widths.Watch(text);
  ShowAndActivate();
  ASSERT_TRUE(ParallelMemo(*form_)->isVisible());
  for (QWidget* text : texts) {
    const std::vector<int>& seen = widths.Of(text);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.size(), 1u) << seen.front() << " then " << seen.back();
  }
}

// A new tab opens on the notice alone, also where a closed tab that read
// two modules left its page.
TEST_F(ParallelTest, ANewTabDoesNotInheritAClosedTabsSecondModule) {
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  form_->PickParallelModule(second_);
  Press(Qt::Key_T, Qt::ControlModifier);
  TypeReference("Быт 2");
  form_->PickParallelModule(second_);
  form_->MemoPages->setCurrentIndex(0);
  Press(Qt::Key_W, Qt::ControlModifier);
  ASSERT_EQ(form_->MemoPages->count(), 1);
  Press(Qt::Key_T, Qt::ControlModifier);
  EXPECT_FALSE(ParallelMemo(*form_)->isVisible());
  EXPECT_TRUE(form_->Page().ParallelModuleFile.empty());
  EXPECT_EQ(form_->MainMemo->Text(), NewPageNotice());
}

TEST_F(ParallelTest, EscOrTheSameCommandLeavesTheView) {
  form_->ShowPassage(1, 1, 2, 3);
  const View alone = Seen();
  form_->PickParallelModule(second_);
  const View both = Seen();
  ASSERT_FALSE(both.second.empty());
  form_->MainMemo->setFocus();
  Press(Qt::Key_Escape);
  EXPECT_FALSE(ParallelMemo(*form_)->isVisible());
  EXPECT_TRUE(form_->Page().ParallelModuleFile.empty());
  EXPECT_EQ(Seen(), alone);
  Press(Qt::Key_Left, Qt::AltModifier);  // leaving is a step of the history
  EXPECT_EQ(Seen(), both);
  // The menu's entry of the module shown beside is checked; it leaves too.
  emit ParallelMenu(*form_)->aboutToShow();
  QAction* checked = nullptr;
  for (QAction* action : ParallelMenu(*form_)->actions())
    if (action->isChecked()) checked = action;
  ASSERT_NE(checked, nullptr);
  EXPECT_EQ(checked->text().toStdString(), "Пример second");
  checked->trigger();
  EXPECT_EQ(Seen(), alone);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(ParallelTest, ABookTheSecondModuleLacksAndOtherPagesShowANoteOrNothing) {
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  form_->PickParallelModule(second_);
  TypeReference("Лев 1");
  const View seen = Seen();
  EXPECT_EQ(seen.first.size(), 4u);
  ASSERT_EQ(seen.second.size(), 1u);
  EXPECT_EQ(seen.second[0], "ParallelNoBook");
  // A search results page shows its list, not the second module; the
  // passage page it came from has it again.
  TypeReference("?verse");
  TakeMessages();
  EXPECT_EQ(form_->Page().Mode, pmSearchResults);
  EXPECT_FALSE(ParallelMemo(*form_)->isVisible());
  Press(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Seen(), seen);
  // A second module that cannot be opened is reported and left.
  form_->PickParallelModule(Folder() + "missing/versana.ini");
  EXPECT_EQ(TakeMessages().size(), 1u);
  EXPECT_FALSE(ParallelMemo(*form_)->isVisible());
  EXPECT_TRUE(form_->Page().ParallelModuleFile.empty());
}

// The reader closed in the parallel view comes back at the verse it was
// left at, wherever the aligning empty lines put it on the screen.
TEST_F(ParallelTest, ARestartComesBackAtTheVerseLeft) {
  form_->RememberLastPlace = true;
  form_->ShowPassage(1, 2, 1, kWholeChapter);
  form_->PickParallelModule(second_);
  QCoreApplication::processEvents();
  const QString text = form_->MainMemo->toPlainText();
  QTextCursor cursor = form_->MainMemo->textCursor();
  cursor.setPosition(static_cast<int>(text.indexOf("3 Book")) + 3);
  form_->MainMemo->setTextCursor(cursor);
  form_->close();
  search_.reset();  // the old window's child goes with it
  Start();
  form_->resize(700, 500);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  ASSERT_TRUE(ParallelMemo(*form_)->isVisible());
  const QTextCursor caret = form_->MainMemo->textCursor();
  EXPECT_TRUE(caret.block().text().startsWith("3 Book")) << caret.block().text().toStdString();
  EXPECT_EQ(caret.positionInBlock(), 3);
  // Narrower, the verses are aligned again and the caret stays in its verse.
  form_->resize(450, 500);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_TRUE(form_->MainMemo->textCursor().block().text().startsWith("3 Book"));
}

// Every menu, the ones built anew each time they open among them, opens
// again and again in each state of the page.
TEST_F(ParallelTest, EveryMenuOpensTwiceInEveryState) {
  const auto openAll = [this](const char* state) {
    for (QMenu* menu : form_->findChildren<QMenu*>()) {
      for (int time = 0; time < 2; ++time) {
        menu->popup(QPoint(10, 10));
        QCoreApplication::processEvents();
        EXPECT_TRUE(menu->isVisible()) << state << " " << menu->objectName().toStdString();
        menu->hide();
      }
    }
  };
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  openAll("passage");
  form_->PickParallelModule(second_);
  openAll("parallel view");
  // The menu, opened twice, lists the other modules and then its one
  // command, which still works.
  QStringList names;
  for (QAction* action : ParallelMenu(*form_)->actions())
    if (!action->isSeparator()) names << action->objectName();
  EXPECT_EQ(names, (QStringList{QString(), "LeaveParallelMenu"}));
  form_->findChild<QAction*>("LeaveParallelMenu")->trigger();
  EXPECT_FALSE(ParallelMemo(*form_)->isVisible());
  TypeReference("?verse");
  TakeMessages();
  openAll("results");
  EXPECT_TRUE(TakeMessages().empty());
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  form_->CrossRefButtonClick();
  TakeMessages();
  openAll("cross-references");
  form_->HelpButtonClick();
  TakeMessages();
  openAll("text page");
  EXPECT_TRUE(TakeMessages().empty());
}

// The font keys in either text and the settings dialog's font size both
// texts alike: their verses stay level, also once the window is resized.
TEST_F(ParallelTest, TheFontChangesBothTextsAndTheVersesStayLevel) {
  TConfigForm config(form_.get());
  form_->ShowPassage(1, 2, 1, kWholeChapter);
  form_->PickParallelModule(second_);
  const auto level = [this](const std::string& step) {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(ParallelMemo(*form_)->font(), form_->MainMemo->font()) << step;
    const auto first = VerseLines(form_->MainMemo);
    const auto second = VerseLines(ParallelMemo(*form_));
    ASSERT_EQ(second.size(), 2u) << step;
    EXPECT_EQ(first.at("1"), second.at("1")) << step;
    EXPECT_EQ(first.at("2"), second.at("2")) << step;
    // Verse 3 of the first text comes after the long verse 2 of the second.
    EXPECT_GT(first.at("3"), second.at("2") + 1) << step;
  };
  const int size = FontPointSize(form_->MainMemo->font(), form_->MainMemo->logicalDpiY());
  form_->MainMemo->setFocus();
  Press(Qt::Key_Plus);
  EXPECT_EQ(form_->MainMemo->font().pointSize(), size + 1);
  level("plus in the first text");
  ParallelMemo(*form_)->setFocus();
  Press(Qt::Key_Plus);
  Press(Qt::Key_Plus);
  Press(Qt::Key_Minus);
  EXPECT_EQ(form_->MainMemo->font().pointSize(), size + 2);
  EXPECT_EQ(form_->focusWidget(), ParallelMemo(*form_));
  level("plus and minus in the second text");
  QTimer::singleShot(0, &config, [&config, size] {
    config.Values.MemoFont.setPointSize(size + 9);
    config.Values.TextColor = 0x123456;
    config.accept();
  });
  form_->ConfigButtonClick();
  EXPECT_EQ(form_->MainMemo->font().pointSize(), size + 9);
  EXPECT_EQ(ParallelMemo(*form_)->TextColor(), TColor{0x123456});
  level("the settings dialog");
  form_->resize(450, 500);
  level("narrower");
}

// The two texts of a long chapter, both with verses that wrap.
class ParallelScrollTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    WriteFixtureModule(Folder(), "russian", {{"Бытие", "Быт", {80}}}, {"BibleShortName=RST"});
    second_ = WriteFixtureModule(Folder(), "second", {{"Genesis", "Gen", {80}}},
                                 {"BibleShortName=SEC"});
    for (const auto& [folder, every] : {std::pair<std::string, int>{"russian", 7}, {"second", 5}}) {
      std::string text = "<h2>Genesis\r\n<h4>1\r\n";
      for (int v = 1; v <= 80; ++v) {
        text += "<p>" + std::to_string(v) + " Verse " + std::to_string(v);
        if (v % every == 0)
          for (int i = 0; i < 40; ++i) text += " long";
        text += "\r\n";
      }
      WriteFile(Folder() + folder + "/book1.txt", text);
    }
    Start();
    form_->resize(700, 500);
    TakeMessages();
    form_->ShowPassage(1, 1, 1, kWholeChapter);
    form_->PickParallelModule(second_);
    QCoreApplication::processEvents();
  }
  // The verses that start in view, with the line of the view each starts on.
  static std::map<int, int> InView(TColorMemo* memo) {
    const int top = memo->verticalScrollBar()->value();
    const int shown = memo->viewport()->height() / memo->fontMetrics().lineSpacing();
    std::map<int, int> verses;
    int line = 0;
    for (QTextBlock block = memo->document()->firstBlock(); block.isValid();
         block = block.next()) {
      memo->document()->documentLayout()->blockBoundingRect(block);
      const QString text = block.text();
      if (line >= top && line < top + shown && !text.isEmpty() && text.front().isDigit())
        verses[text.section(' ', 0, 0).toInt()] = line - top;
      line += std::max(1, block.layout()->lineCount());
    }
    return verses;
  }
  std::string second_;
};

TEST_F(ParallelScrollTest, TheKeysScrollBothTextsInEitherOne) {
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* what;
  } steps[] = {
      {Qt::Key_PageDown, Qt::NoModifier, "Page Down"},
      {Qt::Key_PageDown, Qt::NoModifier, "Page Down again"},
      {Qt::Key_End, Qt::ControlModifier, "Ctrl+End"},
      {Qt::Key_PageUp, Qt::NoModifier, "Page Up"},
      {Qt::Key_Home, Qt::ControlModifier, "Ctrl+Home"},
  };
  for (TColorMemo* memo : {form_->MainMemo, ParallelMemo(*form_)}) {
    const std::string in = memo == form_->MainMemo ? "first text: " : "second text: ";
    memo->setFocus();
    for (const Step& step : steps) {
      const int before = memo->verticalScrollBar()->value();
      QTest::keyClick(form_->windowHandle(), step.key, step.modifiers);
      QCoreApplication::processEvents();
      const std::map<int, int> first = InView(form_->MainMemo);
      EXPECT_NE(memo->verticalScrollBar()->value(), before) << in << step.what;
      EXPECT_FALSE(first.empty()) << in << step.what;
      EXPECT_EQ(first, InView(ParallelMemo(*form_))) << in << step.what;
    }
    // The arrows move the caret down out of view, and the view with it.
    for (int i = 0; i < 40; ++i) QTest::keyClick(form_->windowHandle(), Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_GT(memo->verticalScrollBar()->value(), 0) << in << "Down";
    EXPECT_EQ(InView(form_->MainMemo), InView(ParallelMemo(*form_))) << in << "Down";
    // Ctrl+End shows the last verse in both.
    QTest::keyClick(form_->windowHandle(), Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(InView(form_->MainMemo).count(80), 1u) << in << "the end";
    EXPECT_EQ(InView(form_->MainMemo), InView(ParallelMemo(*form_))) << in << "the end";
    QTest::keyClick(form_->windowHandle(), Qt::Key_Home, Qt::ControlModifier);
  }
}

// Copying takes the text the reader is in: its selection, its module's
// verses and reference.
TEST_F(ParallelTest, CopyingTakesTheTextThatHasTheFocus) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  struct Case {
    const char* what;
    int chapter;
    bool second;
    const char* from;
    const char* to;  // empty: the caret at `from`
    const char* copied;
    const char* withReference;
  } cases[] = {
      {"caret in the second", 2, true, "Second one", "", "", "Second one (Gen 2:1, SEC)"},
      {"two verses of the second", 2, true, "one", "2 long long", "one\n2 long long",
       "1 Second one 2 long long"},
      {"caret in the first", 2, false, "verse 2", "", "", "Book 1 chapter 2 verse 2 (Быт 2:2, RST)"},
      {"a verse the first lacks", 3, true, "6 Third", "", "", "Third 6 (Gen 3:6, SEC)"},
      {"verses of the first", 3, false, "verse 4", "5 Book", "verse 4\n5 Book",
       "4 Book 1 chapter 3 verse 4 5 Book 1 chapter 3 verse 5 (Быт 3:4-5, RST)"},
  };
  for (const Case& c : cases) {
    form_->ShowPassage(1, c.chapter, 1, kWholeChapter);
    if (form_->Page().ParallelModuleFile.empty()) form_->PickParallelModule(second_);
    QCoreApplication::processEvents();
    TColorMemo* memo = c.second ? ParallelMemo(*form_) : form_->MainMemo;
    const QString text = memo->toPlainText();
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(text.indexOf(QString::fromUtf8(c.from)));
    if (*c.to != '\0')
      cursor.setPosition(text.indexOf(QString::fromUtf8(c.to)) + QString::fromUtf8(c.to).size(),
                         QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    memo->setFocus();
    clipboard->setText("before");
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text().toStdString(), *c.copied ? c.copied : "before") << c.what;
    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const std::string copied = clipboard->text().toStdString();
    if (c.second && *c.to != '\0') {
      // The long verse whole, then the reference.
      const std::string end = " long (Gen 2:1-2, SEC)";
      EXPECT_EQ(copied.rfind(c.withReference, 0), 0u) << c.what << ": " << copied;
      ASSERT_GT(copied.size(), end.size()) << c.what;
      EXPECT_EQ(copied.substr(copied.size() - end.size()), end) << c.what;
    } else {
      EXPECT_EQ(copied, c.withReference) << c.what;
    }
  }
  // The second module's note is no verse: nothing to copy with a reference.
  TypeReference("Лев 1");
  ParallelMemo(*form_)->setFocus();
  clipboard->setText("before");
  form_->CopyWithReferenceClick();
  EXPECT_EQ(clipboard->text(), "before");
}

// Translations that are no valid format (an unescaped "%") show as they
// stand wherever they are used: the parallel view's note, the search's
// progress, count and listing.
TEST_F(ParallelTest, LanguageTextsThatCannotBeFilledShowAsTheyStand) {
  WriteLanguage({"ParallelNoBook=Нет такой книги (100%) в %s", "SearchingInBook=Ищу (100%) в %s",
                 "SearchCompleted=Готово (100%): %d", "NumberOfVersesFound=Всего (100%): %d"});
  form_->ApplyLanguage(Folder() + "russian.lng");
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  form_->PickParallelModule(second_);
  TypeReference("Лев 1");
  EXPECT_EQ(Seen().second, (std::vector<std::string>{"Нет такой книги (100%) в %s"}));
  EXPECT_TRUE(TakeMessages().empty());
  TypeReference("?verse");
  EXPECT_EQ(TakeMessages(), (std::vector<std::string>{Cp("Готово (100%): %d")}));
  EXPECT_EQ(form_->ResultsListBox->count(), 4 + 3 + 5 + 2 + 6 + 3);
  form_->ShowAllSearchResultsMenuClick();
  EXPECT_EQ(Lines(form_->MainMemo).front(), "Всего (100%): %d");
  EXPECT_EQ(Lines(form_->MainMemo).size(),
            2u + static_cast<std::size_t>(form_->ResultsListBox->count()));
}

}  // namespace
}  // namespace versana
