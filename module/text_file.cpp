#include "text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace versana {

bool DiskFileSystem::ReadAll(const std::string& path, std::string& bytes) const {
  const int fd = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  // O_NONBLOCK keeps a FIFO named as a book from blocking the open; only
  // regular files are read. Read straight into the caller's buffer, sized
  // from the file; a file that grows meanwhile is still read to its end.
  std::size_t size = 0;
  bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
  bool ok = true;
  for (;;) {
    if (size == bytes.size()) bytes.resize(bytes.size() * 2 + 4096);
    const ssize_t got = ::read(fd, &bytes[size], bytes.size() - size);
    if (got < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
  }
  ::close(fd);
  bytes.resize(size);
  return ok;
}

bool DiskFileSystem::FileExists(const std::string& path) const {
  struct stat info;
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DiskFileSystem::ListFolder(const std::string& folder, std::vector<std::string>& names) const {
  names.clear();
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

bool MemoryFileSystem::ReadAll(const std::string& path, std::string& bytes) const {
  const auto it = files_.find(path);
  if (it == files_.end()) return false;
  bytes = it->second;
  return true;
}

bool MemoryFileSystem::FileExists(const std::string& path) const {
  return files_.count(path) != 0;
}

bool MemoryFileSystem::ListFolder(const std::string& folder, std::vector<std::string>& names) const {
  names.clear();
  const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  for (const auto& entry : files_) {
    const std::string& path = entry.first;
    if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string name = path.substr(prefix.size(), path.find('/', prefix.size()) - prefix.size());
    if (!name.empty() && (names.empty() || names.back() != name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return !names.empty();
}

const FileSystem& DefaultFileSystem() {
  static const DiskFileSystem disk;
  return disk;
}

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  const char* p = bytes.data();
  const auto* nul = static_cast<const char*>(std::memchr(p, '\0', bytes.size()));
  const char* end = nul ? nul : p + bytes.size();
  while (p < end) {
    const std::size_t rest = static_cast<std::size_t>(end - p);
    const auto* lf = static_cast<const char*>(std::memchr(p, '\n', rest));
    const char* stop = lf ? lf : end;
    const auto* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(stop - p)));
    const char* lineEnd = cr ? cr : stop;
    lines.emplace_back(p, lineEnd);
    if (lineEnd == end) break;
    p = lineEnd + (*lineEnd == '\r' && lineEnd + 1 < end && lineEnd[1] == '\n' ? 2 : 1);
  }
  return lines;
}

bool ReadLines(const FileSystem& fs, const std::string& path, std::vector<std::string>& lines) {
  std::string bytes;
  if (!fs.ReadAll(path, bytes)) return false;
  lines = SplitLines(bytes);
  return true;
}

std::string JoinWithCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

}  // namespace versana
