/*
 * Keeps the bookmark file with every line in its place. Parse records each line as a Line that
 * holds either an index into items_ or the raw bytes of a line that is no bookmark. Format walks
 * lines_ in order, so a bookmark is written where it was read and anything added goes at the end.
 * Remove erases the item and renumbers the lines after it, keeping every Item index valid. Names
 * and paths are held as the bytes read and are written back unchanged.
 */
#include "bookmarks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace versana {
namespace {

bool ToNumber(const QByteArray& field, int low, int high, int& value) {
  bool ok = false;
  value = field.trimmed().toInt(&ok);
  return ok && value >= low && value <= high;
}

bool ParseLine(QByteArray line, TBookmark& bookmark) {
  // CRLF files lose the '\r' only for parsing; a line that fails keeps its bytes, '\r' included.
  if (line.endsWith('\r')) line.chop(1);
  const QList<QByteArray> fields = line.split('\t');
  if (fields.size() != 6) return false;
  bookmark.Name = fields[0].trimmed().toStdString();
  bookmark.ModuleFile = fields[1].toStdString();
  return !bookmark.ModuleFile.empty() && ToNumber(fields[2], 1, 300, bookmark.Book) &&
         ToNumber(fields[3], 1, 255, bookmark.Chapter) &&
         ToNumber(fields[4], 1, 1000, bookmark.FromVerse) &&
         ToNumber(fields[5], 1, 1000, bookmark.ToVerse);
}

QByteArray FormatLine(const TBookmark& b) {
  // No '\n' here: Format adds one after every line.
  return QByteArray::fromStdString(CleanBookmarkName(b.Name)) + '\t' +
         QByteArray::fromStdString(b.ModuleFile) + '\t' + QByteArray::number(b.Book) + '\t' +
         QByteArray::number(b.Chapter) + '\t' + QByteArray::number(b.FromVerse) + '\t' +
         QByteArray::number(b.ToVerse);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

// This works on bytes: tabs and line breaks become spaces, then IsBlank's six characters are
// trimmed from both ends. " a\tb\r" gives "a b".
std::string CleanBookmarkName(const std::string& name) {
  std::string clean = name;
  for (char& c : clean)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  std::size_t first = 0;
  while (first < clean.size() && IsBlank(clean[first])) ++first;
  std::size_t end = clean.size();
  while (end > first && IsBlank(clean[end - 1])) --end;
  return clean.substr(first, end - first);
}

QString ShownBookmarkName(const std::string& name, int maxCharacters) {
  const QString whole = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  // With 60 as the limit, a 70-character name keeps 59 characters plus "…", for 60 in all. If
  // character 59 would be the first half of a surrogate pair, only 58 are kept.
  if (maxCharacters < 2 || whole.size() <= maxCharacters) return whole;
  qsizetype keep = maxCharacters - 1;
  // Never half of a character outside the basic plane.
  if (whole.at(keep - 1).isHighSurrogate()) --keep;
  return whole.left(keep) + QChar(0x2026);
}

void TBookmarks::Parse(const QByteArray& text) {
  items_.clear();
  lines_.clear();
  QList<QByteArray> lines = text.split('\n');
  // The '\n' that ends the last line starts no line of its own.
  if (lines.back().isEmpty()) lines.removeLast();
  for (const QByteArray& line : lines) {
    TBookmark bookmark;
    if (ParseLine(line, bookmark)) {
      // The index is taken before push_back, so it is the new item's position.
      lines_.push_back({static_cast<std::ptrdiff_t>(items_.size()), QByteArray()});
      items_.push_back(std::move(bookmark));
    } else {
      lines_.push_back({-1, line});
    }
  }
}

QByteArray TBookmarks::Format() const {
  QByteArray text;
  for (const Line& line : lines_) {
    // A bookmark line is rebuilt from its current fields, so renames show; any other line is
    // copied byte for byte.
    text += line.Item >= 0 ? FormatLine(items_[static_cast<std::size_t>(line.Item)]) : line.Text;
    text += '\n';
  }
  return text;
}

bool TBookmarks::Load(const QString& path) {
  items_.clear();
  lines_.clear();
  const QFileInfo info(path);
  // A missing file is an empty list; a folder of that name is an error.
  if (!info.exists()) return true;
  if (info.isDir()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  Parse(file.readAll());
  return true;
}

bool TBookmarks::Save(const QString& path) const {
  // The folder is made first so that a first save succeeds.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray text = Format();
  if (file.write(text) != text.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

void TBookmarks::Add(TBookmark bookmark) {
  bookmark.Name = CleanBookmarkName(bookmark.Name);
  lines_.push_back({static_cast<std::ptrdiff_t>(items_.size()), QByteArray()});
  items_.push_back(std::move(bookmark));
}

bool TBookmarks::Rename(std::size_t index, const std::string& name) {
  if (index >= items_.size()) return false;
  items_[index].Name = CleanBookmarkName(name);
  return true;
}

bool TBookmarks::Remove(std::size_t index) {
  if (index >= items_.size()) return false;
  const auto item = static_cast<std::ptrdiff_t>(index);
  items_.erase(items_.begin() + item);
  // Removing item 1 of 0, 1 and 2 drops the line that points at 1 and turns the line that points
  // at 2 into one that points at 1; raw lines are kept.
  for (auto line = lines_.begin(); line != lines_.end();) {
    if (line->Item == item) {
      line = lines_.erase(line);
      continue;
    }
    if (line->Item > item) --line->Item;
    ++line;
  }
  return true;
}

}  // namespace versana
