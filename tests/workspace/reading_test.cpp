// Everyday reading beside the designed commands: copying verses with their
// reference, going back and forward through the places read, bookmarks.
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPointer>
#include <QScreen>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QInputDialog>
#include <QTimer>
#include <QTest>
#include <functional>

#include "bookmarks_menu.h"
#include "qt1251.h"
#include "page_histories.h"
#include "reader_fixture.h"
#include "search.h"

namespace versana {
namespace {

class ReadingTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    WriteDefaultModule({"BibleShortName=RST", "ShowVerseNumbers=Y",
                        "Alphabet=abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"});
    Start();
    TakeMessages();
  }

  // A text page (mode 3) in a tab of its own.
  void OpenTextPage() {
    WriteFile(Folder() + "note.txt", "1 Not a verse\r\n(Gen1:1)");
    form_->OpenTextPage(Folder() + "note.txt");
    ASSERT_EQ(form_->Page().Mode, pmTextFile);
  }

  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form_->windowHandle(), key, modifiers);
  }

  // Selects from the start of `from` to just after `to` in the main text;
  // an empty `to` leaves the caret at `from`.
  void Select(const char* from, const char* to) {
    const QString text = form_->MainMemo->toPlainText();
    QTextCursor cursor = form_->MainMemo->textCursor();
    cursor.setPosition(text.indexOf(QString::fromUtf8(from)));
    if (*to != '\0')
      cursor.setPosition(text.indexOf(QString::fromUtf8(to)) + QString::fromUtf8(to).size(),
                       QTextCursor::KeepAnchor);
    form_->MainMemo->setTextCursor(cursor);
  }
};

TEST_F(ReadingTest, CtrlShiftCCopiesTheVersesWithTheirReference) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  form_->ShowPassage(2, 2, 1, kWholeChapter);
  struct Case {
    const char* what;
    const char* from;
    const char* to;
    const char* expected;
  } cases[] = {
      {"caret in a verse", "chapter 2 verse 3", "", "Book 2 chapter 2 verse 3 (Исх 2:3, RST)"},
      {"two verses", "verse 4", "5 Book",
       "4 Book 2 chapter 2 verse 4 5 Book 2 chapter 2 verse 5 (Исх 2:4-5, RST)"},
      {"into the reference line", "6 Book", "(Исх",
       "Book 2 chapter 2 verse 6 (Исх 2:6, RST)"},
  };
  for (const Case& c : cases) {
    clipboard->setText("before");
    Select(c.from, c.to);
    form_->MainMemo->setFocus();
    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard->text().toStdString(), c.expected) << c.what;
  }
  // A page that is no passage copies nothing; the plain copy stays as it is.
  OpenTextPage();
  clipboard->setText("before");
  form_->CopyWithReferenceClick();
  EXPECT_EQ(clipboard->text(), "before");
}

// On a results page: the found verse shown or chosen in the list, or the
// verses of the found verse's chapter, each with its reference.
TEST_F(ReadingTest, CtrlShiftCOnAResultsPageCopiesTheFoundVersesWithTheirReference) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  const TSearchForm search(form_->Bible, form_.get());
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  form_->AddressEdit->setFocus();
  form_->AddressEdit->setText(QString::fromUtf8("?verse"));
  Press(Qt::Key_Return);
  TakeMessages();
  ASSERT_EQ(form_->Page().Mode, pmSearchResults);
  const auto copied = [this, clipboard] {
    clipboard->setText("before");
    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    return clipboard->text().toStdString();
  };
  TResultsListBox* list = form_->ResultsListBox;
  list->setFocus();
  list->setCurrentRow(1);
  EXPECT_EQ(copied(), "Book 1 chapter 1 verse 2 (Быт 1:2, RST)");
  // Several chosen: one line each.
  list->clearSelection();
  list->SetRowSelected(0, true);
  list->SetRowSelected(4, true);
  EXPECT_EQ(copied(), "Book 1 chapter 1 verse 1 (Быт 1:1, RST)\n"
                      "Book 1 chapter 2 verse 1 (Быт 2:1, RST)");
  // The found verse opened, then its chapter: the caret's verse or the
  // selected ones.
  list->setCurrentRow(2);
  form_->ResultsListBoxDblClick();
  EXPECT_EQ(copied(), "Book 1 chapter 1 verse 3 (Быт 1:3, RST)");
  const std::string heading = Cp("Бытие, 1\r\n");
  for (int i = 0; i < 2 && form_->MainMemo->Text().rfind(heading, 0) != 0; ++i)
    form_->ResultsListBoxDblClick();
  ASSERT_EQ(form_->MainMemo->Text().rfind(heading, 0), 0u);
  Select("4 Book", "");
  form_->MainMemo->setFocus();
  EXPECT_EQ(copied(), "Book 1 chapter 1 verse 4 (Быт 1:4, RST)");
  Select("verse 2", "3 Book");
  EXPECT_EQ(copied(), "2 Book 1 chapter 1 verse 2 3 Book 1 chapter 1 verse 3 (Быт 1:2-3, RST)");
  Select("Бытие", "");
  EXPECT_EQ(copied(), "Book 1 chapter 1 verse 1 (Быт 1:1, RST)");
}

