// Reading text files whole. All file access of the core goes through
// `FileSystem`, so tests can hand it text from memory.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace versana {

// The largest file of each kind that is read whole. A file can claim any
// size without taking disk space (a sparse file, or one unpacked from an
// archive), so its size is checked before memory is taken for it.
constexpr std::uint64_t kMaxDescriptionFileSize = 1u << 20;  // 300 books take ~30 KiB
constexpr std::uint64_t kMaxBookFileSize = 64u << 20;        // a whole Bible takes ~5 MiB
constexpr std::uint64_t kMaxCrossRefFileSize = 16u << 20;    // about 2.8 million records
// Any other text file read whole (language files, settings, help texts).
constexpr std::uint64_t kMaxTextFileSize = 64u << 20;

enum class ReadStatus {
  Ok,
  Unreadable,  // missing, no regular file, or a read failed
  TooLarge     // larger than the limit asked for; nothing was read
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Reads the whole file into `bytes` when it holds at most `limit` bytes.
  // On anything but Ok `bytes` is left empty.
  virtual ReadStatus ReadFile(const std::string& path, std::string& bytes,
                              std::uint64_t limit) const = 0;
  // ReadFile within kMaxTextFileSize: true when it was read.
  bool ReadAll(const std::string& path, std::string& bytes) const {
    return ReadFile(path, bytes, kMaxTextFileSize) == ReadStatus::Ok;
  }
  // True when `path` names an existing regular file.
  virtual bool FileExists(const std::string& path) const = 0;
  // The size of the regular file `path`; false when there is none.
  virtual bool FileSize(const std::string& path, std::uint64_t& size) const = 0;
  // The names of the entries of `folder` ("" is the current folder), in
  // byte order, without "." and "..". False when it cannot be listed.
  virtual bool ListFolder(const std::string& folder, std::vector<std::string>& names) const = 0;
};

// Reads the regular file `path` whole when it holds at most `limit` bytes,
// into a buffer the caller keeps: `grow(capacity, kept)` makes room for at
// least `capacity` bytes, keeping the first `kept` already read, and
// returns where they start. `size` is the bytes read, 0 unless Ok.
ReadStatus ReadRegularFile(const std::string& path, std::uint64_t limit,
                           const std::function<char*(std::size_t, std::size_t)>& grow,
                           std::size_t& size);

// The real disk.
class DiskFileSystem : public FileSystem {
 public:
  ReadStatus ReadFile(const std::string& path, std::string& bytes,
                      std::uint64_t limit) const override;
  bool FileExists(const std::string& path) const override;
  bool FileSize(const std::string& path, std::uint64_t& size) const override;
  bool ListFolder(const std::string& folder, std::vector<std::string>& names) const override;
};

// Files held in memory, by exact path.
class MemoryFileSystem : public FileSystem {
 public:
  void Add(const std::string& path, const std::string& bytes) { files_[path] = bytes; }
  ReadStatus ReadFile(const std::string& path, std::string& bytes,
                      std::uint64_t limit) const override;
  bool FileExists(const std::string& path) const override;
  bool FileSize(const std::string& path, std::uint64_t& size) const override;
  // Folders are the leading parts of the files' paths.
  bool ListFolder(const std::string& folder, std::vector<std::string>& names) const override;

 private:
  std::map<std::string, std::string> files_;
};

// The file system the program uses unless told otherwise.
const FileSystem& DefaultFileSystem();

// The first CR or LF from `p` on, or `end`. Costs the bytes passed over and
// no more, whatever the line ends: a book with lone-CR line ends costs what
// one with CR LF costs.
const char* FindLineBreak(const char* p, const char* end);

// Splits text into lines: a line ends at CR LF, at a lone CR or at a lone LF;
// a NUL byte ends the text. A final line break adds no empty line.
std::vector<std::string> SplitLines(const std::string& bytes);

// Reads a file of at most `limit` bytes and splits it.
ReadStatus ReadLines(const FileSystem& fs, const std::string& path, std::vector<std::string>& lines,
                     std::uint64_t limit);
// The same within kMaxTextFileSize: false when it cannot be read.
bool ReadLines(const FileSystem& fs, const std::string& path, std::vector<std::string>& lines);

// The lines joined by CR LF, with no line break after the last.
std::string JoinWithCrLf(const std::vector<std::string>& lines);

}  // namespace versana
