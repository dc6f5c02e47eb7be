// The commentary pane: the comments on the chapter being read beside the
// text, following the verse at the caret.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QSplitter>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <vector>

#include "Message.h"
#include "qt1251.h"
#include "reader_fixture.h"

namespace versana {
namespace {

const std::string kHot(1, '\x1e');
const std::string kHotEnd(1, '\x1f');

class CommentaryPaneTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    WriteDefaultModule({"BibleShortName=RST"});
    WriteLanguage({"CommentaryBookUnreadable=Нет файла: %s",
                   "CommentaryReferenceBookMissing=Нет книги для %s"});
    // Two books of the text's three: the second's file is missing.
    commentary_ = WriteFixtureModule(Folder(), "notes", {{"Genesis", "Gen", {4, 3, 5}}, {"Exodus", "Ex", {2, 6}}},
                                     {"ModuleKind=Commentary"});
    WriteFile(Folder() + "notes/book1.txt",
              "<h2>Genesis\r\n<h4>1\r\n<p>2 On two.\r\nMore on two, see " + kHot + "Exod 2:3" +
                  kHotEnd + ".\r\n<p>4 On four.\r\n<h4>2\r\n<h4>3\r\n<p>1-3 On one to three.\r\n");
    QFile::remove(QString::fromStdString(Folder() + "notes/book2.txt"));
    other_ = WriteFixtureModule(Folder(), "other", {{"Genesis", "Gen", {4, 3, 5}}},
                                {"ModuleKind=Commentary"});
    WriteFile(Folder() + "other/book1.txt", "<h2>Genesis\r\n<h4>1\r\n<p>1 Other on one.\r\n");
    Start();
    form_->resize(900, 500);
    TakeMessages();
  }

  TColorMemo* Memo() const { return form_->findChild<TColorMemo*>("CommentaryMemo"); }
  QWidget* Panel() const { return form_->findChild<QWidget*>("CommentaryPanel"); }
  QAction* Command() const { return form_->findChild<QAction*>("CommentaryMenu"); }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form_->windowHandle(), key, modifiers);
    QCoreApplication::processEvents();
  }
  void TypeReference(const char* reference) {
    form_->AddressEdit->setFocus();
    form_->AddressEdit->setText(QString::fromUtf8(reference));
    Press(Qt::Key_Return);
  }
  void CaretToBlock(TColorMemo* memo, int block) {
    memo->setFocus();
    memo->setTextCursor(QTextCursor(memo->document()->findBlockByNumber(block)));
    QCoreApplication::processEvents();
  }
  // The first line of the comment marked ("" for none), and whether it is
  // in view.
  std::string Marked(bool* inView = nullptr) const {
    TColorMemo* memo = Memo();
    if (memo->CurrentFirstLine() < 0) return std::string();
    const QTextBlock block = memo->document()->findBlockByNumber(memo->CurrentFirstLine());
    if (inView != nullptr)
      *inView = memo->viewport()->rect().contains(memo->cursorRect(QTextCursor(block)).center());
    return block.text().toStdString();
  }
  std::string Shown() const { return Memo()->toPlainText().toStdString(); }
  // John 3 read with the pane open and the place remembered, then a new
  // window made on those settings, not yet shown.
  void RestartWithThePaneOpen() {
    form_->RememberLastPlace = true;
    form_->ShowPassage(1, 3, 1, kWholeChapter);
    Press(Qt::Key_F12);
    form_->close();
    Start(false);
  }

  std::string commentary_;
  std::string other_;
};