// What the reader sees of the current page.
struct Seen {
  std::string caption;
  int mode;
  std::string text;
  bool operator==(const Seen& other) const {
    return caption == other.caption && mode == other.mode && text == other.text;
  }
};

class HistoryTest : public ReadingTest {
 protected:
  void SetUp() override {
    ReadingTest::SetUp();
    search_ = std::make_unique<TSearchForm>(form_->Bible, form_.get());
  }
  void TearDown() override {
    search_.reset();
    ReadingTest::TearDown();
  }
  std::unique_ptr<TSearchForm> search_;

  Seen Now() const {
    return {form_->MemoPages->tabText(form_->CurrentPage).toStdString(), form_->Page().Mode,
            Utf(form_->MainMemo->Text())};
  }
  void TypeReference(const char* reference) {
    form_->AddressEdit->setFocus();
    form_->AddressEdit->setText(QString::fromUtf8(reference));
    Press(Qt::Key_Return);
  }
};

TEST_F(HistoryTest, EveryJumpIsWalkedBackAndForwardAgain) {
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  struct Jump {
    const char* what;
    std::function<void()> go;
  } jumps[] = {
      {"typed reference", [&] { TypeReference("Исх 2:3-4"); }},
      {"chapter step forward", [&] { Press(Qt::Key_X, Qt::ControlModifier); }},
      {"chapter step back", [&] { Press(Qt::Key_Z, Qt::ControlModifier); }},
      {"quick search", [&] { TypeReference("?verse"); }},
      {"result opened", [&] { form_->ResultsListBox->setCurrentRow(2); }},
      {"another result", [&] { form_->ResultsListBox->setCurrentRow(5); }},
  };
  std::vector<Seen> seen = {Now()};
  for (const Jump& jump : jumps) {
    jump.go();
    EXPECT_FALSE(Now() == seen.back()) << jump.what << " did not move";
    seen.push_back(Now());
  }
  ASSERT_EQ(TakeMessages(), std::vector<std::string>{"SearchCompleted"});
  EXPECT_EQ(seen[4].mode, pmSearchResults);
  // Back one by one, by key and by the mouse's back button.
  for (std::size_t i = seen.size() - 1; i-- > 0;) {
    if (i % 2 == 0)
      Press(Qt::Key_Left, Qt::AltModifier);
    else
      QTest::mouseClick(form_->MainMemo->viewport(), Qt::BackButton);
    EXPECT_EQ(Now(), seen[i]) << "back to " << i;
  }
  EXPECT_FALSE(form_->findChild<QToolButton*>("HistoryBackButton")->isEnabled());
  Press(Qt::Key_Left, Qt::AltModifier);  // nothing further back
  EXPECT_EQ(Now(), seen[0]);
  for (std::size_t i = 1; i < seen.size(); ++i) {
    if (i % 2 == 0)
      form_->findChild<QToolButton*>("HistoryForwardButton")->click();
    else
      QTest::mouseClick(form_->MainMemo->viewport(), Qt::ForwardButton);
    EXPECT_EQ(Now(), seen[i]) << "forward to " << i;
  }
  EXPECT_FALSE(form_->findChild<QAction*>("HistoryForwardMenu")->isEnabled());
  // The search words go and come back with the results page.
  const int words = form_->Page().Search.WordCount();
  ASSERT_GT(words, 0);
  for (int i = 0; i < 3; ++i) Press(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Now(), seen[3]);
  EXPECT_EQ(form_->Page().Search.WordCount(), 0);
  Press(Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(Now(), seen[4]);
  EXPECT_EQ(form_->Page().Search.WordCount(), words);
  // A new jump after going back drops the places ahead.
  TypeReference("Лев 1");
  EXPECT_FALSE(form_->findChild<QAction*>("HistoryForwardMenu")->isEnabled());
  Press(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Now(), seen[4]);
}

// Clicking through the results of one search records a place a click; the
// places hold one copy of what the search found, not one each.
TEST_F(HistoryTest, PlacesOfOneSearchShareItsFoundVerses) {
  TypeReference("?verse");
  TakeMessages();
  const std::vector<VerseCode> found = form_->Page().FoundVerses;
  ASSERT_GT(found.size(), 10u);
  for (int row = 1; row <= 10; ++row) form_->ResultsListBox->setCurrentRow(row);
  const auto& shared =
      form_->findChild<TPageHistories*>()->Of(form_->CurrentPage).SharedFound();
  ASSERT_NE(shared, nullptr);
  // Ten places of the search and the page's own reference.
  EXPECT_EQ(shared.use_count(), 11);
  for (int i = 0; i < 10; ++i) Press(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(form_->Page().FoundVerses, found);
  EXPECT_EQ(form_->ResultsListBox->count(), static_cast<int>(found.size()));
}

TEST_F(HistoryTest, EachTabKeepsItsOwnHistoryAndNothingMovesWhileBusy) {
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  TypeReference("Быт 2");
  const Seen first = Now();
  Press(Qt::Key_T, Qt::ControlModifier);
  TypeReference("Исх 1");
  const Seen second = Now();
  TypeReference("Лев 1");
  form_->MemoPages->setCurrentIndex(0);
  EXPECT_EQ(Now(), first);
  form_->Busy = true;  // a search running
  Press(Qt::Key_Left, Qt::AltModifier);
  form_->HistoryBackClick();
  EXPECT_EQ(Now(), first);
  form_->Busy = false;
  Press(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Now().caption, "RST Быт1:1-4");
  // Closing the first tab: the second keeps its places.
  Press(Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(form_->MemoPages->count(), 1);
  Press(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Now(), second);
}

// A new tab's notice was never a place read: nothing to go back to.
TEST_F(HistoryTest, ANewTabsNoticeIsNoPlaceToGoBackTo) {
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  Press(Qt::Key_T, Qt::ControlModifier);
  TypeReference("Исх 1");
  const Seen read = Now();
  EXPECT_FALSE(form_->findChild<QToolButton*>("HistoryBackButton")->isEnabled());
  Press(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Now(), read);
}

// Two tabs whose searches find the same verses in two modules: when the
// first is closed, the places of the second hold its own results, never
// the closed tab's.
TEST_F(HistoryTest, AClosedTabLeavesItsFoundVersesToNoOtherTab) {
  const std::string other = WriteFixtureModule(
      Folder(), "other", {{"Genesis", "Gen", {4, 3, 5}}, {"Exodus", "Ex", {2, 6}}, {"Leviticus", "Lev", {3}}},
      {"BibleShortName=OTH", "ShowVerseNumbers=Y",
       "Alphabet=abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"});
  const auto lines = [this] {
    std::vector<std::string> texts;
    for (const ResultLine& line : form_->Page().ResultLines) texts.push_back(line.Text);
    return texts;
  };
  TypeReference("?verse");
  form_->ResultsListBox->setCurrentRow(1);
  Press(Qt::Key_T, Qt::ControlModifier);
  form_->OpenModule(other);
  TypeReference("?verse");
  TakeMessages();
  const std::vector<std::string> fresh = lines();
  ASSERT_FALSE(fresh.empty());
  ASSERT_EQ(fresh.front(), "Gen1:1");
  form_->MemoPages->setCurrentIndex(0);
  Press(Qt::Key_W, Qt::ControlModifier);
  ASSERT_EQ(form_->MemoPages->count(), 1);
  form_->ResultsListBox->setCurrentRow(2);
  Press(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(form_->Page().Mode, pmSearchResults);
  EXPECT_EQ(lines(), fresh);
  EXPECT_EQ(form_->ResultsListBox->EntryText(0).toStdString(), "Gen1:1");
}

// A tab that moves into the slot of a closed tab on its left takes its
// own places with it: going back to its search shows what that search
// finds, never what the closed tab's search found.
TEST_F(HistoryTest, ATabMovedLeftGoesBackToItsOwnSearch) {
  const std::string other = WriteFixtureModule(
      Folder(), "other", {{"Genesis", "Gen", {4, 3, 5}}, {"Exodus", "Ex", {2, 6}}},
      {"BibleShortName=OTH", "ShowVerseNumbers=Y",
       "Alphabet=abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"});
  const auto found = [this] {
    std::vector<std::string> texts;
    for (const ResultLine& line : form_->Page().ResultLines) texts.push_back(line.Text);
    return std::make_pair(form_->Page().FoundVerses, texts);
  };
  const std::string own = form_->Bible.ModuleFile;
  // The tab to close searches another module, which finds other verses.
  form_->OpenModule(other);
  TypeReference("?verse");
  const auto closed = found();
  Press(Qt::Key_T, Qt::ControlModifier);
  form_->OpenModule(own);
  TypeReference("?verse");
  TypeReference("Быт 2");
  TakeMessages();
  ASSERT_EQ(form_->Page().Mode, pmPassage);
  form_->MemoPages->setCurrentIndex(0);
  Press(Qt::Key_W, Qt::ControlModifier);
  ASSERT_EQ(form_->MemoPages->count(), 1);
  ASSERT_TRUE(form_->findChild<QAction*>("HistoryBackMenu")->isEnabled());
  Press(Qt::Key_Left, Qt::AltModifier);
  ASSERT_EQ(form_->Page().Mode, pmSearchResults);
  const auto back = found();
  TypeReference("?verse");
  TakeMessages();
  const auto fresh = found();
  ASSERT_FALSE(fresh.first.empty());
  ASSERT_NE(fresh, closed);
  EXPECT_EQ(back, fresh);
  EXPECT_EQ(form_->ResultsListBox->count(), static_cast<int>(fresh.first.size()));
}

TEST(PageHistoryTest, BackAndForwardWithAHundredPlaces) {
  const auto place = [](int book) {
    THistoryPlace p;
    p.Page.Book = book;
    return p;
  };
  TPageHistory history;
  THistoryPlace shown = place(0);
  EXPECT_FALSE(history.Back(shown));
  EXPECT_EQ(shown.Page.Book, 0);
  // Places 0 .. 149 left one after another; 150 is shown.
  for (int book = 0; book < 150; ++book) history.Record(place(book));
  shown = place(150);
  EXPECT_EQ(history.BackCount(), TPageHistory::kMaxPlaces);
  struct Step {
    bool back;
    bool moved;
    int shown;
    std::size_t backCount, forwardCount;
  } steps[] = {
      {true, true, 149, 99, 1},  {true, true, 148, 98, 2},   {false, true, 149, 99, 1},
      {false, true, 150, 100, 0}, {false, false, 150, 100, 0},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(step.back ? history.Back(shown) : history.Forward(shown), step.moved);
    EXPECT_EQ(shown.Page.Book, step.shown);
    EXPECT_EQ(history.BackCount(), step.backCount);
    EXPECT_EQ(history.ForwardCount(), step.forwardCount);
  }
  // Only the last hundred are kept: the oldest left is place 50.
  while (history.Back(shown)) {
  }
  EXPECT_EQ(shown.Page.Book, 50);
  EXPECT_EQ(history.ForwardCount(), TPageHistory::kMaxPlaces);
  // A jump from there drops everything ahead.
  history.Record(shown);
  EXPECT_EQ(history.ForwardCount(), 0u);
  EXPECT_EQ(history.BackCount(), 1u);
}

// Closing a tab moves the histories after it down one, as the pages move;
// the freed last one has nothing, not even the closed tab's found verses.
TEST(PageHistoriesTest, ClosingATabMovesTheLaterHistoriesDown) {
  struct Case {
    int index, count;
    std::vector<int> books;  // the place each history goes back to; 0: none
  } cases[] = {
      {0, 3, {2, 3, 0, 0}}, {1, 3, {1, 3, 0, 0}}, {2, 3, {1, 2, 0, 0}},
      // No such tab, or more tabs than histories: nothing moves.
      {3, 3, {1, 2, 3, 0}}, {-1, 3, {1, 2, 3, 0}}, {0, 5, {1, 2, 3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " of " + std::to_string(c.count));
    // Four histories, three tabs open; tab t has left a place of book t + 1.
    TPageHistories histories(4, nullptr);
    for (int tab = 0; tab < 3; ++tab) {
      THistoryPlace left;
      left.Page.Book = tab + 1;
      histories.Of(tab).Record(left);
      histories.Of(tab).SharedFound() = std::make_shared<const TFoundList>();
    }
    histories.RemoveTab(c.index, c.count);
    for (int tab = 0; tab < 4; ++tab) {
      THistoryPlace shown;
      const bool found = histories.Of(tab).SharedFound() != nullptr;
      const int book = histories.Of(tab).Back(shown) ? shown.Page.Book : 0;
      EXPECT_EQ(book, c.books[static_cast<std::size_t>(tab)]) << "tab " << tab;
      EXPECT_EQ(found, book != 0) << "tab " << tab;
    }
  }
}

// Answers the next modal input dialog: `answer` fills it and returns
// whether to accept it.
void AnswerDialog(std::function<bool(QInputDialog&)> answer) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    if (answer(*dialog))
      dialog->accept();
    else
      dialog->reject();
  });
  timer->start();
}

class BookmarksTest : public HistoryTest {
 protected:
  TBookmarksMenu& Bookmarks() const { return *form_->findChild<TBookmarksMenu*>(); }
  QMenu* BookmarksMenu() const { return form_->findChild<QMenu*>("BookmarksMenu"); }
  void Trigger(const char* command) const { form_->findChild<QAction*>(command)->trigger(); }
  QByteArray FileText() const {
    QFile file(Bookmarks().File());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void AddBookmark(const char* name) {
    // A closed dialog may leave no window active; shortcuts need one.
    ShowAndActivate();
    AnswerDialog([name](QInputDialog& dialog) {
      if (name == nullptr) return false;
      dialog.setTextValue(QString::fromUtf8(name));
      return true;
    });
    Press(Qt::Key_D, Qt::ControlModifier);
  }
};

TEST_F(BookmarksTest, CtrlDKeepsThePlaceTheMenuOpensRenamesAndDeletes) {
  EXPECT_EQ(Bookmarks().File(), QFileInfo(SettingsPath()).absolutePath() + "/bookmarks.txt");
  TypeReference("Исх 2:3-4");
  AddBookmark("Моисей");
  TypeReference("Лев 1");
  AddBookmark("");  // no name: the tab's caption
  AddBookmark(nullptr);  // cancelled
  EXPECT_EQ(FileText().toStdString(),
            "Моисей\t" + form_->Bible.ModuleFile + "\t2\t2\t3\t4\n"
            "RST Лев1:1-3\t" + form_->Bible.ModuleFile + "\t3\t1\t1\t1000\n");

  Bookmarks().MenuShow();
  const QList<QAction*> entries = BookmarksMenu()->actions().mid(4);
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[0]->text().toStdString(), "&1 Моисей");
  entries[0]->trigger();  // opening is a jump like any other
  EXPECT_EQ(Now().caption, "RST Исх2:3,4");
  ShowAndActivate();
  Press(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Now().caption, "RST Лев1:1-3");

  AnswerDialog([](QInputDialog& dialog) {
    dialog.setTextValue(QString::fromUtf8("RST Лев1:1-3"));
    // Then the name, offered as it was.
    AnswerDialog([](QInputDialog& nameDialog) {
      if (nameDialog.textValue() != QString::fromUtf8("RST Лев1:1-3")) return false;
      nameDialog.setTextValue(QString::fromUtf8("Левит\tвесь"));
      return true;
    });
    return true;
  });
  Trigger("RenameBookmarkMenu");
  ShowAndActivate();
  AnswerDialog([](QInputDialog& dialog) {
    dialog.setTextValue(QString::fromUtf8("Моисей"));
    return true;
  });
  Trigger("DeleteBookmarkMenu");
  EXPECT_EQ(FileText().toStdString(),
            "Левит весь\t" + form_->Bible.ModuleFile + "\t3\t1\t1\t1000\n");
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(BookmarksTest, AHandEditedFileLosesNothingAndBadPlacesAreReported) {
  const std::string module = form_->Bible.ModuleFile;
  QDir().mkpath(QFileInfo(Bookmarks().File()).absolutePath());
  WriteFile(FromQt(Bookmarks().File()),
            "# my places\n"
            "Good\t" + module + "\t1\t2\t1\t1000\r\n"
            "too\tfew\tfields\n"
            "Bad book\t" + module + "\t0\t1\t1\t1\n"
            "Gone\t/nowhere/versana.ini\t1\t1\t1\t1\n"
            "Not there\t" + module + "\t1\t9\t1\t1\n"
            "No book\t" + module + "\t299\t1\t1\t1\n");
  Bookmarks().MenuShow();
  const QList<QAction*> entries = BookmarksMenu()->actions().mid(4);
  ASSERT_EQ(entries.size(), 4);
  entries[1]->trigger();  // the module is gone: the page stays
  std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("BookmarkModuleMissing", 0), 0u) << messages[0];
  // No such chapter, no such book: said so, and the page stays as it was.
  const Seen before = Now();
  const QString shownText = form_->MainMemo->toPlainText();
  for (int entry : {2, 3}) {
    entries[entry]->trigger();
    messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u) << entry;
    EXPECT_EQ(messages[0].rfind("BookmarkPlaceMissing", 0), 0u) << messages[0];
    EXPECT_EQ(Now(), before) << entry;
    EXPECT_EQ(form_->MainMemo->toPlainText(), shownText) << entry;
  }
  entries[0]->trigger();
  EXPECT_EQ(Now().caption, "RST Быт2:1-3");
  // A change writes the bookmarks and keeps every other line as it was.
  AddBookmark("New");
  const QByteArray text = FileText();
  for (const char* line : {"# my places\n", "too\tfew\tfields\n", "Bad book\t", "Gone\t",
                           "Not there\t", "No book\t", "Good\t", "New\t"})
    EXPECT_TRUE(text.contains(line)) << line;
  // A page that is no passage cannot be kept.
  OpenTextPage();
  ShowAndActivate();
  Press(Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"BookmarkNeedsPassage"});
}

