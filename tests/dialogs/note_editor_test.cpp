// The note editor: what keeps a note, what drops it, and when it asks.
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

#include "message_box.h"
#include "note_editor.h"

namespace versana {
namespace {

// The four ways the reader ends an edit: two that keep the note and two that close without keeping
// it.
enum class Act { CtrlEnter, OK, Escape, Cancel };

// Each row opens an editor on a note, may type over it, ends with one act, then checks whether a
// question was asked, whether the editor closed and what OnKeep received. Escape or Cancel after a
// change asks first, and a yes drops the edit. A note emptied, or left with only blanks, also asks
// first: a no leaves the editor open, and a yes hands over the empty or blank text.
TEST(NoteEditorTest, KeepsDropsAndAsksAsTheReaderChose) {
  const struct {
    const char* name;
    QString opened;
    std::optional<QString> edited;  // the text typed over it; none: left as opened
    Act act;
    bool answer;        // to the question, when one is asked
    bool keepSucceeds;  // what saving the note gives
    bool asked;
    bool closed;
    std::optional<QString> kept;  // what the editor handed to be kept
  } cases[] = {
      {"new note, Ctrl+Enter", "", QString("For God\nso loved"), Act::CtrlEnter, false, true,
       false, true, QString("For God\nso loved")},
      {"changed, OK", "old", QString("new"), Act::OK, false, true, false, true, QString("new")},
      {"unchanged, Escape", "old", std::nullopt, Act::Escape, false, true, false, true, std::nullopt},
      {"changed, Escape, keep editing", "old", QString("new"), Act::Escape, false, true, true,
       false, std::nullopt},
      {"changed, Escape, drop", "old", QString("new"), Act::Escape, true, true, true, true,
       std::nullopt},
      {"changed, Cancel, drop", "", QString("new"), Act::Cancel, true, true, true, true,
       std::nullopt},
      {"emptied, not deleted", "old", QString(""), Act::OK, false, true, true, false, std::nullopt},
      {"emptied, deleted", "old", QString(""), Act::CtrlEnter, true, true, true, true, QString("")},
      {"only blanks counts as empty", "old", QString(" \n\t"), Act::OK, true, true, true, true,
       QString(" \n\t")},
      {"new and still empty", "", std::nullopt, Act::OK, false, true, false, true, std::nullopt},
      {"not saved: stays open", "", QString("text"), Act::CtrlEnter, false, false, false, false,
       QString("text")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int asked = 0;
    // The hook counts the questions and answers with the row's answer instead of showing a box; it
    // is cleared after the loop so no later test inherits it.
    SetQuestionHook([&](const std::string&) {
      ++asked;
      return c.answer;
    });
    TNoteEditorForm editor;
    std::optional<QString> kept;
    // A false return, as in the last row, keeps the editor open although the text was handed over.
    editor.OnKeep = [&](const QString& text) {
      kept = text;
      return c.keepSucceeds;
    };
    editor.Open(QStringLiteral("John 3:16"), c.opened);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    EXPECT_TRUE(editor.windowTitle().contains(QStringLiteral("John 3:16")));
    if (c.edited) {
      editor.NoteEdit->selectAll();
      // Delete on the whole selection makes the empty edit; other edits replace the selection by
      // inserting.
      if (c.edited->isEmpty())
        QTest::keyClick(editor.NoteEdit, Qt::Key_Delete);
      else
        editor.NoteEdit->insertPlainText(*c.edited);
    }
    switch (c.act) {
      case Act::CtrlEnter:
        QTest::keyClick(editor.NoteEdit, Qt::Key_Return, Qt::ControlModifier);
        break;
      case Act::OK:
        QTest::mouseClick(editor.OKButton, Qt::LeftButton);
        break;
      case Act::Escape:
        QTest::keyClick(editor.NoteEdit, Qt::Key_Escape);
        break;
      case Act::Cancel:
        QTest::mouseClick(editor.CancelButton, Qt::LeftButton);
        break;
    }
    EXPECT_EQ(asked > 0, c.asked);
    EXPECT_EQ(!editor.isVisible(), c.closed);
    EXPECT_EQ(kept, c.kept);
    if (c.closed) {
      // A closed editor is accepted only when a text was kept and saving succeeded: the emptied
      // and deleted note closes accepted with an empty text, while a dropped edit closes rejected.
      EXPECT_EQ(editor.result() == QDialog::Accepted, c.kept.has_value() && c.keepSucceeds);
    }
    // An editor left open still holds the text (Ctrl+Enter typed no line break).
    if (!c.closed) {
      EXPECT_EQ(editor.Text(), c.edited ? *c.edited : c.opened);
    }
  }
  SetQuestionHook({});
}

}  // namespace
}  // namespace versana