// The comment on the verse at the caret, or the nearest before it, comes
// into view marked, in whichever way the caret moves.
TEST_F(CommentaryPaneTest, TheCommentOnTheVerseAtTheCaretIsMarkedAndInView) {
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  ASSERT_FALSE(Panel()->isVisible());
  Press(Qt::Key_F12);
  ASSERT_TRUE(Panel()->isVisible());
  EXPECT_TRUE(Command()->isChecked());
  // The caret the pane follows keeps the keys.
  EXPECT_EQ(QApplication::focusWidget(), form_->MainMemo);
  EXPECT_EQ(Command()->shortcut(), QKeySequence(Qt::Key_F12));
  EXPECT_EQ(form_->Page().CommentaryFile, commentary_);
  const struct {
    int verse;
    const char* marked;  // "" for none
  } cases[] = {{2, "1:2"}, {1, ""}, {3, "1:2"}, {4, "1:4"}, {2, "1:2"}};
  for (const auto& c : cases) {
    CaretToBlock(form_->MainMemo, c.verse - 1);
    bool inView = false;
    EXPECT_EQ(Marked(&inView), c.marked) << "verse " << c.verse;
    if (*c.marked != '\0') {
      EXPECT_TRUE(inView) << "verse " << c.verse;
    }
  }
  // The keys move the caret too.
  CaretToBlock(form_->MainMemo, 0);
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  EXPECT_EQ(Marked(), "1:4");
  EXPECT_NE(Shown().find("More on two, see"), std::string::npos);
}

// Chapter steps, typed references, tabs and history each show their
// chapter's comments, or say in the pane why there are none.
TEST_F(CommentaryPaneTest, ThePaneFollowsThePageAndSaysWhyItHasNoComments) {
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  Press(Qt::Key_F12);
  Press(Qt::Key_X, Qt::ControlModifier);  // chapter 2: none
  EXPECT_EQ(Shown(), Utf(Message("CommentaryNoComments")));
  Press(Qt::Key_X, Qt::ControlModifier);  // chapter 3
  EXPECT_EQ(Marked(), "3:1-3");
  TypeReference("Исх 1");
  EXPECT_EQ(Shown().rfind("Нет файла: ", 0), 0u) << Shown();
  EXPECT_NE(Shown().find("book2.txt"), std::string::npos) << Shown();
  TypeReference("Лев 1");
  EXPECT_EQ(Shown(), Utf(Message("CommentaryNoBook")));
  EXPECT_TRUE(TakeMessages().empty());
  // Another tab has its own pane, closed; coming back shows this one's.
  Press(Qt::Key_T, Qt::ControlModifier);
  EXPECT_FALSE(Panel()->isVisible());
  EXPECT_FALSE(Command()->isChecked());
  TypeReference("Быт 1");
  EXPECT_FALSE(Panel()->isVisible());
  form_->MemoPages->setCurrentIndex(0);
  QCoreApplication::processEvents();
  EXPECT_TRUE(Panel()->isVisible());
  EXPECT_EQ(Shown(), Utf(Message("CommentaryNoBook")));
  Press(Qt::Key_Left, Qt::AltModifier);  // back to Exodus 1
  EXPECT_NE(Shown().find("book2.txt"), std::string::npos) << Shown();
  Press(Qt::Key_Left, Qt::AltModifier);  // back to Genesis 3
  EXPECT_EQ(Marked(), "3:1-3");
  // A page that shows no passage (a text page opens in a tab of its own).
  WriteFile(Folder() + "page.txt", "Some text\r\n");
  form_->OpenTextPage(Folder() + "page.txt");
  QCoreApplication::processEvents();
  EXPECT_FALSE(Panel()->isVisible());
  Press(Qt::Key_F12);
  EXPECT_TRUE(Panel()->isVisible());
  EXPECT_EQ(Shown(), Utf(Message("CommentaryNoPassage")));
  // The same command closes the pane.
  form_->MemoPages->setCurrentIndex(0);
  QCoreApplication::processEvents();
  EXPECT_TRUE(Panel()->isVisible());
  Press(Qt::Key_F12);
  EXPECT_FALSE(Panel()->isVisible());
  EXPECT_FALSE(form_->Page().CommentaryShown);
}

