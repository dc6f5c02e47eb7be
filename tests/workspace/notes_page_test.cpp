// The notes page and the export of notes: the component on its own with a
// module of the fixture, then the page as a tab of the reader.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "notes_export_dialog.h"
#include "notes_page.h"
#include "notes_text.h"
#include "page_histories.h"
#include "reader_fixture.h"

namespace versana {
namespace {

// The notes file the fixture's reader starts with: notes on verses of its
// three books, one past the verses of Genesis 3, one in a book it lacks;
// highlights with and without notes.
const char kNotes[] =
    "# Versana notes 1\n"
    "note\tGen.1.2\tLight first\\nthen the rest\n"
    "note\tExod.2.5-Exod.2.6\tThe basket\n"
    "note\tGen.3.9\tPast the chapter\n"
    "note\tJohn.3.16\tFor God so loved\n"
    "highlight\tGen.1.2\t2\n"
    "highlight\tLev.1.3\t4\n";

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

struct Row {
  std::string reference;
  std::string verses;
  bool missing;
  int colour;
  bool operator==(const Row& o) const {
    return reference == o.reference && verses == o.verses && missing == o.missing &&
           colour == o.colour;
  }
};
std::ostream& operator<<(std::ostream& out, const Row& r) {
  return out << r.reference << " | " << r.verses << (r.missing ? " (missing)" : "") << " colour "
             << r.colour;
}

std::vector<Row> ListedRows(const TNotesPage& page) {
  std::vector<Row> rows;
  for (int i = 0; i < page.ListedRows(); ++i) {
    const TNotesPageRow* row = page.ListedRow(i);
    rows.push_back({row->Reference, row->VerseText, row->Missing, row->Colour});
  }
  return rows;
}

std::vector<std::string> ListedReferences(const TNotesPage& page) {
  std::vector<std::string> references;
  for (const Row& row : ListedRows(page)) references.push_back(row.reference);
  return references;
}

// Answers the export dialog once it is shown: the entry `book` of its list
// and the plain-text form when asked; OK, or Cancel.
void AnswerExportDialog(int book, bool plainText, bool accept) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, qApp, [=] {
    auto* dialog = qobject_cast<TNotesExportDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    timer->stop();
    timer->deleteLater();
    dialog->BookBox->setCurrentIndex(book);
    (plainText ? dialog->PlainTextButton : dialog->MarkdownButton)->setChecked(true);
    if (accept)
      dialog->accept();
    else
      dialog->reject();
  });
  timer->start();
}

class NotesPageTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    QDir().mkpath(QString::fromStdString(Folder() + "settings"));
    WriteFile(Folder() + "settings/notes.txt", kNotes);
  }
  TNotesPage& Page() { return *form_->findChild<TNotesPage*>("NotesPage"); }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form_->windowHandle(), static_cast<Qt::Key>(key), modifiers);
  }
  // Typed as a reader types, through the window.
  void Type(const std::string& text) {
    for (const char c : text) QTest::keyClick(form_->windowHandle(), c);
  }
  void OpenNotes() { form_->findChild<QAction*>("NotesPageMenu")->trigger(); }
  // The messages the tests read, with their values filled.
  void StartReader() {
    WriteLanguage({"NotePlaceMissing=No such place: %s", "CannotExportNotes=Cannot write %s"});
    WriteDefaultModule();
    Start();
    TakeMessages();
  }
};