// A bookmark keeps the place of the tab it is made in, not the module's last
// passage read, which another tab may have moved on.
TEST_F(BookmarksTest, CtrlDKeepsTheVersesOfItsOwnTab) {
  TypeReference("Исх 2:3-4");
  Press(Qt::Key_T, Qt::ControlModifier);
  TypeReference("Быт 1");
  Press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(form_->CurrentPage, 0);
  AddBookmark("Here");
  EXPECT_EQ(FileText().toStdString(), "Here\t" + form_->Bible.ModuleFile + "\t2\t2\t3\t4\n");
  EXPECT_TRUE(TakeMessages().empty());
}

// Choosing among bookmarks of one name: the one chosen is the one changed.
TEST_F(BookmarksTest, RenameAndDeleteActOnTheBookmarkChosen) {
  const std::string module = form_->Bible.ModuleFile;
  QDir().mkpath(QFileInfo(Bookmarks().File()).absolutePath());
  WriteFile(FromQt(Bookmarks().File()), "Same\t" + module + "\t1\t1\t1\t1\n"
                                            "Same\t" + module + "\t1\t2\t1\t1\n"
                                            "Same\t" + module + "\t1\t3\t1\t1\n");
  // Picks the row-th entry of the chooser; with `thenName`, `name` then
  // answers the dialog that asks for the new name (nullptr: cancelled).
  const auto choose = [](int row, const char* name = nullptr, bool thenName = false) {
    AnswerDialog([row, name, thenName](QInputDialog& dialog) {
      auto* list = dialog.findChild<QComboBox*>();
      if (list == nullptr || list->count() != 3) return false;
      list->setCurrentIndex(row);
      if (thenName)
        AnswerDialog([name](QInputDialog& nameDialog) {
          if (name == nullptr) return false;
          nameDialog.setTextValue(QString::fromUtf8(name));
          return true;
        });
      return true;
    });
  };
  choose(1, nullptr, true);  // chosen, but no new name given
  Trigger("RenameBookmarkMenu");
  EXPECT_EQ(FileText().toStdString(), "Same\t" + module + "\t1\t1\t1\t1\n"
                                      "Same\t" + module + "\t1\t2\t1\t1\n"
                                      "Same\t" + module + "\t1\t3\t1\t1\n");
  choose(2, "Third", true);
  Trigger("RenameBookmarkMenu");
  choose(1);
  Trigger("DeleteBookmarkMenu");
  EXPECT_EQ(FileText().toStdString(), "Same\t" + module + "\t1\t1\t1\t1\n"
                                      "Third\t" + module + "\t1\t3\t1\t1\n");
  EXPECT_TRUE(TakeMessages().empty());
}