// Chapter steps within a book take its comments from the book read last:
// its file is not read again (here it is gone meanwhile, and nothing
// shows it). Another book is read from its file, and so is this one after.
TEST_F(CommentaryPaneTest, AChapterStepWithinTheBookReadsNoFile) {
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  Press(Qt::Key_F12);
  CaretToBlock(form_->MainMemo, 1);
  EXPECT_EQ(Marked(), "1:2");
  ASSERT_TRUE(QFile::remove(QString::fromStdString(Folder() + "notes/book1.txt")));
  Press(Qt::Key_X, Qt::ControlModifier);
  Press(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Marked(), "3:1-3");
  TypeReference("Исх 1");
  EXPECT_NE(Shown().find("book2.txt"), std::string::npos) << Shown();
  TypeReference("Быт 3");
  EXPECT_NE(Shown().find("book1.txt"), std::string::npos) << Shown();
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(CommentaryPaneTest, WithTheParallelViewThePaneFollowsTheFirstText) {
  const std::string second = WriteFixtureModule(Folder(), "second", {{"Genesis", "Gen", {6}}});
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  form_->PickParallelModule(second);
  Press(Qt::Key_F12);
  // The first text's blocks are padded to keep verses level: the caret
  // goes to the block that holds the verse.
  for (const int verse : {4, 2, 3}) {
    const QString start = QString::number(verse) + ' ';
    QTextBlock block = form_->MainMemo->document()->firstBlock();
    while (block.isValid() && !block.text().startsWith(start)) block = block.next();
    ASSERT_TRUE(block.isValid()) << "verse " << verse;
    CaretToBlock(form_->MainMemo, block.blockNumber());
    EXPECT_EQ(Marked(), verse == 3 ? "1:2" : "1:" + std::to_string(verse)) << "verse " << verse;
  }
}

// A reference in a comment opens its verses in the text, as a place read.
TEST_F(CommentaryPaneTest, AReferenceInACommentOpensItsVerses) {
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  Press(Qt::Key_F12);
  CaretToBlock(form_->MainMemo, 1);
  emit Memo()->HotSpotClick("Exod 2:3");
  QCoreApplication::processEvents();
  EXPECT_EQ(form_->Page().Book, 2);
  EXPECT_EQ(form_->Page().Chapter, 2);
  EXPECT_EQ(form_->Page().FromVerse, 3);
  Press(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(form_->Page().Book, 1);
  // Something that is no reference does nothing.
  emit Memo()->HotSpotClick("Nowhere 9:9");
  EXPECT_EQ(form_->Page().Book, 1);
  EXPECT_TRUE(TakeMessages().empty());
}

// A reference to a book the text lacks says so in the message strip, in
// the interface's language, and leaves the page; one to a book it has
// opens.
TEST_F(CommentaryPaneTest, AReferenceToABookTheTextLacksIsSaidInTheStrip) {
  const struct {
    const char* reference;
    int book;          // the page's book after the click
    const char* said;  // in the strip; nullptr: the strip hidden
  } cases[] = {
      {"John 3:16", 1, "Нет книги для John 3:16"},
      {"Lev 1:2", 3, nullptr},
      {"Rev 1", 1, "Нет книги для Rev 1"},
  };
  for (const auto& c : cases) {
    form_->MessagePanel->hide();
    form_->ShowPassage(1, 1, 1, kWholeChapter);
    if (!Panel()->isVisible()) Press(Qt::Key_F12);
    emit Memo()->HotSpotClick(c.reference);
    QCoreApplication::processEvents();
    EXPECT_EQ(form_->Page().Book, c.book) << c.reference;
    if (c.said == nullptr) {
      EXPECT_FALSE(form_->MessagePanel->isVisible()) << c.reference;
    } else {
      EXPECT_TRUE(form_->MessagePanel->isVisible()) << c.reference;
      EXPECT_EQ(form_->MessagePanel->text().toStdString(), c.said) << c.reference;
    }
  }
  EXPECT_TRUE(TakeMessages().empty());
}

// A reference reads as the words around it: its markers take no room.
// It still opens with a click of the mouse.
TEST_F(CommentaryPaneTest, AReferenceReadsAsOrdinaryTextAndOpensWithAClick) {
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  Press(Qt::Key_F12);
  CaretToBlock(form_->MainMemo, 1);
  TColorMemo* memo = Memo();
  QTextBlock block = memo->document()->firstBlock();
  while (block.isValid() && !block.text().startsWith("More on two")) block = block.next();
  ASSERT_TRUE(block.isValid());
  const auto x = [memo, &block](const QString& before) {
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + static_cast<int>(block.text().indexOf(before)));
    return memo->cursorRect(cursor).left();
  };
  const QFontMetricsF metrics(memo->font());
  EXPECT_NEAR(x("Exod") - x("More"), metrics.horizontalAdvance("More on two, see "), 1.0);
  EXPECT_NEAR(x(".") - x("More"), metrics.horizontalAdvance("More on two, see Exod 2:3"), 1.0);

  QTextCursor inside(block);
  inside.setPosition(block.position() + static_cast<int>(block.text().indexOf("xod")));
  const QPoint point = memo->cursorRect(inside).center() + QPoint(2, 0);
  QMouseEvent move(QEvent::MouseMove, point, memo->viewport()->mapToGlobal(point), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(memo->viewport(), &move);
  QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, point);
  QCoreApplication::processEvents();
  EXPECT_EQ(form_->Page().Book, 2);
  EXPECT_EQ(form_->Page().Chapter, 2);
  EXPECT_EQ(form_->Page().FromVerse, 3);
}

// Ctrl+C in the pane copies its selection as the text's is copied, without
// the markers around references.
TEST_F(CommentaryPaneTest, CopyingFromThePaneTakesItsSelection) {
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  Press(Qt::Key_F12);
  CaretToBlock(form_->MainMemo, 1);
  TColorMemo* memo = Memo();
  memo->setFocus();
  const std::string text = memo->Text();
  const std::size_t from = text.find("More");
  ASSERT_NE(from, std::string::npos);
  memo->SetSel(static_cast<int>(from), static_cast<int>(text.find('.', from + 20) - from));
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "More on two, see Exod 2:3");
  // Closed, the pane hands the focus back to the text.
  Press(Qt::Key_F12);
  EXPECT_FALSE(Panel()->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), form_->MainMemo);
}

