// Notes and highlights on the verses of the reading page: the commands, the
// signs and backgrounds they leave in passage pages and the parallel view,
// the file they are kept in, and a restart.
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QMenu>
#include <QTest>
#include <QContextMenuEvent>
#include <QDir>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "modal_dialog.h"
#include "note_editor.h"
#include "notes_layer.h"
#include "reader_fixture.h"

namespace versana {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class NotesTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    WriteDefaultModule({"BibleShortName=RST"});
    WriteLanguage({"NotesNotRead=Заметки %s не прочитаны", "NotesNotSaved=Не сохранено: %s",
                   "NotesFileNotText=Не UTF-8 (строка %d)"});
    StartReader();
    TakeMessages();
  }
  void TearDown() override {
    SetQuestionHook({});
    ReaderTest::TearDown();
  }

  void StartReader() {
    Start();
    form_->resize(700, 500);
  }
  // A new window on the same program folder and settings, as after a restart.
  void Restart() {
    form_->FormClose();
    form_.reset();
    TakeMessages();
    StartReader();
  }

  std::string NotesPath() const { return Folder() + "settings/notes.txt"; }
  TNotesLayer& Layer() { return *form_->findChild<TNotesLayer*>("NotesLayer"); }

  // The caret on text line `line` of `memo`, or the lines `line` to `last`
  // selected.
  static void Select(TColorMemo* memo, int line, int last = -1) {
    QTextCursor cursor(memo->document()->findBlockByNumber(line));
    if (last >= line) {
      const QTextBlock end = memo->document()->findBlockByNumber(last);
      cursor.setPosition(end.position() + end.length() - 1, QTextCursor::KeepAnchor);
    }
    memo->setTextCursor(cursor);
    memo->setFocus();
  }
  // A key as the reader presses it: the window's commands take keys only
  // while it is the active window (a closed dialog gives it back later).
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    form_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    QTest::keyClick(form_->windowHandle(), key, modifiers);
  }
  // The messages shown about the notes file.
  std::vector<std::string> NotesMessages() {
    std::vector<std::string> found;
    for (const std::string& message : TakeMessages())
      if (message.find("notes.txt") != std::string::npos) found.push_back(message);
    return found;
  }
  // Runs `work` on the note editor once `open` has put it on screen; the
  // editor must be closed by `work`.
  void WithEditor(const std::function<void()>& open,
                  const std::function<void(TNoteEditorForm&)>& work) {
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* editor = form_->findChild<TNoteEditorForm*>("NoteEditorForm");
      if (editor == nullptr || !editor->isVisible()) return;
      poll.stop();
      seen = true;
      work(*editor);
      // Whatever `work` found, the test goes on.
      if (editor->isVisible()) editor->done(QDialog::Rejected);
    });
    poll.start();
    open();
    poll.stop();
    EXPECT_TRUE(seen);
  }
  // Ctrl+N with the editor answered by `work`.
  void WriteNoteWith(const std::function<void(TNoteEditorForm&)>& work) {
    WithEditor([&] { Press(Qt::Key_N, Qt::ControlModifier); }, work);
  }
  void WriteNote(const QString& text) {
    WriteNoteWith([&](TNoteEditorForm& editor) {
      editor.NoteEdit->insertPlainText(text);
      QTest::keyClick(editor.NoteEdit, Qt::Key_Return, Qt::ControlModifier);
    });
  }
  static std::vector<int> MarkedLines(const TColorMemo* memo) {
    std::vector<int> lines;
    for (const auto& mark : memo->LineMarks()) lines.push_back(mark.Line);
    return lines;
  }
  static QString LineText(const TColorMemo* memo, int line) {
    return memo->document()->findBlockByNumber(line).text();
  }
};

