// The notes file on disk: written whole with the previous version kept,
// merged with what others wrote meanwhile, never written over when it
// cannot be read, and a failed save losing nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "notes_file.h"
#include "notes_text.h"

namespace versana {
namespace {

namespace fs = std::filesystem;

// Each test gets its own emptied temporary folder, named by process id and test name, so that runs
// and tests never share a notes file.
class NotesFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("versana-notes-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The folder is removed first, which clears whatever an interrupted earlier run of the same
    // test left there.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The folder path keeps a trailing slash, the same form UserSettingsFolder returns and the
  // failed-save test builds on.
  std::string Folder() const { return folder_.string() + "/"; }
  std::string PathOf(const char* name) const { return (folder_ / name).string(); }
  // Reads the whole file as raw bytes. A missing file leaves the string empty.
  std::string Contents(const char* name = kNotesFileName) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Writes the notes file directly, as another program or a text editor would, so a TNotesFile
  // that has already loaded it does not see the change.
  void Write(const std::string& bytes) const {
    std::ofstream(PathOf(kNotesFileName), std::ios::binary | std::ios::trunc) << bytes;
  }

  fs::path folder_;
};

// Every written file starts with this header line, so the expected contents below all begin with
// it.
const std::string kHeader = std::string(kNotesHeader) + "\n";

TEST_F(NotesFileTest, SavesKeepThePreviousVersionBeside) {
  TNotesFile file(Folder());
  // Loading a folder that has no notes file succeeds. A save with no changes then writes nothing.
  ASSERT_TRUE(file.Load().Ok());
  // Nothing changed: nothing written.
  ASSERT_TRUE(file.Save().Ok());
  EXPECT_FALSE(fs::exists(PathOf(kNotesFileName)));

  file.Notes().SetNote({43, 3, 16, 16}, "first");
  ASSERT_TRUE(file.Save().Ok());
  const std::string first = kHeader + "note\tJohn.3.16\tfirst\n";
  EXPECT_EQ(Contents(), first);
  // The first write has no earlier version, so no backup appears yet.
  EXPECT_FALSE(fs::exists(PathOf("notes.txt.bak")));

  file.Notes().SetHighlight({43, 3, 17, 17}, 2);
  ASSERT_TRUE(file.Save().Ok());
  EXPECT_EQ(Contents(), first + "highlight\tJohn.3.17\t2\n");
  // The second save leaves the previous contents in notes.txt.bak.
  EXPECT_EQ(Contents("notes.txt.bak"), first);

  TNotesFile again(Folder());
  ASSERT_TRUE(again.Load().Ok());
  EXPECT_EQ(*again.Notes().Note({43, 3, 16, 16}), "first");
  EXPECT_EQ(again.Notes().Highlight(TPlace::Verse(43, 3, 17)), 2);
  // Only the file, its backup and the lock file: no temporary left over.
  int files = 0;
  // Exactly three entries may be present. A temporary left by the atomic write, or any other file,
  // would fail either the name check or the count.
  for (const auto& entry : fs::directory_iterator(folder_)) {
    ++files;
    EXPECT_TRUE(entry.path().filename() == "notes.txt" || entry.path().filename() == "notes.txt.bak" ||
                entry.path().filename() == "notes.txt.lock")
        << entry.path();
  }
  EXPECT_EQ(files, 3);
}

// b saves first, then a saves and merges with b's file. a's deletion of Gen.1.2 and its text for
// Gen.1.3 win, while b's new Gen.1.4 is kept.
TEST_F(NotesFileTest, TwoReadersSavingInTurnKeepEachOthersChanges) {
  Write(kHeader + "note\tGen.1.1\tshared\nnote\tGen.1.2\tto delete\nnote\tGen.1.3\tboth\n");
  TNotesFile a(Folder()), b(Folder());
  ASSERT_TRUE(a.Load().Ok());
  ASSERT_TRUE(b.Load().Ok());
  b.Notes().SetNote({1, 1, 4, 4}, "from b");
  b.Notes().SetNote({1, 1, 3, 3}, "both: b");
  ASSERT_TRUE(b.Save().Ok());
  a.Notes().SetNote({1, 1, 2, 2}, "");
  a.Notes().SetNote({1, 1, 3, 3}, "both: a");
  a.Notes().SetHighlight({1, 1, 1, 1}, 5);
  ASSERT_TRUE(a.Save().Ok());
  const std::string merged = kHeader +
                             "note\tGen.1.1\tshared\nhighlight\tGen.1.1\t5\n"
                             "note\tGen.1.3\tboth: a\nnote\tGen.1.4\tfrom b\n";
  EXPECT_EQ(Contents(), merged);
  // A now shows what b wrote; its next save writes only its own changes.
  EXPECT_EQ(*a.Notes().Note({1, 1, 4, 4}), "from b");
  b.Notes().SetNote({1, 1, 5, 5}, "b again");
  ASSERT_TRUE(b.Save().Ok());
  EXPECT_EQ(Contents(), merged + "note\tGen.1.5\tb again\n");
}

// The editor's new text for Gen.1.1 and its comment line must both outlive the reader's save,
// which adds the Exodus note after them.
TEST_F(NotesFileTest, AnEditorsChangesSurviveTheNextSave) {
  Write(kHeader + "note\tGen.1.1\tmine\n");
  TNotesFile file(Folder());
  ASSERT_TRUE(file.Load().Ok());
  // Edited in a text editor meanwhile, to the same size.
  Write(kHeader + "note\tGen.1.1\tMINE\n# a comment\n");
  file.Notes().SetNote({2, 1, 1, 1}, "new");
  ASSERT_TRUE(file.Save().Ok());
  EXPECT_EQ(Contents(), kHeader + "note\tGen.1.1\tMINE\n# a comment\nnote\tExod.1.1\tnew\n");

  // The same bytes written again (by a program that saves what it read)
  // are no change: nothing to merge, the file is written as this reader has it.
  const std::string now = Contents();
  // Bytes identical to this reader's last save count as no outside change. The reader's newer
  // Exodus text therefore simply replaces its older one.
  Write(now);
  file.Notes().SetNote({2, 1, 1, 1}, "newer");
  ASSERT_TRUE(file.Save().Ok());
  EXPECT_EQ(Contents(), kHeader + "note\tGen.1.1\tMINE\n# a comment\nnote\tExod.1.1\tnewer\n");
}

// When the file is deleted behind the reader, the save writes every note the reader holds, not
// only the one just added.
TEST_F(NotesFileTest, AFileRemovedMeanwhileGetsEveryNoteThisReaderHolds) {
  Write(kHeader + "note\tGen.1.1\tone\nnote\tGen.1.2\ttwo\n");
  TNotesFile file(Folder());
  ASSERT_TRUE(file.Load().Ok());
  fs::remove(PathOf(kNotesFileName));
  file.Notes().SetNote({1, 1, 3, 3}, "three");
  ASSERT_TRUE(file.Save().Ok());
  EXPECT_EQ(Contents(), kHeader + "note\tGen.1.1\tone\nnote\tGen.1.2\ttwo\nnote\tGen.1.3\tthree\n");
}

TEST_F(NotesFileTest, AFileThatCannotBeReadIsNeverWrittenOver) {
  const struct {
    std::string bytes;
    NotesFileStatus status;
    int line;
  } cases[] = {
      {kHeader + "note\tGen.1.1\tone\nnote\tGen.1.2\t\xFF\n", NotesFileStatus::InvalidUtf8, 3},
      {"# Versana notes 7\nnote\tGen.1.1\tone\n", NotesFileStatus::NewerVersion, 1},
  };
  for (const auto& c : cases) {
    Write(c.bytes);
    TNotesFile file(Folder());
    const TNotesFileResult read = file.Load();
    EXPECT_EQ(read.Status, c.status) << c.bytes;
    EXPECT_EQ(read.Line, c.line) << c.bytes;
    // The user-facing message names the file's path.
    EXPECT_NE(EnglishNotesMessage(read).find(file.Path()), std::string::npos);
    file.Notes().SetNote({1, 1, 3, 3}, "three");
    // After a failed Load, Save refuses with NotRead, and the unreadable bytes stay as they were.
    EXPECT_EQ(file.Save().Status, NotesFileStatus::NotRead) << c.bytes;
    EXPECT_EQ(Contents(), c.bytes);

    // Read well, then spoilt by another program before the save.
    Write(kHeader);
    // Here the load succeeds, but the file is spoilt before saving. Save then reports the parse
    // problem, leaves the file alone and keeps the change pending.
    TNotesFile early(Folder());
    ASSERT_TRUE(early.Load().Ok());
    Write(c.bytes);
    early.Notes().SetNote({1, 1, 3, 3}, "three");
    EXPECT_EQ(early.Save().Status, c.status) << c.bytes;
    EXPECT_EQ(Contents(), c.bytes);
    EXPECT_TRUE(early.Notes().HasChanges());
    EXPECT_EQ(*early.Notes().Note({1, 1, 3, 3}), "three");
  }
  // A folder where the file should be.
  fs::remove(PathOf(kNotesFileName));
  // A directory standing at the file's path makes Load report CannotRead.
  fs::create_directory(PathOf(kNotesFileName));
  TNotesFile file(Folder());
  EXPECT_EQ(file.Load().Status, NotesFileStatus::CannotRead);
}

TEST_F(NotesFileTest, AFailedSaveKeepsTheChangesForTheNextTry) {
  const std::string folder = Folder() + "config/";
  TNotesFile file(folder);
  ASSERT_TRUE(file.Load().Ok());
  file.Notes().SetNote({43, 3, 16, 16}, "kept");
  // A file where the folder should be: nothing can be made in it.
  std::ofstream(PathOf("config")) << "x";
  const TNotesFileResult failed = file.Save();
  EXPECT_EQ(failed.Status, NotesFileStatus::CannotWrite);
  EXPECT_FALSE(failed.System.empty());
  EXPECT_NE(EnglishNotesMessage(failed).find("cannot be saved"), std::string::npos);
  EXPECT_TRUE(file.Notes().HasChanges());
  fs::remove(PathOf("config"));
  // Once that file is removed, the retry creates the folder and writes the note kept from the
  // failed attempt.
  ASSERT_TRUE(file.Save().Ok());
  EXPECT_EQ(Contents("config/notes.txt"), kHeader + "note\tJohn.3.16\tkept\n");
}

// setenv and unsetenv change the whole process, so both variables are saved first and restored at
// the end.
TEST(UserSettingsFolder, FollowsTheSettingsStore) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string savedConfig = config != nullptr ? config : "";
  const char* home = std::getenv("HOME");
  const std::string savedHome = home != nullptr ? home : "";
  setenv("XDG_CONFIG_HOME", "/x/config", 1);
  EXPECT_EQ(UserSettingsFolder(), "/x/config/Versana/");
  // An empty XDG_CONFIG_HOME is treated as unset, and the folder falls back to HOME plus .config.
  // The slash ending HOME is not doubled.
  setenv("XDG_CONFIG_HOME", "", 1);
  setenv("HOME", "/home/u/", 1);
  EXPECT_EQ(UserSettingsFolder(), "/home/u/.config/Versana/");
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("HOME");
  // With neither variable set, there is no settings folder, and the result is an empty string.
  EXPECT_EQ(UserSettingsFolder(), "");
  if (config != nullptr) setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
  if (home != nullptr) setenv("HOME", savedHome.c_str(), 1);
}

TEST(WriteFileAtomically, ReplacesTheFileOrLeavesItAsItWas) {
  const std::string path =
      (fs::temp_directory_path() / ("versana-atomic-" + std::to_string(::getpid()))).string();
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(path, "one", error)) << error;
  ASSERT_TRUE(WriteFileAtomically(path, "two", error)) << error;
  std::ifstream in(path);
  std::string text;
  in >> text;
  EXPECT_EQ(text, "two");
  // A path inside a regular file cannot be created, so the call returns false and fills error.
  EXPECT_FALSE(WriteFileAtomically(path + "/inside", "x", error));
  EXPECT_FALSE(error.empty());
  fs::remove(path);
}

}  // namespace
}  // namespace versana
