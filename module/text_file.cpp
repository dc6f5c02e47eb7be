#include "text_file.h"

#include <sys/stat.h>

#include <cstdio>

namespace versana {

bool DiskFileSystem::ReadAll(const std::string& path, std::string& bytes) const {
  if (!FileExists(path)) return false;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  bytes.clear();
  char buffer[65536];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  const bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

bool DiskFileSystem::FileExists(const std::string& path) const {
  struct stat info;
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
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

const FileSystem& DefaultFileSystem() {
  static const DiskFileSystem disk;
  return disk;
}

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t end = bytes.find('\0');
  if (end == std::string::npos) end = bytes.size();
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < end) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.emplace_back(bytes, start, i - start);
      if (c == '\r' && i + 1 < end && bytes[i + 1] == '\n') ++i;
      ++i;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < end) lines.emplace_back(bytes, start, end - start);
  return lines;
}

bool ReadLines(const FileSystem& fs, const std::string& path, std::vector<std::string>& lines) {
  std::string bytes;
  if (!fs.ReadAll(path, bytes)) return false;
  lines = SplitLines(bytes);
  return true;
}

}  // namespace versana
