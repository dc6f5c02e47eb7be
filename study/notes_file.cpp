/*
 * Loads and saves the notes file with protection against concurrent writers. Load reads the bytes
 * and records a Stamp (device, inode, size, times and hash) of what was read. Save takes an
 * exclusive flock on a side lock file, and SaveLocked compares the file on disk with the stamp. If
 * another writer changed it, the file is read again and this session's changes are replayed on
 * top. The result is written through a temporary file that replaces the target by rename, after
 * the old file is kept as a backup. Save refuses to write unless Load succeeded.
 */
#include "notes_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <system_error>
#include <filesystem>

#include "notes_text.h"

namespace versana {
namespace {

const char kLockSuffix[] = ".lock";

std::string SystemError(int error) { return std::strerror(error); }

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string WithSeparator(const std::string& folder) {
  return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

long long Nanoseconds(const timespec& time) {
  return static_cast<long long>(time.tv_sec) * 1000000000LL + time.tv_nsec;
}

// Used beside the size to tell a rewrite with other bytes from one that only touched the file.
std::size_t Hash(const std::string& bytes) { return std::hash<std::string>()(bytes); }

// Writes all of `bytes` to `fd`; false with errno set when it cannot.
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may store only part of the buffer, so the loop goes on from where it stopped; a write
    // interrupted by a signal is retried.
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // The trailing '/' is kept so that folder + name forms a path; with no slash the folder is ".".
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// Syncs the folder, so that a rename in it survives a power cut.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Removes what savers killed halfway left: their temporary files. Called
// with the lock held, so no saver is writing one now.
void RemoveStaleTemporaries(const std::string& folder, const std::string& fileName) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const std::string prefix = "." + fileName + ".";
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    // mkstemp replaces six X's with six characters, so a temporary of WriteFileAtomically is
    // exactly the prefix plus six characters.
    if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0)
      ::unlink((folder + name).c_str());
  }
  ::closedir(dir);
}

// Keeps the file as it is now at `backup`: a second name for it, or a copy
// where the file system has no second names.
bool KeepBackup(const std::string& path, const std::string& backup, std::string& error) {
  const std::string temporary = backup + ".new";
  ::unlink(temporary.c_str());
  // A hard link makes the second name without copying, and the rename replaces the old backup in
  // one step.
  if (::link(path.c_str(), temporary.c_str()) == 0) {
    if (::rename(temporary.c_str(), backup.c_str()) == 0) return true;
    error = SystemError(errno);
    ::unlink(temporary.c_str());
    return false;
  }
  // Only errors from file systems without hard links lead to the copy; other link errors fail the
  // save.
  if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV && errno != EMLINK) {
    error = SystemError(errno);
    return false;
  }
  std::error_code copyError;
  std::filesystem::copy_file(path, temporary, std::filesystem::copy_options::overwrite_existing,
                             copyError);
  if (copyError || ::rename(temporary.c_str(), backup.c_str()) != 0) {
    error = copyError ? copyError.message() : SystemError(errno);
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

// The result of a file whose text was refused (a byte that is not UTF-8,
// a later format); false, leaving `result` alone, when the text was read.
bool Refused(const TNotesTextResult& text, TNotesFileResult& result) {
  if (text.Status == NotesTextStatus::Read) return false;
  // Any refusal other than bad UTF-8 is reported as a later version.
  result.Status = text.Status == NotesTextStatus::InvalidUtf8 ? NotesFileStatus::InvalidUtf8
                                                               : NotesFileStatus::NewerVersion;
  result.Line = text.Line;
  return true;
}

}  // namespace

std::string EnglishNotesMessage(const TNotesFileResult& result) {
  const std::string& path = result.Path;
  switch (result.Status) {
    case NotesFileStatus::Ok:
      return "the notes file " + path + " was read or written";
    case NotesFileStatus::CannotRead:
      return "the notes file " + path + " cannot be read (" + result.System +
             "); it is left as it is";
    case NotesFileStatus::TooLarge:
      return "the notes file " + path + " is larger than " +
             std::to_string(kMaxNotesFileSize / (1024 * 1024)) + " MB; it is left as it is";
    case NotesFileStatus::InvalidUtf8:
      return "the notes file " + path + " is not UTF-8 text (line " + std::to_string(result.Line) +
             "); it is left as it is";
    case NotesFileStatus::NewerVersion:
      return "the notes file " + path +
             " was written by a later version of Versana; it is left as it is";
    case NotesFileStatus::NotRead:
      return "the notes file " + path + " could not be read, so it is not written over";
    case NotesFileStatus::CannotWrite:
      return "the notes cannot be saved in " + path + " (" + result.System +
             "); the file is as it was";
  }
  return std::string();
}

