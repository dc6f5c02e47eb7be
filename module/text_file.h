// Reading text files whole. All file access of the core goes through
// `FileSystem`, so tests can hand it text from memory.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace versana {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Reads the whole file into `bytes`. Returns false when the path does not
  // name a readable regular file.
  virtual bool ReadAll(const std::string& path, std::string& bytes) const = 0;
  // True when `path` names an existing regular file.
  virtual bool FileExists(const std::string& path) const = 0;
  // The names of the entries of `folder` ("" is the current folder), in
  // byte order, without "." and "..". False when it cannot be listed.
  virtual bool ListFolder(const std::string& folder, std::vector<std::string>& names) const = 0;
};

// The real disk.
class DiskFileSystem : public FileSystem {
 public:
  bool ReadAll(const std::string& path, std::string& bytes) const override;
  bool FileExists(const std::string& path) const override;
  bool ListFolder(const std::string& folder, std::vector<std::string>& names) const override;
};

// Files held in memory, by exact path.
class MemoryFileSystem : public FileSystem {
 public:
  void Add(const std::string& path, const std::string& bytes) { files_[path] = bytes; }
  bool ReadAll(const std::string& path, std::string& bytes) const override;
  bool FileExists(const std::string& path) const override;
  // Folders are the leading parts of the files' paths.
  bool ListFolder(const std::string& folder, std::vector<std::string>& names) const override;

 private:
  std::map<std::string, std::string> files_;
};

// The file system the program uses unless told otherwise.
const FileSystem& DefaultFileSystem();

// Splits text into lines: a line ends at CR LF, at a lone CR or at a lone LF;
// a NUL byte ends the text. A final line break adds no empty line.
std::vector<std::string> SplitLines(const std::string& bytes);

// Reads a file and splits it. Returns false when it cannot be read.
bool ReadLines(const FileSystem& fs, const std::string& path, std::vector<std::string>& lines);

// The lines joined by CR LF, with no line break after the last.
std::string JoinWithCrLf(const std::vector<std::string>& lines);

}  // namespace versana
