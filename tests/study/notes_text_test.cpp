// The notes file's text: what is read, what is written back, and what is
// refused.
#include <gtest/gtest.h>

#include <string>

#include "notes_text.h"

namespace versana {
namespace {

std::string Header() { return std::string(kNotesHeader) + "\n"; }

// Reads `text`, expecting success.
TStudyNotes Read(const std::string& text, int* unknown = nullptr) {
  TStudyNotes notes;
  const TNotesTextResult result = ParseNotesText(text, notes);
  // The text is cut to 200 characters in failure messages, because some inputs reach a megabyte.
  EXPECT_EQ(result.Status, NotesTextStatus::Read) << text.substr(0, 200);
  if (unknown != nullptr) *unknown = result.UnknownLines;
  return notes;
}

// A note's text survives the file, and the file its second writing.
void ExpectNoteRoundTrip(const std::string& note, const std::string& label) {
  TStudyNotes notes;
  notes.SetNote({43, 3, 16, 16}, note);
  const std::string written = FormatNotesText(notes);
  // One line for the header, one for the note, whatever the note holds.
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2) << label;
  const TStudyNotes again = Read(written);
  ASSERT_NE(again.Note({43, 3, 16, 16}), nullptr) << label;
  EXPECT_EQ(*again.Note({43, 3, 16, 16}), note) << label;
  // Writing the parsed notes again must give the same bytes as the first writing.
  EXPECT_EQ(FormatNotesText(again), written) << label;
}

TEST(NotesText, NoteTextsSurviveTheFile) {
  std::string everyControl;
  // The note holds every control character below 0x20, plus DEL.
  for (int c = 0; c < 0x20; ++c) everyControl += static_cast<char>(c);
  everyControl += '\x7F';
  const struct {
    std::string note;
    const char* label;
  } cases[] = {
      {"plain", "plain"},
      {"two\nlines", "line break"},
      {"tab\there", "tab"},
      {"back\\slash \\n not a break", "backslashes"},
      {"ends with a backslash\\", "final backslash"},
      {"\r\n\r\n", "CR LF"},
      {everyControl, "every control character"},
      {"Ἐν ἀρχῇ ἦν ὁ λόγος — 太初有道 🕊", "Greek, Chinese, emoji"},
      {"В начале было Слово", "Russian"},
      {" blanks around ", "blanks"},
      {std::string(1024 * 1024, 'x') + "\n" + std::string(1000, '\\'), "1 MB"},
  };
  for (const auto& c : cases) ExpectNoteRoundTrip(c.note, c.label);
}

// \x is accepted only for control bytes, in either hex case, so \x41, \x20 and \x8F are refused. A
// lone or final backslash, an unknown letter and a short or non-hex \x are refused too.
TEST(NotesText, EscapesAreReadAndBadOnesRefused) {
  const struct {
    const char* escaped;
    std::string text;
  } good[] = {{"a\\nb", "a\nb"},
              {"\\\\", "\\"},
              {"\\t", "\t"},
              {"\\x00\\x1f\\x7F", std::string("\0\x1F\x7F", 3)},
              {"", ""}};
  for (const auto& c : good) {
    std::string text;
    ASSERT_TRUE(UnescapeNoteText(c.escaped, text)) << c.escaped;
    EXPECT_EQ(text, c.text) << c.escaped;
  }
  for (const char* bad : {"\\", "a\\", "\\q", "\\x", "\\x1", "\\xg0", "\\N", "\\x8F", "\\x41", "\\x20"}) {
    std::string text;
    EXPECT_FALSE(UnescapeNoteText(bad, text)) << bad;
  }
}

// Eight of the eleven lines are not understood. These are the comment, the blank line, the extra
// field, the unknown kind, highlight 6, a second note on one place, the bad escape and the empty
// note.
TEST(NotesText, EntriesAreWrittenInBibleOrderWithUnknownLinesInPlace) {
  const std::string file =
      "# my study notes\n"
      "note\tJohn.3.16\tloved\n"
      "   \n"
      "highlight\tJohn.3.17\t2\n"
      "note\tJohn.3.17\tfrom a later program\textra field\n"
      "note\tGen.1.1-Gen.1.3\tbeginning\n"
      "bookmark\tJohn.3.16\tmine\n"
      "highlight\tJohn.3.18\t6\n"
      "note\tJohn.3.16\tsecond note on one place\n"
      "note\tJohn.3.19\tbad \\q escape\n"
      "note\tJohn.3.20\t\n";
  int unknown = 0;
  TStudyNotes notes = Read(file, &unknown);
  EXPECT_EQ(unknown, 8);
  EXPECT_EQ(notes.AllNotes().size(), 2u);
  EXPECT_EQ(notes.AllHighlights().size(), 1u);
  // Every line not understood is kept, after the entry it followed; the
  // entries are put in Bible order, a second entry for a place right after
  // the first, so that it stays the second.
  const std::string written = FormatNotesText(notes);
  EXPECT_EQ(written,
            Header() +
                "# my study notes\n"
                "note\tGen.1.1-Gen.1.3\tbeginning\n"
                "bookmark\tJohn.3.16\tmine\n"
                "highlight\tJohn.3.18\t6\n"
                "note\tJohn.3.19\tbad \\q escape\n"
                "note\tJohn.3.20\t\n"
                "note\tJohn.3.16\tloved\n"
                "   \n"
                "note\tJohn.3.16\tsecond note on one place\n"
                "highlight\tJohn.3.17\t2\n"
                "note\tJohn.3.17\tfrom a later program\textra field\n");
  const TStudyNotes again = Read(written);
  EXPECT_EQ(*again.Note({43, 3, 16, 16}), "loved");
  EXPECT_EQ(FormatNotesText(again), written);
  // A file already in Bible order is written back as it was.
  const std::string sorted =
      Header() + "# top\nnote\tGen.1.1\ta\n?? kept\nhighlight\tGen.1.1\t1\nnote\tRev.22.21-Rev.22.21x\tb\n";
  // The Rev line has a malformed place, so it is kept as an unknown line after the Gen.1.1
  // highlight.
  EXPECT_EQ(FormatNotesText(Read(sorted)), sorted);
  // A removed entry leaves the lines after it where they were.
  TStudyNotes edited = Read(sorted);
  edited.SetNote({1, 1, 1, 1}, "");
  edited.SetNote({2, 1, 1, 1}, "new");
  EXPECT_EQ(FormatNotesText(edited), Header() +
                                         "# top\n?? kept\nhighlight\tGen.1.1\t1\n"
                                         "note\tRev.22.21-Rev.22.21x\tb\nnote\tExod.1.1\tnew\n");
}

TEST(NotesText, LineEndsByteOrderMarkAndHeader) {
  const struct {
    std::string file;
    const char* label;
  } cases[] = {
      {"note\tJohn.3.16\ta\n", "no header"},
      {Header() + "note\tJohn.3.16\ta", "no final line break"},
      {Header() + "note\tJohn.3.16\ta\r\n", "CRLF"},
      {"\xEF\xBB\xBF" + Header() + "note\tJohn.3.16\ta\n", "byte order mark"},
      {"\xEF\xBB\xBFnote\tJohn.3.16\ta\r\n", "byte order mark, CRLF, no header"},
  };
  // Each form reads as one note with no unknown lines. Each is rewritten as header plus LF line
  // ends, with a final break and no byte order mark.
  for (const auto& c : cases) {
    int unknown = -1;
    const TStudyNotes notes = Read(c.file, &unknown);
    EXPECT_EQ(unknown, 0) << c.label;
    EXPECT_EQ(FormatNotesText(notes), Header() + "note\tJohn.3.16\ta\n") << c.label;
  }
  // Lines kept as they are keep their CR; the entries are written anew.
  const std::string crLf = "# mine\r\nnote\tJohn.3.16\ta\r\n\r\n# more\r\r\n";
  // The entry is rewritten with LF, but the kept lines, including the blank "\r\n" and "\r\r\n",
  // keep their bytes.
  EXPECT_EQ(FormatNotesText(Read(crLf)),
            Header() + "# mine\r\nnote\tJohn.3.16\ta\n\r\n# more\r\r\n");
  // Empty notes, like empty input, produce only the header.
  EXPECT_EQ(FormatNotesText(TStudyNotes()), Header());
  EXPECT_EQ(FormatNotesText(Read("")), Header());
}

TEST(NotesText, FilesThatMustNotBeWrittenOverAreRefused) {
  const struct {
    std::string file;
    NotesTextStatus status;
    int line;
  } cases[] = {
      {Header() + "note\tJohn.3.16\t\xC0\xAF\n", NotesTextStatus::InvalidUtf8, 2},
      {"\xFF\xFE" "n\0o\0t\0e\0", NotesTextStatus::InvalidUtf8, 1},
      {Header() + "\n\nnote\tJohn.3.16\t\xED\xA0\x80\n", NotesTextStatus::InvalidUtf8, 4},
      {Header() + "x\xF4\x90\x80\x80\n", NotesTextStatus::InvalidUtf8, 2},
      {Header() + "cut short \xE2\x82", NotesTextStatus::InvalidUtf8, 2},
      {"# Versana notes 2\nnote\tJohn.3.16\ta\n", NotesTextStatus::NewerVersion, 1},
  };
  // Line numbers start at 1 and count the header. A refused file leaves the notes empty.
  for (const auto& c : cases) {
    TStudyNotes notes;
    const TNotesTextResult result = ParseNotesText(c.file, notes);
    EXPECT_EQ(result.Status, c.status) << c.file;
    EXPECT_EQ(result.Line, c.line) << c.file;
    EXPECT_TRUE(notes.AllNotes().empty()) << c.file;
  }
}

TEST(NotesText, AHundredThousandLines) {
  std::string file = Header();
  // There are 50,000 distinct verses: Psalms chapters 1 to 5 with verses 1 to 9000 each, then
  // Proverbs 1 with verses 1 to 5000. Each verse has a note and a highlight from 1 to 5.
  for (int i = 0; i < 50000; ++i) {
    const std::string place = "Ps.119." + std::to_string(i % 9000 + 1);
    const std::string book = i < 45000 ? "Ps." + std::to_string(i / 9000 + 1) : "Prov.1";
    const std::string verse = book + "." + std::to_string(i % 9000 + 1);
    file += "note\t" + verse + "\tnote " + std::to_string(i) + "\n";
    file += "highlight\t" + verse + "\t" + std::to_string(i % 5 + 1) + "\n";
  }
  int unknown = -1;
  const TStudyNotes notes = Read(file, &unknown);
  EXPECT_EQ(unknown, 0);
  EXPECT_EQ(notes.AllNotes().size(), 50000u);
  EXPECT_EQ(notes.AllHighlights().size(), 50000u);
  const std::string written = FormatNotesText(notes);
  // The count is one header line plus two lines for each of the 50,000 verses.
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 100001);
  EXPECT_EQ(FormatNotesText(Read(written)), written);
}

}  // namespace
}  // namespace versana