// The menu on the pane picks the commentary among those installed; the
// choice is the tab's, and the next tab that opens the pane takes it.
TEST_F(CommentaryPaneTest, TheMenuOnThePanePicksTheCommentary) {
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  Press(Qt::Key_F12);
  auto* menu = form_->findChild<QMenu*>("CommentaryPickMenu");
  ASSERT_NE(menu, nullptr);
  emit menu->aboutToShow();
  const QList<QAction*> items = menu->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_TRUE(items[0]->isChecked());
  EXPECT_EQ(items[1]->text(), QString::fromUtf8("Пример other"));
  items[1]->trigger();
  EXPECT_EQ(form_->Page().CommentaryFile, other_);
  EXPECT_EQ(Marked(), "1:1");
  EXPECT_EQ(form_->findChild<QToolButton*>("CommentaryPickButton")->text(),
            QString::fromUtf8("Пример other"));
  Press(Qt::Key_T, Qt::ControlModifier);
  TypeReference("Быт 1");
  Press(Qt::Key_F12);
  EXPECT_EQ(form_->Page().CommentaryFile, other_);
  // The settings keep the choice for the next run's tabs.
  form_->close();
  Start();
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  Press(Qt::Key_F12);
  EXPECT_EQ(form_->Page().CommentaryFile, other_);
  EXPECT_EQ(Marked(), "1:1");
}

// With the place remembered, each tab's pane and commentary come back.
TEST_F(CommentaryPaneTest, ThePaneAndItsCommentaryComeBackWithTheTab) {
  form_->RememberLastPlace = true;
  form_->ShowPassage(1, 3, 1, kWholeChapter);
  Press(Qt::Key_F12);
  Press(Qt::Key_T, Qt::ControlModifier);
  TypeReference("Быт 1");
  form_->MemoPages->setCurrentIndex(0);
  QCoreApplication::processEvents();
  form_->close();
  Start();
  form_->resize(900, 500);
  QCoreApplication::processEvents();
  // The comments come right after the text's first paint, not before it.
  EXPECT_TRUE(QTest::qWaitFor([this] { return !Marked().empty(); }));
  EXPECT_TRUE(Panel()->isVisible());
  EXPECT_EQ(form_->Page().CommentaryFile, commentary_);
  EXPECT_EQ(Marked(), "3:1-3");
  form_->MemoPages->setCurrentIndex(1);
  QCoreApplication::processEvents();
  EXPECT_FALSE(Panel()->isVisible());
}