// A name of 500 characters is shortened in the menu and in the chooser, whose
// buttons stay on the screen.
TEST_F(BookmarksTest, ALongNameKeepsTheMenuAndTheChooserOnTheScreen) {
  const std::string module = form_->Bible.ModuleFile;
  std::string longName;
  for (int i = 0; i < 50; ++i) longName += "Долгое имя";
  QDir().mkpath(QFileInfo(Bookmarks().File()).absolutePath());
  WriteFile(FromQt(Bookmarks().File()), longName + "\t" + module + "\t1\t1\t1\t1\n");
  Bookmarks().MenuShow();
  const QList<QAction*> entries = BookmarksMenu()->actions().mid(4);
  ASSERT_EQ(entries.size(), 1);
  EXPECT_LE(entries[0]->text().size(), 64) << entries[0]->text().toStdString();
  const QRect screen = form_->screen()->availableGeometry();
  EXPECT_LE(BookmarksMenu()->sizeHint().width(), screen.width());
  bool checked = false;
  AnswerDialog([&](QInputDialog& dialog) {
    checked = true;
    const QRect frame = dialog.frameGeometry();
    EXPECT_LE(frame.width(), screen.width());
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    EXPECT_NE(buttons, nullptr);
    if (buttons == nullptr) return false;
    for (QAbstractButton* button : buttons->buttons()) {
      const QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
      EXPECT_TRUE(screen.contains(shown))
          << button->text().toStdString() << " at " << shown.x() << "," << shown.y();
    }
    return false;
  });
  Trigger("DeleteBookmarkMenu");
  EXPECT_TRUE(checked);
}