// What the page shows of each entry: the reference in the module's names,
// the verses' text, a mark where the module lacks them, the colour.
TEST_F(NotesPageTest, TheKeyOpensTheListOfNotesAndHighlightsInTheCurrentTab) {
  StartReader();
  const int tabs = form_->MemoPages->count();
  Key(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(form_->Page().Mode, pmNotes);
  EXPECT_EQ(form_->MemoPages->count(), tabs);
  EXPECT_TRUE(Page().Shown());
  EXPECT_TRUE(Page().View()->isVisible());
  EXPECT_FALSE(form_->MainMemo->isVisible());
  EXPECT_EQ(form_->MemoPages->tabText(form_->CurrentPage).toStdString(), "NotesPageCaption");
  const std::vector<Row> expected = {
      {Utf("\xc1\xfb\xf2") + "1:2", "Book 1 chapter 1 verse 2", false, 2},
      {Utf("\xc1\xfb\xf2") + "3:9", "", true, 0},
      {Utf("\xc8\xf1\xf5") + "2:5-6", "5 Book 2 chapter 2 verse 5 6 Book 2 chapter 2 verse 6",
       false, 0},
      {Utf("\xcb\xe5\xe2") + "1:3", "Book 3 chapter 1 verse 3", false, 4},
      {"John 3:16", "", true, 0},
  };
  EXPECT_EQ(ListedRows(Page()), expected);
  EXPECT_EQ(Page().AllRows(), 5);
  // The menu shows the key.
  auto* item = form_->findChild<QAction*>("NotesPageMenu");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
  EXPECT_TRUE(form_->PageMenu->actions().contains(item));
  EXPECT_TRUE(form_->FileMenu->actions().contains(form_->findChild<QAction*>("ExportNotesMenu")));
  // Leaving for a passage gives the main text its room back.
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  EXPECT_FALSE(Page().View()->isVisible());
  EXPECT_TRUE(form_->MainMemo->isVisible());
}

// Typing goes to the filter, not to the address line, and narrows the
// list at every key; the choice of entries narrows it too.
TEST_F(NotesPageTest, TypingFiltersTheListAtEveryKey) {
  StartReader();
  OpenNotes();
  Type("BASK");
  EXPECT_EQ(Page().Filter(), "BASK");
  EXPECT_TRUE(form_->AddressEdit->text().isEmpty());
  EXPECT_EQ(ListedReferences(Page()), std::vector<std::string>{Utf("\xc8\xf1\xf5") + "2:5-6"});
  auto* shown = form_->findChild<QComboBox*>("NotesShownBox");
  auto* filter = form_->findChild<QLineEdit*>("NotesFilterEdit");
  const struct {
    QString typed;
    NotesShown kinds;
    std::size_t rows;
  } cases[] = {
      {"", NotesShown::Both, 5},
      {"", NotesShown::Highlights, 2},
      {"", NotesShown::Notes, 4},
      {"verse 3", NotesShown::Both, 1},          // the verse's text
      {"john", NotesShown::Both, 1},             // the reference
      {QString::fromUtf8("ИСХ"), NotesShown::Both, 1},  // the module's name, any case
      {"light", NotesShown::Highlights, 1},
      {"basket", NotesShown::Highlights, 0},
  };
  for (const auto& c : cases) {
    shown->setCurrentIndex(static_cast<int>(c.kinds));
    filter->setText(c.typed);
    EXPECT_EQ(static_cast<std::size_t>(Page().ListedRows()), c.rows) << c.typed.toStdString();
  }
  // The count beside the filter.
  EXPECT_EQ(form_->findChild<QLabel*>("NotesCountLabel")->text(), "0 / 5");
}

// Enter opens the passage at the verse in the same tab, as a jump: Back
// comes to the page again, its filter as it was.
TEST_F(NotesPageTest, EnterOpensThePassageAndBackReturnsToThePage) {
  StartReader();
  form_->ShowPassage(3, 1, 1, kWholeChapter);
  OpenNotes();
  Type("basket");
  Key(Qt::Key_Return);
  EXPECT_EQ(form_->Page().Mode, pmPassage);
  EXPECT_EQ(form_->Page().Book, 2);
  EXPECT_EQ(form_->Page().Chapter, 2);
  EXPECT_TRUE(form_->MainMemo->LineText(form_->MainMemo->GetCaretLine()).rfind("5 ", 0) == 0)
      << form_->MainMemo->LineText(form_->MainMemo->GetCaretLine());
  EXPECT_FALSE(Page().Shown());

  form_->HistoryBackClick();
  EXPECT_EQ(form_->Page().Mode, pmNotes);
  EXPECT_TRUE(Page().Shown());
  EXPECT_EQ(Page().Filter(), "basket");
  EXPECT_EQ(Page().ListedRows(), 1);
  form_->HistoryBackClick();
  EXPECT_EQ(form_->Page().Mode, pmPassage);
  EXPECT_EQ(form_->Page().Book, 3);
  form_->HistoryForwardClick();
  form_->HistoryForwardClick();
  EXPECT_EQ(form_->Page().Book, 2);

  // A double click opens too.
  form_->HistoryBackClick();
  auto* list = form_->findChild<QListView*>("NotesList");
  form_->findChild<QLineEdit*>("NotesFilterEdit")->setText("light");
  ASSERT_EQ(Page().ListedRows(), 1);
  // The list is laid out once events run.
  QRect first;
  EXPECT_TRUE(QTest::qWaitFor([&] {
    first = list->visualRect(list->model()->index(0, 0));
    return first.isValid() && !first.isEmpty();
  }));
  // A double click as the window system sends it: a press, then the second.
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, first.center());
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, first.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
  EXPECT_EQ(form_->Page().Mode, pmPassage);
  EXPECT_EQ(form_->Page().Book, 1);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{});
}