// At start-up the comments are in the window's first frame: left for after
// it, they cost a second frame and the window is whole later.
TEST_F(CommentaryPaneTest, AtStartUpTheCommentsAreInTheFirstFrame) {
  RestartWithThePaneOpen();
  std::string atFirstPaint = "not painted";
  form_->AfterFirstPaint([this, &atFirstPaint] { atFirstPaint = Shown(); });
  ShowAndActivate();
  EXPECT_TRUE(QTest::qWaitFor([&atFirstPaint] { return atFirstPaint != "not painted"; }));
  EXPECT_FALSE(atFirstPaint.empty());
  EXPECT_EQ(atFirstPaint, Shown());
  EXPECT_TRUE(Panel()->isVisible());
  EXPECT_EQ(Marked(), "3:1-3");
}

// With the pane open at start-up, the text is given its width once: the
// splitter's first sizes count its handle, so the text is not laid out at
// one width and then again, a few pixels narrower, at the first show.
TEST_F(CommentaryPaneTest, AtStartUpTheTextIsGivenItsWidthOnce) {
  RestartWithThePaneOpen();
  form_->resize(900, 500);
  WidthsSeen widths;
  widths.Watch(form_->MainMemo->viewport());
  ShowAndActivate();
  EXPECT_TRUE(QTest::qWaitFor([this] { return !Marked().empty(); }));
  EXPECT_TRUE(Panel()->isVisible());
  const std::vector<int>& seen = widths.Of(form_->MainMemo->viewport());
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.size(), 1u) << seen.front() << " then " << seen.back();
}

// The pane opened while the window shows takes the share of the width it
// has when the window is shown with it open, though the commentary's name
// at its top asks for more; closed and opened again, it keeps the width it
// was given by hand.
TEST_F(CommentaryPaneTest, ThePaneOpensAtTheWidthItHasAtStartUp) {
  // First of the installed commentaries, so the one a pane opens with.
  WriteFixtureModule(Folder(), "a_long", {{"Genesis", "Gen", {4, 3, 5}}},
                     {"ModuleKind=Commentary",
                      "BibleName=A commentary whose name asks for more than two fifths of the window"});
  form_->close();
  Start();
  form_->resize(900, 500);
  form_->RememberLastPlace = true;
  form_->ShowPassage(1, 3, 1, kWholeChapter);
  Press(Qt::Key_F12);
  ASSERT_TRUE(Panel()->isVisible());
  const int opened = Panel()->width();
  auto* splitter = form_->findChild<QSplitter*>("CommentarySplitter");
  ASSERT_NE(splitter, nullptr);
  splitter->setSizes({splitter->width() - 500, 500});
  Press(Qt::Key_F12);
  Press(Qt::Key_F12);
  EXPECT_NEAR(Panel()->width(), 500, 2) << "the width given by hand";
  form_->close();
  Start(false);
  form_->resize(900, 500);
  ShowAndActivate();
  ASSERT_TRUE(Panel()->isVisible());
  EXPECT_NEAR(Panel()->width(), opened, 2) << "at start-up against opened by the key";
}

// A comment of megabytes is shown whole and followed like any other.
TEST_F(CommentaryPaneTest, ACommentOfMegabytesIsShown) {
  std::string huge;
  while (huge.size() < (4u << 20)) huge += "word " + kHot + "Gen 1:2" + kHotEnd + " ";
  WriteFile(Folder() + "notes/book1.txt",
            "<h2>Genesis\r\n<h4>1\r\n<p>1 " + huge + "\r\n<p>3 After.\r\n");
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  Press(Qt::Key_F12);
  EXPECT_EQ(Marked(), "1:1");
  CaretToBlock(form_->MainMemo, 2);
  bool inView = false;
  EXPECT_EQ(Marked(&inView), "1:3");
  EXPECT_TRUE(inView);
  EXPECT_GT(Memo()->document()->characterCount(), 4 << 20);
}

}  // namespace
}  // namespace versana