// The menu is made anew at every showing, and it deletes none of its entries
// then: the menu may still hold one it is showing or has just triggered.
TEST_F(BookmarksTest, TheMenuShowsAgainAndAgainAfterEveryChange) {
  const auto showMenu = [this] {
    BookmarksMenu()->popup(form_->mapToGlobal(QPoint(10, 10)));
    QApplication::processEvents();
    BookmarksMenu()->hide();
    QApplication::processEvents();
    return BookmarksMenu()->actions().mid(4);
  };
  TypeReference("Исх 2:3-4");
  AddBookmark("One");
  AddBookmark("Two");
  QList<QAction*> entries = showMenu();
  ASSERT_EQ(entries.size(), 2);
  const QPointer<QAction> first = entries[0];
  entries = showMenu();
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(entries[0], first.data());
  AnswerDialog([](QInputDialog& dialog) {
    dialog.setTextValue("One");
    return true;
  });
  Trigger("DeleteBookmarkMenu");
  entries = showMenu();
  ASSERT_FALSE(first.isNull());
  const auto visible = [&entries] {
    QStringList shown;
    for (QAction* entry : entries)
      if (entry->isVisible()) shown << entry->text();
    return shown.join('|').toStdString();
  };
  EXPECT_EQ(visible(), "&1 Two");
  AddBookmark("Three");
  entries = showMenu();
  EXPECT_EQ(visible(), "&1 Two|&2 Three");
  // The entry opened from the shown menu is still there to open it again.
  entries = showMenu();
  entries[1]->trigger();
  EXPECT_EQ(Now().caption, "RST Исх2:3,4");
  entries = showMenu();
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(visible(), "&1 Two|&2 Three");
  EXPECT_TRUE(TakeMessages().empty());
}