TEST_F(NotesTest, ANoteAndAHighlightAreKeptAndShownAgainAfterARestart) {
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  const std::string shown = form_->MainMemo->Text();
  Select(form_->MainMemo, 1);
  WriteNote(QString::fromUtf8("Светоносный\nsecond line"));
  Select(form_->MainMemo, 2);
  Press(Qt::Key_2, Qt::AltModifier);
  EXPECT_TRUE(TakeMessages().empty());

  // Each change is on the disk at once, as the file's own lines.
  const std::string file = ReadAll(NotesPath());
  EXPECT_NE(file.find("note\tGen.1.2\t\xD0\xA1\xD0\xB2\xD0\xB5\xD1\x82\xD0\xBE\xD0\xBD\xD0\xBE\xD1\x81"
                      "\xD0\xBD\xD1\x8B\xD0\xB9\\nsecond line\n"),
            std::string::npos)
      << file;
  EXPECT_NE(file.find("highlight\tGen.1.3\t2\n"), std::string::npos) << file;

  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "as written" : "after a restart");
    if (run == 1) {
      Restart();
      form_->ShowPassage(1, 1, 1, kWholeChapter);
    }
    TColorMemo* memo = form_->MainMemo;
    EXPECT_EQ(MarkedLines(memo), std::vector<int>{1});
    ASSERT_EQ(memo->LineBackgrounds().size(), 1u);
    EXPECT_EQ(memo->LineBackgrounds()[0].FirstLine, 2);
    EXPECT_EQ(memo->LineBackgrounds()[0].LastLine, 2);
    EXPECT_EQ(memo->LineBackgrounds()[0].Color, HighlightRoleColor(2));
    // Nothing of them in the text or what is copied.
    EXPECT_EQ(memo->Text(), shown);
    EXPECT_EQ(Layer().Notes().AllNotes().size(), 1u);
  }
}

TEST_F(NotesTest, SelectedVersesTakeOneRangeNoteAndOneHighlightEach) {
  form_->ShowPassage(1, 3, 1, kWholeChapter);
  Select(form_->MainMemo, 1, 3);
  WriteNote(QStringLiteral("range"));
  Press(Qt::Key_5, Qt::AltModifier);
  const TStudyNotes& notes = Layer().Notes();
  ASSERT_NE(notes.Note(TPlace{1, 3, 2, 4}), nullptr);
  EXPECT_EQ(*notes.Note(TPlace{1, 3, 2, 4}), "range");
  for (int verse = 1; verse <= 5; ++verse)
    EXPECT_EQ(notes.Highlight(TPlace::Verse(1, 3, verse)), verse >= 2 && verse <= 4 ? 5 : 0) << verse;
  // The sign stands at the range's first verse; the three verses are one stretch.
  EXPECT_EQ(MarkedLines(form_->MainMemo), std::vector<int>{1});
  ASSERT_EQ(form_->MainMemo->LineBackgrounds().size(), 1u);
  EXPECT_EQ(form_->MainMemo->LineBackgrounds()[0].FirstLine, 1);
  EXPECT_EQ(form_->MainMemo->LineBackgrounds()[0].LastLine, 3);
  // Alt+0 clears the middle verse only.
  Select(form_->MainMemo, 2);
  Press(Qt::Key_0, Qt::AltModifier);
  EXPECT_EQ(notes.Highlight(TPlace::Verse(1, 3, 3)), 0);
  EXPECT_EQ(form_->MainMemo->LineBackgrounds().size(), 2u);
}

TEST_F(NotesTest, EmptyingANoteDeletesItAfterAsking) {
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  Select(form_->MainMemo, 0);
  WriteNote(QStringLiteral("to go"));
  ASSERT_EQ(Layer().Notes().AllNotes().size(), 1u);
  int asked = 0;
  SetQuestionHook([&](const std::string&) { return ++asked == 2; });
  for (const bool answer : {false, true}) {
    SCOPED_TRACE(answer ? "yes" : "no");
    WriteNoteWith([&](TNoteEditorForm& editor) {
      EXPECT_EQ(editor.Text(), QStringLiteral("to go"));
      editor.NoteEdit->clear();
      editor.OKButtonClick();
    });
    EXPECT_EQ(Layer().Notes().AllNotes().empty(), answer);
  }
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(MarkedLines(form_->MainMemo).empty());
  EXPECT_EQ(ReadAll(NotesPath()).find("to go"), std::string::npos);
}

TEST_F(NotesTest, TheSignShowsTheNoteAndOpensItsEditor) {
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  Select(form_->MainMemo, 2);
  WriteNote(QStringLiteral("a <b>tip</b>"));
  QApplication::processEvents();
  TColorMemo* memo = form_->MainMemo;
  const QRect sign = memo->LineMarkRect(2);
  ASSERT_FALSE(sign.isEmpty());

  QHelpEvent help(QEvent::ToolTip, sign.center(), memo->viewport()->mapToGlobal(sign.center()));
  QApplication::sendEvent(memo->viewport(), &help);
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("a &lt;b&gt;tip&lt;/b&gt;")))
      << QToolTip::text().toStdString();
  QToolTip::hideText();

  Select(memo, 0);
  QString opened;
  WithEditor(
      [&] { QTest::mouseClick(memo->viewport(), Qt::LeftButton, Qt::NoModifier, sign.center()); },
      [&](TNoteEditorForm& editor) {
        opened = editor.Text();
        editor.done(QDialog::Rejected);
      });
  EXPECT_EQ(opened, QStringLiteral("a <b>tip</b>"));
  // The click opened the note; the caret stayed where it was.
  EXPECT_EQ(memo->textCursor().blockNumber(), 0);
}

