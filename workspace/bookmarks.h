// The reader's bookmarks: named places kept in a plain text file in the
// user's configuration folder, one bookmark a line:
//   name <Tab> module file <Tab> book <Tab> chapter <Tab> first verse <Tab> last verse
// in UTF-8. Lines that are not bookmarks (comments, lines edited by hand
// into something else) are kept as they are and written back, so nothing
// in the file is ever lost by the program.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace versana {

struct TBookmark {
  QString Name;
  QString ModuleFile;
  int Book = 0;
  int Chapter = 0;
  int FromVerse = 1;
  int ToVerse = 1000;
};

class TBookmarks {
 public:
  // Reads `text` (the file's content, UTF-8); never fails.
  void Parse(const QByteArray& text);
  QByteArray Format() const;

  // Reads the file; a missing file is an empty list. False, with the list
  // left empty, when the file exists but cannot be read.
  bool Load(const QString& path);
  // Writes the file atomically: the old file stays whole until the new one
  // is complete. False when it could not be written.
  bool Save(const QString& path) const;

  const std::vector<TBookmark>& Items() const { return items_; }
  // Names lose tabs and line breaks, and blanks at both ends.
  void Add(TBookmark bookmark);
  bool Rename(std::size_t index, const QString& name);
  bool Remove(std::size_t index);

 private:
  std::vector<TBookmark> items_;
  std::vector<QByteArray> otherLines_;  // kept as read, written after the bookmarks
};

// A name as it can stand in the file.
QString CleanBookmarkName(const QString& name);

}  // namespace versana