TEST(BookmarksFileTest, ParsedAndWrittenBackWhole) {
  struct Case {
    const char* what;
    const char* text;
    std::size_t bookmarks;
    const char* written;
  } cases[] = {
      {"empty", "", 0, ""},
      {"one", "A\t/m/versana.ini\t1\t2\t3\t4\n", 1, "A\t/m/versana.ini\t1\t2\t3\t4\n"},
      {"CR LF and blanks: the blank line kept as it was", "  A \t/m\t1\t2\t3\t4\r\n\r\n", 1,
       "A\t/m\t1\t2\t3\t4\n\r\n"},
      {"numbers out of range kept as lines", "A\t/m\t301\t2\t3\t4\nB\t/m\t1\t0\t1\t1\n", 0,
       "A\t/m\t301\t2\t3\t4\nB\t/m\t1\t0\t1\t1\n"},
      {"not a number", "A\t/m\tx\t2\t3\t4\n", 0, "A\t/m\tx\t2\t3\t4\n"},
      {"no module", "A\t\t1\t2\t3\t4\n", 0, "A\t\t1\t2\t3\t4\n"},
      {"other lines stay in their place", "# c\nA\t/m\t1\t1\t1\t1\n\n\n# d\nB\t/m\t1\t1\t1\t1\n",
       2, "# c\nA\t/m\t1\t1\t1\t1\n\n\n# d\nB\t/m\t1\t1\t1\t1\n"},
      {"blank lines only", "\n\n \n", 0, "\n\n \n"},
      {"no line break at the end", "# c\nA\t/m\t1\t1\t1\t1", 1, "# c\nA\t/m\t1\t1\t1\t1\n"},
      {"bytes that are not UTF-8 kept", "# \xff\xfe\x98 \xd0\n\xc0\xc1\n", 0,
       "# \xff\xfe\x98 \xd0\n\xc0\xc1\n"},
      {"a name and a module path that are not UTF-8", "N\xe0\xff\t/m\xe9/x\x98.ini\t1\t1\t1\t1\n", 1,
       "N\xe0\xff\t/m\xe9/x\x98.ini\t1\t1\t1\t1\n"},
  };
  for (const Case& c : cases) {
    TBookmarks bookmarks;
    bookmarks.Parse(c.text);
    EXPECT_EQ(bookmarks.Items().size(), c.bookmarks) << c.what;
    EXPECT_EQ(bookmarks.Format().toStdString(), c.written) << c.what;
  }
  TBookmarks bookmarks;
  bookmarks.Add({" a\tb\nc ", "/m", 1, 1, 1, 1});
  EXPECT_EQ(bookmarks.Items()[0].Name, "a b c");
  EXPECT_FALSE(bookmarks.Rename(1, "x"));
  EXPECT_FALSE(bookmarks.Remove(1));
}

