/*
 * Reads files into memory under a byte limit and splits the bytes into lines. ReadRegularFile does
 * the POSIX work for regular files, writing into a buffer the caller supplies through `grow`.
 * DiskFileSystem::ReadFile backs that buffer with a std::string, while MemoryFileSystem answers
 * the same calls from its files_ container. ReadLines reads through any FileSystem and passes the
 * bytes to SplitLines, which breaks at CR, LF or CR LF via FindLineBreak and stops at the first
 * NUL.
 */
#include "text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace versana {

// grow(capacity, size) must return a buffer of at least capacity bytes whose first size bytes hold
// what has been read so far; it may be called more than once. On every failure `size` ends as 0.
ReadStatus ReadRegularFile(const std::string& path, std::uint64_t limit,
                           const std::function<char*(std::size_t, std::size_t)>& grow,
                           std::size_t& size) {
  size = 0;
  // O_NONBLOCK keeps a FIFO named as a book from blocking the open; only
  // regular files are read.
  const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return ReadStatus::Unreadable;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return ReadStatus::Unreadable;
  }
  if (static_cast<std::uint64_t>(info.st_size) > limit) {
    ::close(fd);
    return ReadStatus::TooLarge;
  }
  // Sized from the file, one byte more, so that its end is seen by the
  // first read that returns nothing; a file that grows meanwhile is still
  // read to its end.
  std::size_t capacity = static_cast<std::size_t>(info.st_size) + 1;
  char* data = grow(capacity, 0);
  bool ok = true;
  for (;;) {
    if (size > limit) break;  // grew past the limit while being read
    if (size == capacity) {
      // The cap of limit+1 is just enough to notice an oversized file. Example: limit 100, and a
      // 10-byte file grows while being read. Capacity goes 11, then min(4118, 101) = 101, and once
      // 101 bytes are in, size > limit ends the loop with TooLarge.
      capacity = static_cast<std::size_t>(std::min<std::uint64_t>(capacity * 2 + 4096, limit + 1));
      data = grow(capacity, size);
    }
    const ssize_t got = ::read(fd, data + size, capacity - size);
    if (got < 0) {
      // A read interrupted by a signal before any data is simply retried.
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    // Example: a 10-byte file gets capacity 11. The first read returns 10, and the second, with 1
    // byte free, returns 0, so grow is called only once.
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
  }
  ::close(fd);
  if (!ok || size > limit) {
    size = 0;
    return ok ? ReadStatus::TooLarge : ReadStatus::Unreadable;
  }
  return ReadStatus::Ok;
}

ReadStatus DiskFileSystem::ReadFile(const std::string& path, std::string& bytes,
                                    std::uint64_t limit) const {
  bytes.clear();
  std::size_t size = 0;
  const ReadStatus status = ReadRegularFile(
      path, limit,
      [&bytes](std::size_t capacity, std::size_t) {
        // resize keeps the bytes already read, as grow's contract asks; the spare bytes are cut
        // off after the read.
        bytes.resize(capacity);
        return &bytes[0];
      },
      size);
  // On failure `size` is 0, so `bytes` ends empty.
  bytes.resize(size);
  return status;
}

bool DiskFileSystem::FileExists(const std::string& path) const {
  struct stat info;
  // stat follows symbolic links, so a link to a regular file counts; folders and devices do not.
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DiskFileSystem::FileSize(const std::string& path, std::uint64_t& size) const {
  struct stat info;
  if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  size = static_cast<std::uint64_t>(info.st_size);
  return true;
}

bool DiskFileSystem::ListFolder(const std::string& folder, std::vector<std::string>& names) const {
  names.clear();
  // readdir yields every entry, files and subfolders alike; the list is then sorted by byte order.
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return false;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return true;
}

ReadStatus MemoryFileSystem::ReadFile(const std::string& path, std::string& bytes,
                                      std::uint64_t limit) const {
  bytes.clear();
  const auto it = files_.find(path);
  if (it == files_.end()) return ReadStatus::Unreadable;
  if (it->second.size() > limit) return ReadStatus::TooLarge;
  bytes = it->second;
  return ReadStatus::Ok;
}

bool MemoryFileSystem::FileExists(const std::string& path) const {
  return files_.count(path) != 0;
}

bool MemoryFileSystem::FileSize(const std::string& path, std::uint64_t& size) const {
  const auto it = files_.find(path);
  if (it == files_.end()) return false;
  size = it->second.size();
  return true;
}

bool MemoryFileSystem::ListFolder(const std::string& folder, std::vector<std::string>& names) const {
  names.clear();
  // Folder "a" gives the prefix "a/"; an empty folder gives an empty prefix, so each path
  // contributes its first segment.
  const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  for (const auto& entry : files_) {
    const std::string& path = entry.first;
    if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) continue;
    // Only the first segment after the prefix is kept: under "a/", "a/b/c" gives "b". When find
    // returns npos, the rest of the path is taken.
    const std::string name = path.substr(prefix.size(), path.find('/', prefix.size()) - prefix.size());
    if (!name.empty() && (names.empty() || names.back() != name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  // Unlike the disk version, a folder with no entries and a missing folder both give false here.
  return !names.empty();
}

const FileSystem& DefaultFileSystem() {
  static const DiskFileSystem disk;
  return disk;
}

const char* FindLineBreak(const char* p, const char* end) {
  // Searching for LF and then for CR before it would scan the whole rest of
  // a file without LF for every line; both are looked for in one pass.
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  for (; end - p >= 16; p += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr))));
    // Each set bit of the mask marks a CR or LF byte; the lowest set bit is the first such byte in
    // memory order.
    if (mask != 0) return p + __builtin_ctz(mask);
  }
#endif
  // Handles the last bytes, fewer than 16, or the whole range when SSE2 is absent.
  for (; p < end; ++p) {
    if (*p == '\n' || *p == '\r') return p;
  }
  return end;
}

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  const char* p = bytes.data();
  const auto* nul = static_cast<const char*>(std::memchr(p, '\0', bytes.size()));
  // Bytes from the first NUL on are ignored.
  const char* end = nul ? nul : p + bytes.size();
  while (p < end) {
    const char* lineEnd = FindLineBreak(p, end);
    lines.emplace_back(p, lineEnd);
    if (lineEnd == end) break;
    // CR LF is consumed as one break, and a lone CR or LF as one; the bounds check stops the look
    // past a final CR. "a\r\nb\n" gives {"a","b"}, with no empty last line, and "a\n\nb" gives
    // {"a","","b"}.
    p = lineEnd + (*lineEnd == '\r' && lineEnd + 1 < end && lineEnd[1] == '\n' ? 2 : 1);
  }
  return lines;
}

ReadStatus ReadLines(const FileSystem& fs, const std::string& path, std::vector<std::string>& lines,
                     std::uint64_t limit) {
  std::string bytes;
  const ReadStatus status = fs.ReadFile(path, bytes, limit);
  // `lines` is left untouched unless the read succeeded.
  if (status == ReadStatus::Ok) lines = SplitLines(bytes);
  return status;
}

bool ReadLines(const FileSystem& fs, const std::string& path, std::vector<std::string>& lines) {
  return ReadLines(fs, path, lines, kMaxTextFileSize) == ReadStatus::Ok;
}

std::string JoinWithCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // No CR LF follows the last line, and an empty vector gives an empty string.
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

}  // namespace versana