TEST_F(NotesTest, TheTextsContextMenuOffersTheCommands) {
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  QStringList names;
  QObject::connect(form_->MainMemo, &TColorMemo::ContextMenuOpening, form_.get(), [&](QMenu* menu) {
    for (QAction* action : menu->actions())
      names << (action->menu() != nullptr ? action->menu()->objectName() : action->objectName());
  });
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                          form_->MainMemo->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(form_->MainMemo, &event);
  for (QMenu* popup : form_->MainMemo->findChildren<QMenu*>()) popup->close();
  EXPECT_TRUE(names.contains("NoteMenu")) << names.join(',').toStdString();
  EXPECT_TRUE(names.contains("HighlightMenu")) << names.join(',').toStdString();
  // The keys the menu shows.
  const QMenu* highlight = Layer().HighlightMenu();
  const struct {
    const char* name;
    QKeySequence key;
  } keys[] = {{"Highlight1Menu", QKeySequence(Qt::ALT | Qt::Key_1)},
              {"Highlight5Menu", QKeySequence(Qt::ALT | Qt::Key_5)},
              {"ClearHighlightMenu", QKeySequence(Qt::ALT | Qt::Key_0)}};
  for (const auto& k : keys) {
    const auto* action = highlight->findChild<QAction*>(k.name);
    ASSERT_NE(action, nullptr) << k.name;
    EXPECT_EQ(action->shortcut(), k.key) << k.name;
  }
  EXPECT_EQ(Layer().NoteAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
}

TEST_F(NotesTest, ANotesFileThatCannotBeReadIsReportedAndNeverWritten) {
  // Latin-1 bytes: someone else's file, not this program's.
  const std::string foreign = "# Versana notes 1\nnote\tGen.1.1\tcaf\xE9\n";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Folder() + "settings")));
  WriteFile(NotesPath(), foreign);
  Restart();
  std::vector<std::string> messages = NotesMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(Cp("(строка 2)")), std::string::npos) << "names the line: " << Utf(messages[0]);

  form_->ShowPassage(1, 1, 1, kWholeChapter);
  Select(form_->MainMemo, 0);
  WriteNoteWith([&](TNoteEditorForm& editor) {
    QTest::keyClicks(editor.NoteEdit, "kept in the editor");
    editor.OKButtonClick();
    // The save failed: the editor is still open with the text.
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.Text(), QStringLiteral("kept in the editor"));
    editor.done(QDialog::Rejected);
  });
  EXPECT_EQ(NotesMessages().size(), 1u);
  EXPECT_EQ(ReadAll(NotesPath()), foreign);
}

