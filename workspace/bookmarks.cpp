/*
 * Stores bookmarks as UTF-8 text, one tab-separated bookmark per line. Load clears the list and
 * hands the whole file to Parse. Parse keeps each line that reads as a bookmark in items_ and
 * every other non-blank line in otherLines_. Format writes the bookmarks first and the kept lines
 * after them, and Save writes that text through QSaveFile. Add and Rename pass names through
 * CleanBookmarkName, so a name can never split a line or a field.
 */
#include "bookmarks.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QSaveFile>

namespace versana {
namespace {

bool ToNumber(const QByteArray& field, int low, int high, int& value) {
  bool ok = false;
  // The field is trimmed, then parsed; the range is inclusive, so " 12 " passes for a chapter in
  // 1..255 while "0" or "x" fails.
  value = field.trimmed().toInt(&ok);
  return ok && value >= low && value <= high;
}

bool ParseLine(const QByteArray& line, TBookmark& bookmark) {
  const QList<QByteArray> fields = line.split('\t');
  // A line needs exactly six fields, so a name holding a tab would not parse.
  if (fields.size() != 6) return false;
  bookmark.Name = QString::fromUtf8(fields[0]).trimmed();
  bookmark.ModuleFile = QString::fromUtf8(fields[1]);
  return !bookmark.ModuleFile.isEmpty() && ToNumber(fields[2], 1, 300, bookmark.Book) &&
         ToNumber(fields[3], 1, 255, bookmark.Chapter) &&
         ToNumber(fields[4], 1, 1000, bookmark.FromVerse) &&
         ToNumber(fields[5], 1, 1000, bookmark.ToVerse);
}

}  // namespace

QString CleanBookmarkName(const QString& name) {
  QString clean = name;
  for (QChar& c : clean)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return clean.trimmed();
}

void TBookmarks::Parse(const QByteArray& text) {
  items_.clear();
  otherLines_.clear();
  for (QByteArray line : text.split('\n')) {
    // A CRLF line loses its '\r' before it is parsed or kept.
    if (line.endsWith('\r')) line.chop(1);
    TBookmark bookmark;
    if (ParseLine(line, bookmark))
      items_.push_back(bookmark);
    else if (!line.trimmed().isEmpty())
      otherLines_.push_back(line);
  }
}

QByteArray TBookmarks::Format() const {
  QByteArray text;
  for (const TBookmark& b : items_) {
    text += CleanBookmarkName(b.Name).toUtf8() + '\t' + b.ModuleFile.toUtf8() + '\t' +
            QByteArray::number(b.Book) + '\t' + QByteArray::number(b.Chapter) + '\t' +
            QByteArray::number(b.FromVerse) + '\t' + QByteArray::number(b.ToVerse) + '\n';
  }
  // Kept lines follow all bookmarks; blank lines were dropped by Parse and do not come back.
  for (const QByteArray& line : otherLines_) text += line + '\n';
  return text;
}

bool TBookmarks::Load(const QString& path) {
  items_.clear();
  otherLines_.clear();
  const QFileInfo info(path);
  if (!info.exists()) return true;
  if (info.isDir()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  Parse(file.readAll());
  return true;
}

bool TBookmarks::Save(const QString& path) const {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray text = Format();
  if (file.write(text) != text.size()) {
    // On a short write the temporary file is discarded and the old file stays as it was.
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

void TBookmarks::Add(TBookmark bookmark) {
  bookmark.Name = CleanBookmarkName(bookmark.Name);
  items_.push_back(std::move(bookmark));
}

bool TBookmarks::Rename(std::size_t index, const QString& name) {
  if (index >= items_.size()) return false;
  items_[index].Name = CleanBookmarkName(name);
  return true;
}

bool TBookmarks::Remove(std::size_t index) {
  if (index >= items_.size()) return false;
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

}  // namespace versana
