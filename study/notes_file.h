// The notes file on disk, kept safe: read whole; written as a complete new
// file that replaces the old one only once it is on the disk, with the old
// one kept beside it; read again and merged when another program (or
// another reader) changed it since; never written over when it could not be
// read.
#pragma once

#include <string>
#include <sys/types.h>

#include "study_notes.h"

namespace versana {

constexpr char kNotesFileName[] = "notes.txt";
constexpr char kNotesBackupSuffix[] = ".bak";
// A larger file is not read (nor written over): 20,000 entries take about
// 1 MB, so this leaves room for long notes and is still read in a blink.
constexpr long long kMaxNotesFileSize = 256LL * 1024 * 1024;

enum class NotesFileStatus {
  Ok,
  CannotRead,    // the file exists but cannot be read (System says why)
  TooLarge,      // over kMaxNotesFileSize
  InvalidUtf8,   // at Line
  NewerVersion,  // written by a later version of the program
  NotRead,       // a save refused: the file was never read whole, or is not readable now
  CannotWrite,   // the new file could not be made, written or put in place (System says why)
};

struct TNotesFileResult {
  NotesFileStatus Status = NotesFileStatus::Ok;
  std::string Path;    // the file concerned
  int Line = 0;        // for InvalidUtf8
  std::string System;  // the system's reason (strerror), for CannotRead and CannotWrite
  int UnknownLines = 0;  // lines kept as they are, after a read

  bool Ok() const { return Status == NotesFileStatus::Ok; }
};

// The result as one English sentence, as versana-cli reports it.
std::string EnglishNotesMessage(const TNotesFileResult& result);

// The folder the settings store lives in, with its trailing '/': that of
// QSettings "Versana"/"Versana", $XDG_CONFIG_HOME/Versana/, or
// $HOME/.config/Versana/ when XDG_CONFIG_HOME is unset or empty. Empty when
// neither variable is set. The folder need not exist.
std::string UserSettingsFolder();

// Writes `bytes` to `path` as a complete new file (written, flushed, synced)
// that then replaces the old one in one rename; the old file is whole until
// then. False with the system's reason in `error` when it fails; the old
// file is then untouched.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

class TNotesFile {
 public:
  // `folder` is where notes.txt lives (made when missing, on the first
  // save); with or without a trailing '/'.
  explicit TNotesFile(const std::string& folder);

  const std::string& Path() const { return path_; }

  // Reads the file; a missing file is an empty one. On a fault Notes() is
  // empty and every Save is refused until a Load succeeds.
  TNotesFileResult Load();

  // The notes to show and change; changes are written by Save.
  TStudyNotes& Notes() { return notes_; }
  const TStudyNotes& Notes() const { return notes_; }

  // Writes the changes made since the last Load or Save; nothing when there
  // are none. When the file on disk is not what this object last read or
  // wrote, it is read again and this session's changes are made on its
  // content (TStudyNotes::ReplayChangesOn), which Notes() then holds. The
  // previous file is kept as notes.txt.bak. On a fault the file is as it was
  // and Notes() keeps the changes, for another try.
  TNotesFileResult Save();

 private:
  // What identifies the bytes last read or written: a write by anyone
  // changes the change time, which no program can set back.
  struct Stamp {
    bool Exists = false;
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    long long ModifiedNs = 0;
    long long ChangedNs = 0;
    std::size_t Hash = 0;
  };
  TNotesFileResult ReadFile(std::string& bytes, Stamp& stamp) const;
  TNotesFileResult SaveLocked();

  std::string folder_;
  std::string path_;
  bool loaded_ = false;
  Stamp stamp_;
  TStudyNotes notes_;
};

}  // namespace versana