// Changes touch their own line: every other line, bookmark or not, keeps its
// bytes and its place, and each change acts on the bookmark it names even
// when another bears the same name.
TEST(BookmarksFileTest, ChangesKeepEveryOtherLineInPlace) {
  TBookmarks bookmarks;
  bookmarks.Parse(
      "# top\n"
      "Same\t/a\t1\t1\t1\t1\n"
      "\n"
      "Same\t/b\t2\t2\t2\t2\n"
      "\xff odd\r\n"
      "Name \xc0\t/p\xe9\t3\t3\t3\t3\n"
      "Same\t/c\t4\t4\t4\t4\n");
  ASSERT_EQ(bookmarks.Items().size(), 4u);
  ASSERT_TRUE(bookmarks.Rename(1, "Second"));
  ASSERT_TRUE(bookmarks.Remove(3));
  ASSERT_TRUE(bookmarks.Remove(0));
  bookmarks.Add({"New", "/d", 5, 5, 5, 5});
  EXPECT_EQ(bookmarks.Format().toStdString(),
            "# top\n"
            "\n"
            "Second\t/b\t2\t2\t2\t2\n"
            "\xff odd\r\n"
            "Name \xc0\t/p\xe9\t3\t3\t3\t3\n"
            "New\t/d\t5\t5\t5\t5\n");
  ASSERT_EQ(bookmarks.Items().size(), 3u);
  EXPECT_EQ(bookmarks.Items()[1].ModuleFile, "/p\xe9");
}