// A place the module lacks leaves the page and says so; a verse past the
// chapter's opens the chapter.
TEST_F(NotesPageTest, APlaceTheModuleLacksIsReportedAndNothingMoves) {
  StartReader();
  OpenNotes();
  form_->findChild<QLineEdit*>("NotesFilterEdit")->setText("john");
  Key(Qt::Key_Return);
  EXPECT_EQ(form_->Page().Mode, pmNotes);
  const std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("John 3:16"), std::string::npos) << messages[0];
  form_->findChild<QLineEdit*>("NotesFilterEdit")->setText("past the");
  Key(Qt::Key_Return);
  EXPECT_EQ(form_->Page().Mode, pmPassage);
  EXPECT_EQ(form_->Page().Chapter, 3);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{});
}

// The filter and the choice of entries come back; a page listing both is
// kept as earlier runs kept it.
TEST_F(NotesPageTest, ThePageComesBackAfterARestartWithItsFilterAndChoice) {
  WriteLanguage({});
  const std::string module = WriteDefaultModule();
  const struct {
    NotesShown kinds;
    int rows;
  } cases[] = {
      {NotesShown::Both, 2},
      {NotesShown::Notes, 1},
      {NotesShown::Highlights, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kinds));
    QFile::remove(SettingsPath());
    RememberPlace(module, 1, 1, 1);
    Start();
    form_->AddWindowButtonClick();
    OpenNotes();
    form_->findChild<QComboBox*>("NotesShownBox")->setCurrentIndex(static_cast<int>(c.kinds));
    form_->findChild<QLineEdit*>("NotesFilterEdit")->setText("chapter 1");
    form_->close();
    Start();
    ASSERT_EQ(form_->MemoPages->count(), 2);
    EXPECT_EQ(form_->CurrentPage, 1);
    EXPECT_EQ(form_->Page().Mode, pmNotes);
    EXPECT_TRUE(Page().Shown());
    EXPECT_EQ(Page().Filter(), "chapter 1");
    EXPECT_EQ(Page().ShownKinds(), c.kinds);
    EXPECT_EQ(form_->findChild<QComboBox*>("NotesShownBox")->currentIndex(),
              static_cast<int>(c.kinds));
    EXPECT_EQ(Page().ListedRows(), c.rows);
    // The other tab is a passage, the page put away.
    form_->SwitchToPage(0);
    EXPECT_FALSE(Page().Shown());
    EXPECT_TRUE(form_->MainMemo->isVisible());
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{});
    form_->close();
    form_.reset();
  }
}