std::string UserSettingsFolder() {
  const std::string config = Variable("XDG_CONFIG_HOME");
  if (!config.empty()) return WithSeparator(config) + "Versana/";
  const std::string home = Variable("HOME");
  if (!home.empty()) return WithSeparator(home) + ".config/Versana/";
  return std::string();
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error) {
  const std::string folder = FolderOf(path);
  const std::string fileName = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  // Beside the target, so the rename stays on one file system; a dot
  // keeps it out of sight.
  std::string temporary = (folder == "." ? std::string() : folder) + "." + fileName + ".XXXXXX";
  // mkstemp fills in the X's in place, so `temporary` then holds the real name for the rename and
  // unlink.
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    error = SystemError(errno);
    return false;
  }
  struct stat old {};
  // The new file keeps the old one's permissions; mkstemp's 0600 otherwise.
  if (::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
  // The data is synced before the rename, so the name never points at a file whose bytes are not
  // yet on disk.
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // Saved at once, since close and rename may overwrite errno.
  int saved = errno;
  // A failed close counts only if everything before it succeeded, so the first error is the one
  // reported.
  if (::close(fd) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  // rename replaces the target in one step: readers see the old file or the new one, never a
  // partial one.
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    error = SystemError(saved);
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

TNotesFile::TNotesFile(const std::string& folder)
    : folder_(WithSeparator(folder)), path_(folder_ + kNotesFileName) {}

TNotesFileResult TNotesFile::ReadFile(std::string& bytes, Stamp& stamp) const {
  TNotesFileResult result;
  result.Path = path_;
  bytes.clear();
  stamp = Stamp();
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A missing file is Ok with empty bytes and a stamp whose Exists is false, so a first save can
    // create it.
    if (errno == ENOENT) return result;
    result.Status = NotesFileStatus::CannotRead;
    result.System = SystemError(errno);
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    result.Status = NotesFileStatus::CannotRead;
    result.System = S_ISREG(info.st_mode) ? SystemError(errno) : "not a file";
    ::close(fd);
    return result;
  }
  // Checked before the buffer is sized, so a file claiming a huge size takes no memory.
  if (info.st_size > kMaxNotesFileSize) {
    result.Status = NotesFileStatus::TooLarge;
    ::close(fd);
    return result;
  }
  bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  while (true) {
    // The read goes past the size fstat gave, 64 KiB at a time, until end of file, since the file
    // may grow while it is read.
    if (done == bytes.size()) bytes.resize(done + 65536);  // it grew meanwhile
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result.Status = NotesFileStatus::CannotRead;
      result.System = SystemError(errno);
      ::close(fd);
      bytes.clear();
      return result;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
    // The limit is checked again on the bytes actually read, for a file that grew past it after
    // fstat.
    if (done > static_cast<std::size_t>(kMaxNotesFileSize)) {
      result.Status = NotesFileStatus::TooLarge;
      ::close(fd);
      bytes.clear();
      return result;
    }
  }
  bytes.resize(done);
  ::close(fd);
  stamp.Exists = true;
  stamp.Device = info.st_dev;
  stamp.Inode = info.st_ino;
  // Size is what was read, not what fstat saw; the other fields come from fstat before the read.
  stamp.Size = static_cast<off_t>(done);
  stamp.ModifiedNs = Nanoseconds(info.st_mtim);
  stamp.ChangedNs = Nanoseconds(info.st_ctim);
  stamp.Hash = Hash(bytes);
  return result;
}

TNotesFileResult TNotesFile::Load() {
  // Cleared first, so after any failure loaded_ stays false and Save answers NotRead instead of
  // writing over a file it could not read.
  loaded_ = false;
  notes_ = TStudyNotes();
  std::string bytes;
  Stamp stamp;
  TNotesFileResult result = ReadFile(bytes, stamp);
  // A missing file passes here and loads as empty notes.
  if (!result.Ok()) return result;
  TStudyNotes read;
  const TNotesTextResult text = ParseNotesText(bytes, read);
  if (Refused(text, result)) return result;
  result.UnknownLines = text.UnknownLines;
  notes_ = std::move(read);
  stamp_ = stamp;
  loaded_ = true;
  return result;
}

TNotesFileResult TNotesFile::Save() {
  TNotesFileResult result;
  result.Path = path_;
  if (!loaded_) {
    result.Status = NotesFileStatus::NotRead;
    return result;
  }
  // With no changes the disk is not touched, not even for the lock.
  if (!notes_.HasChanges()) return result;
  std::error_code ignored;
  // Errors are ignored here; a folder that cannot be made shows up as the lock file failing to
  // open.
  std::filesystem::create_directories(folder_, ignored);
  // One saver at a time, across processes: between reading the file again
  // and replacing it, no other reader's save may land.
  const std::string lockPath = path_ + kLockSuffix;
  const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
    result.Status = NotesFileStatus::CannotWrite;
    result.System = SystemError(errno);
    if (lock >= 0) ::close(lock);
    return result;
  }
  result = SaveLocked();
  ::close(lock);  // releases the lock
  return result;
}