TEST(BookmarksFileTest, LongNamesAreShortenedWhereShown) {
  struct Case {
    std::string name;
    int max;
    QString shown;
  } cases[] = {
      {"Short", 10, "Short"},
      {"0123456789", 10, "0123456789"},
      {"0123456789A", 10, QString("012345678") + QChar(0x2026)},
      {"Моисей и Аарон", 6, QString::fromUtf8("Моисе") + QChar(0x2026)},
      // A character outside the basic plane is never cut in two.
      {"abcd\xf0\x9f\x93\x96xyz", 6, QString("abcd") + QChar(0x2026)},
      {std::string(500, 'x'), 60, QString(59, 'x') + QChar(0x2026)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShownBookmarkName(c.name, c.max), c.shown) << c.name;
}

TEST(BookmarksFileTest, SavingReplacesTheFileWhole) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/sub/bookmarks.txt";
  TBookmarks bookmarks;
  EXPECT_TRUE(bookmarks.Load(path));  // no file yet: no bookmarks
  bookmarks.Add({"A", "/m", 1, 1, 1, 1});
  ASSERT_TRUE(bookmarks.Save(path));  // the folder is made
  // A file that cannot be replaced leaves the old one as it was.
  QFile::setPermissions(dir.path() + "/sub", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  bookmarks.Add({"B", "/m", 1, 1, 1, 1});
  const bool saved = bookmarks.Save(path);
  QFile::setPermissions(dir.path() + "/sub", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
  TBookmarks read;
  ASSERT_TRUE(read.Load(path));
  if (!saved) {  // (as root the folder stays writable)
    EXPECT_EQ(read.Items().size(), 1u);
  } else {
    EXPECT_EQ(read.Items().size(), 2u);
  }
  // A folder where the file should be: nothing to read, reported.
  QDir().mkpath(dir.path() + "/folder");
  EXPECT_FALSE(read.Load(dir.path() + "/folder"));
}

}  // namespace
}  // namespace versana
