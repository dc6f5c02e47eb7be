// The reader's bookmarks: named places kept in a plain text file in the
// user's configuration folder, one bookmark a line:
//   name <Tab> module file <Tab> book <Tab> chapter <Tab> first verse <Tab> last verse
// Names are UTF-8 as the reader writes them; module files are file-system
// bytes. Both are held as the bytes read, so a name or a path that is not
// UTF-8 is written back unchanged. Lines that are not bookmarks (comments,
// blank lines, lines edited by hand into something else) are kept byte for
// byte and in their place, so nothing in the file is ever lost by the
// program.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <string>
#include <vector>

namespace versana {

struct TBookmark {
  std::string Name;        // UTF-8 when the reader wrote it; any bytes kept
  std::string ModuleFile;  // file-system bytes
  int Book = 0;
  int Chapter = 0;
  int FromVerse = 1;
  int ToVerse = 1000;
};

class TBookmarks {
 public:
  // Reads `text` (the file's content); never fails. Every byte of it that
  // is not a bookmark comes back from Format as it was read.
  void Parse(const QByteArray& text);
  // The file's content: every line in the order read, bookmarks added since
  // at the end; each line ends with '\n'.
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
  // False when `index` is not a bookmark's.
  bool Rename(std::size_t index, const std::string& name);
  bool Remove(std::size_t index);

 private:
  // One line of the file: a bookmark (its index in items_) or the bytes of
  // a line that is none, without its '\n'.
  struct Line {
    std::ptrdiff_t Item = -1;
    QByteArray Text;
  };
  std::vector<TBookmark> items_;
  std::vector<Line> lines_;
};

// A name as it can stand in the file.
std::string CleanBookmarkName(const std::string& name);

// The name as shown in a menu or a list: decoded from UTF-8 (bytes that are
// not become U+FFFD on screen only) and cut to at most `maxCharacters`
// characters, the last of them an ellipsis, when longer.
QString ShownBookmarkName(const std::string& name, int maxCharacters = 60);

}  // namespace versana