TNotesFileResult TNotesFile::SaveLocked() {
  TNotesFileResult result;
  result.Path = path_;
  // Any temporary in the folder belongs to a saver that stopped halfway, since the lock keeps
  // other savers out.
  RemoveStaleTemporaries(folder_, kNotesFileName);
  struct stat info {};
  const bool exists = ::stat(path_.c_str(), &info) == 0;
  // All stamp fields must match; a missing file matches only a stamp that recorded none.
  const bool unchanged =
      exists == stamp_.Exists &&
      (!exists || (info.st_dev == stamp_.Device && info.st_ino == stamp_.Inode &&
                   info.st_size == stamp_.Size && Nanoseconds(info.st_mtim) == stamp_.ModifiedNs &&
                   Nanoseconds(info.st_ctim) == stamp_.ChangedNs));
  TStudyNotes merged;
  bool merging = false;
  if (!unchanged) {
    std::string bytes;
    Stamp now;
    result = ReadFile(bytes, now);
    if (!result.Ok()) return result;
    // Touched, or written with the same bytes: nothing to take over. Gone
    // since it was read: there is nothing to merge with, and writing only
    // this session's changes would lose every other note this reader holds,
    // so all of them are written.
    if (now.Exists && (!stamp_.Exists || now.Size != stamp_.Size || now.Hash != stamp_.Hash)) {
      const TNotesTextResult text = ParseNotesText(bytes, merged);
      if (Refused(text, result)) return result;
      // This session's edits are applied on top of the file's current notes, so the other writer's
      // notes are kept.
      notes_.ReplayChangesOn(merged);
      merging = true;
    }
  }
  const TStudyNotes& written = merging ? merged : notes_;
  const std::string text = FormatNotesText(written);
  // `exists` comes from the stat before any re-read, so a file gone by then fails here through the
  // link or copy.
  if (exists && !KeepBackup(path_, path_ + kNotesBackupSuffix, result.System)) {
    result.Status = NotesFileStatus::CannotWrite;
    return result;
  }
  if (!WriteFileAtomically(path_, text, result.System)) {
    result.Status = NotesFileStatus::CannotWrite;
    return result;
  }
  // The reader now holds the merged notes, matching what was written.
  if (merging) notes_ = std::move(merged);
  notes_.ForgetChanges();
  struct stat after {};
  // The new stamp comes from the written file. If stat fails, the stamp records no file, which
  // differs from the file on disk and makes the next save read it again.
  stamp_ = Stamp();
  if (::stat(path_.c_str(), &after) == 0) {
    stamp_.Exists = true;
    stamp_.Device = after.st_dev;
    stamp_.Inode = after.st_ino;
    stamp_.Size = after.st_size;
    stamp_.ModifiedNs = Nanoseconds(after.st_mtim);
    stamp_.ChangedNs = Nanoseconds(after.st_ctim);
    stamp_.Hash = Hash(text);
  }
  return result;
}

}  // namespace versana
