// A reader killed at any moment of a save leaves the notes file whole: the
// version before the save or the one after it, never a mixture or a piece.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

#include "notes_file.h"
#include "notes_saver_rounds.h"
#include "notes_text.h"

namespace versana {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 200;
constexpr int kNotes = 100;

// The round the file at `path` holds; fails the test when it does not read
// or holds no whole round.
int RoundInFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  TStudyNotes notes;
  const TNotesTextResult read = ParseNotesText(bytes.str(), notes);
  EXPECT_EQ(read.Status, NotesTextStatus::Read) << path;
  EXPECT_EQ(read.UnknownLines, 0) << path;
  const int round = RoundOf(notes);
  EXPECT_TRUE(round == 0 || notes.AllNotes().size() == kNotes) << path;
  EXPECT_GE(round, 0) << path << " holds no whole round";
  return round;
}

pid_t StartSaver(const fs::path& folder) {
  const pid_t child = ::fork();
  if (child == 0) {
    const std::string notes = std::to_string(kNotes);
    ::execl(VERSANA_NOTES_SAVER, VERSANA_NOTES_SAVER, folder.c_str(), notes.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  EXPECT_GT(child, 0);
  return child;
}

void StopSaver(pid_t child) {
  if (child <= 0) return;
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Killed, not ended by a fault of its own.
  EXPECT_TRUE(WIFSIGNALED(status)) << "the saver ended with " << WEXITSTATUS(status);
}

TEST(NotesKill, EveryKillLeavesTheOldOrTheNewFileWhole) {
  const fs::path folder = fs::temp_directory_path() / ("versana-kill-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string path = (folder / kNotesFileName).string();
  // How long a saver takes to start and save once, on this machine as
  // loaded as it is now; the kills fall from before that to a save or two
  // after, so they land before, in and between saves.
  const auto start = std::chrono::steady_clock::now();
  const pid_t first = StartSaver(folder);
  while (!fs::exists(path) && std::chrono::steady_clock::now() - start < std::chrono::seconds(20))
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  const auto firstSave = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - start);
  StopSaver(first);
  ASSERT_TRUE(fs::exists(path)) << "the saver saved nothing in 20 s";
  std::cerr << "first save after " << firstSave.count() << " us\n";
  std::mt19937 random(20261216);
  std::uniform_int_distribution<long long> delayUs(0, 2 * firstSave.count());
  int last = RoundInFile(path);
  int advanced = 0;
  for (int k = 0; k < kRounds; ++k) {
    const pid_t child = StartSaver(folder);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    StopSaver(child);
    if (HasFailure()) break;
    const int round = RoundInFile(path);
    ASSERT_GE(round, last) << "round " << k;
    if (round > last) ++advanced;
    last = round;
    if (fs::exists(path + kNotesBackupSuffix)) {
      const int backup = RoundInFile(path + kNotesBackupSuffix);
      EXPECT_LE(backup, round);
    }
    if (HasFailure()) break;
  }
  // The kills fell while saving, not only before the first save.
  EXPECT_GT(advanced, kRounds / 10);
  // What killed savers leave behind is cleared by the next save.
  int temporaries = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    temporaries += entry.path().filename().string().rfind(".notes.txt.", 0) == 0;
  EXPECT_LE(temporaries, 1);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace versana