TEST_F(NotesTest, AFailedSaveIsReportedAndTheNoteStaysInTheEditor) {
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  // A file where the folder should be: nothing can be written in it.
  const std::string folder = Folder() + "settings";
  const bool moved = std::rename(folder.c_str(), (folder + ".moved").c_str()) == 0;
  WriteFile(folder, "x");
  Select(form_->MainMemo, 0);
  WriteNoteWith([&](TNoteEditorForm& editor) {
    QTest::keyClicks(editor.NoteEdit, "unsaved");
    QTest::keyClick(editor.NoteEdit, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(editor.isVisible());
    // Mended meanwhile: the next try keeps it.
    std::remove(folder.c_str());
    if (moved) {
      ASSERT_EQ(std::rename((folder + ".moved").c_str(), folder.c_str()), 0);
    }
    QTest::keyClick(editor.NoteEdit, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(editor.isVisible());
  });
  EXPECT_EQ(NotesMessages().size(), 1u);
  EXPECT_NE(ReadAll(NotesPath()).find("note\tGen.1.1\tunsaved\n"), std::string::npos);
}

// Both texts of the parallel view show the notes and highlights of the
// place, each at the lines its verse takes there, however the rows are
// aligned; and the commands act on the text that has the focus.
TEST_F(NotesTest, TheParallelViewShowsThemInBothTexts) {
  const std::string second = WriteFixtureModule(Folder(), "second",
                                                {{"Genesis", "Gen", {4, 3}}}, {"BibleShortName=SEC"});
  std::string genesis = "<h2>Genesis\r\n<h4>1\r\n";
  for (int v = 1; v <= 4; ++v) genesis += "<p>" + std::to_string(v) + " First\r\n";
  genesis += "<h4>2\r\n<p>1 Second one\r\n<p>2";
  for (int i = 0; i < 60; ++i) genesis += " long";
  genesis += "\r\n<p>3 Second three\r\n";
  WriteFile(Folder() + "second/book1.txt", genesis);
  TColorMemo* other = ShowBeside(1, 2, second);
  ASSERT_NE(other, nullptr);
  TColorMemo* main = form_->MainMemo;

  // Verse 3 of the main text stands below the empty lines that keep it
  // level with the long verse 2 of the other.
  int verse3 = 0;
  while (verse3 < main->document()->blockCount() && !LineText(main, verse3).startsWith("3 ")) ++verse3;
  ASSERT_GT(verse3, 2);
  Select(main, verse3);
  WriteNote(QStringLiteral("three"));
  Select(other, 1);
  Press(Qt::Key_4, Qt::AltModifier);
  EXPECT_EQ(Layer().Notes().Highlight(TPlace::Verse(1, 2, 2)), 4);
  EXPECT_NE(Layer().Notes().Note(TPlace::Verse(1, 2, 3)), nullptr);

  EXPECT_EQ(MarkedLines(main), std::vector<int>{verse3});
  EXPECT_EQ(MarkedLines(other), std::vector<int>{2});
  EXPECT_TRUE(LineText(other, 2).startsWith("3 "));
  // Verse 2 with the empty lines after it in the main text; one long
  // line in the other.
  ASSERT_EQ(main->LineBackgrounds().size(), 1u);
  EXPECT_EQ(main->LineBackgrounds()[0].FirstLine, 1);
  EXPECT_EQ(main->LineBackgrounds()[0].LastLine, verse3 - 1);
  ASSERT_EQ(other->LineBackgrounds().size(), 1u);
  EXPECT_EQ(other->LineBackgrounds()[0].FirstLine, 1);
  EXPECT_EQ(other->LineBackgrounds()[0].LastLine, 1);

  // Read alone again, the main text shows them on its own lines.
  form_->LeaveParallelView();
  QApplication::processEvents();
  EXPECT_EQ(MarkedLines(main), std::vector<int>{2});
  ASSERT_EQ(main->LineBackgrounds().size(), 1u);
  EXPECT_EQ(main->LineBackgrounds()[0].FirstLine, 1);
  EXPECT_EQ(main->LineBackgrounds()[0].LastLine, 1);
}

// A row one module lacks is only an empty line in its text, kept level
// with the other's verse: no verse there, so neither the sign nor the
// colour of the other text's verse.
TEST_F(NotesTest, ARowAModuleLacksCarriesNoSignOrHighlightInItsText) {
  // Genesis 1 here has verses 1 to 4; the other lacks 3 and has a 5.
  const std::string second = WriteFixtureModule(Folder(), "second",
                                                {{"Genesis", "Gen", {5}}}, {"BibleShortName=SEC"});
  WriteFile(Folder() + "second/book1.txt",
            "<h2>Genesis\r\n<h4>1\r\n<p>1 One\r\n<p>2 Two\r\n<p>4 Four\r\n<p>5 Five\r\n");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Folder() + "settings")));
  WriteFile(NotesPath(), "# Versana notes 1\n"
                         "note\tGen.1.3\tthree\nhighlight\tGen.1.3\t2\n"
                         "note\tGen.1.5\tfive\nhighlight\tGen.1.5\t2\n"
                         "note\tGen.1.1\tone\nhighlight\tGen.1.1\t4\n");
  Restart();
  TColorMemo* other = ShowBeside(1, 1, second);
  ASSERT_NE(other, nullptr);
  TColorMemo* main = form_->MainMemo;
  // Rows: verses 1 to 5, one line each.
  ASSERT_TRUE(LineText(main, 4).isEmpty());
  ASSERT_TRUE(LineText(other, 2).isEmpty());
  ASSERT_TRUE(LineText(other, 4).startsWith("5 "));

  const auto backgrounds = [](const TColorMemo* memo) {
    std::vector<std::pair<int, int>> lines;
    for (const auto& band : memo->LineBackgrounds()) lines.emplace_back(band.FirstLine, band.LastLine);
    return lines;
  };
  EXPECT_EQ(MarkedLines(main), (std::vector<int>{0, 2}));
  EXPECT_EQ(MarkedLines(other), (std::vector<int>{0, 4}));
  EXPECT_EQ(backgrounds(main), (std::vector<std::pair<int, int>>{{0, 0}, {2, 2}}));
  EXPECT_EQ(backgrounds(other), (std::vector<std::pair<int, int>>{{0, 0}, {4, 4}}));
}

}  // namespace
}  // namespace versana