TEST_F(NotesPageTest, TheExportWritesTheChosenNotesToTheFileNamed) {
  StartReader();
  TNotesPage& page = Page();
  QString suggested;
  std::string answer;
  page.AskExportPath = [&](const QString& name) {
    suggested = name;
    return QString::fromStdString(answer);
  };
  const struct {
    int book;  // in the dialog's list: 0 all, then Genesis, Exodus, John
    bool plainText;
    const char* name;
    const char* suggested;
    std::vector<const char*> holds;
    std::vector<const char*> lacks;
  } cases[] = {
      {0, false, "all", "notes.md",
       {"# NotesExportTitle\n", "## \xd0\x91\xd1\x8b\xd1\x82" "1:2\n",
        "> Book 1 chapter 1 verse 2\n", "Light first", "## John 3:16\n"},
       {}},
      {2, true, "exodus.txt", "notes-Exod.txt",
       {"NotesExportTitle: \xd0\x98\xd1\x81\xd1\x85\xd0\xbe\xd0\xb4\n",
        "    5 Book 2 chapter 2 verse 5 6 Book 2 chapter 2 verse 6\nThe basket\n"},
       {"John", "#"}},
  };
  for (const auto& c : cases) {
    answer = Folder() + c.name;
    AnswerExportDialog(c.book, c.plainText, true);
    page.ExportClick();
    EXPECT_EQ(suggested.toStdString(), c.suggested);
    const std::string path = Folder() + c.name + (c.plainText ? "" : ".md");
    const std::string written = ReadBytes(path);
    for (const char* text : c.holds)
      EXPECT_NE(written.find(text), std::string::npos) << c.name << ": " << text << "\n" << written;
    for (const char* text : c.lacks)
      EXPECT_EQ(written.find(text), std::string::npos) << c.name << ": " << text;
  }
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{});

  // Cancelled: nothing asked, nothing written.
  suggested.clear();
  AnswerExportDialog(0, false, false);
  page.ExportClick();
  EXPECT_TRUE(suggested.isEmpty());

  // A folder that cannot take the file: said, and no file.
  answer = Folder() + "missing/notes.md";
  AnswerExportDialog(0, false, true);
  page.ExportClick();
  const std::vector<std::string> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("missing/notes.md"), std::string::npos) << messages[0];
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(answer)));
}

// The component as the notes layer drives it: a page in view lists the
// notes anew when they change, its filter kept; a hidden page holds no
// rows that could point at notes gone.
TEST_F(NotesPageTest, APageInViewListsTheNotesAnewWhenTheyChange) {
  struct Host : TNotesPageHost {
    TStudyNotes notes;
    TBible bible;
    const TStudyNotes& StudyNotes() const override { return notes; }
    const TBible& NotesModule() const override { return bible; }
    bool NotesPageWait() const override { return false; }
  } host;
  host.bible.Open(WriteDefaultModule());
  QWidget window;
  TNotesPage page(&window, &window, host);
  host.notes.SetNote(TPlace::Verse(1, 1, 1), "first");
  page.Show("second", NotesShown::Both);
  EXPECT_EQ(page.AllRows(), 1);
  EXPECT_EQ(page.ListedRows(), 0);
  host.notes.SetNote(TPlace::Verse(2, 1, 1), "the second");
  host.notes.SetNote(TPlace::Verse(1, 1, 1), "");
  page.NotesChanged();
  EXPECT_EQ(page.Filter(), "second");
  EXPECT_EQ(page.AllRows(), 1);
  ASSERT_EQ(page.ListedRows(), 1);
  EXPECT_EQ(*page.ListedRow(0)->Note, "the second");
  page.Hide();
  EXPECT_EQ(page.AllRows(), 0);
  host.notes.SetNote(TPlace::Verse(3, 1, 1), "third");
  page.NotesChanged();
  EXPECT_EQ(page.AllRows(), 0);
}

TEST_F(NotesPageTest, WithoutNotesTheExportSaysThereAreNone) {
  WriteFile(Folder() + "settings/notes.txt", "# Versana notes 1\nhighlight\tGen.1.1\t1\n");
  StartReader();
  bool asked = false;
  Page().AskExportPath = [&](const QString&) {
    asked = true;
    return QString();
  };
  Page().ExportClick();
  EXPECT_FALSE(asked);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"NoNotesToExport"});
}

}  // namespace
}  // namespace versana
