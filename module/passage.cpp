// Cutting passages out of book files and naming them with reference lines.
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "bible.h"
#include "byte_search.h"
#include "string_procs.h"

namespace versana {

// Clears all three lists first, so a false return leaves `out` empty; any read status other than
// Ok, including a file over kMaxBookFileSize, counts as failure.
bool TBible::ReadBookText(int book, TBookText& out) const {
  out.Lines.clear();
  out.ChapterLines.clear();
  out.VerseLines.clear();
  if (!IsLoaded || book < 1 || book > BookQty || book > kMaxBooks) return false;
  const std::string path = BookPath(book);
  std::string bytes;
  if (fs_->ReadFile(path, bytes, kMaxBookFileSize) != ReadStatus::Ok) return false;
  SplitBookText(bytes, out);
  return true;
}

void TBible::SplitBookText(const std::string& bytes, TBookText& out) const {
  out.Lines = SplitLines(bytes);
  out.ChapterLines.clear();
  out.VerseLines.clear();
  const BytePattern chapterSign(ChapterSign);
  const BytePattern verseSign(VerseSign);
  for (std::size_t i = 0; i < out.Lines.size(); ++i) {
    const char* line = out.Lines[i].data();
    const char* end = line + out.Lines[i].size();
    // A line that holds the chapter sign is a chapter line even if it also holds the verse sign.
    // Both index lists come out ascending, and CutPassage's binary searches depend on that.
    if (chapterSign.FindIn(line, end)) {
      out.ChapterLines.push_back(i);
    } else if (verseSign.FindIn(line, end)) {
      out.VerseLines.push_back(i);
    }
  }
}

PassageStatus TBible::CutPassage(const TBookText& book, bool showVerseNumbers, int chapter,
                                 int fromVerse, int& toVerse, std::string& text,
                                 int& versesRead) const {
  text.clear();
  versesRead = 0;
  // A backward range such as 7 to 3 becomes 7 to 7, a single verse.
  if (toVerse < fromVerse) toVerse = fromVerse;
  const auto& lines = book.Lines;

  // The line after the one that brought the chapter count to `chapter`.
  // Chapter 0 is the heading: the count is 0 on the first line unless that
  // line is itself a chapter line.
  std::size_t line;
  if (chapter >= 1 && static_cast<std::size_t>(chapter) <= book.ChapterLines.size()) {
    line = book.ChapterLines[chapter - 1] + 1;
  } else if (chapter == 0 && !lines.empty() &&
             (book.ChapterLines.empty() || book.ChapterLines.front() != 0)) {
    line = 1;
  } else {
    return PassageStatus::NoChapter;
  }
  if (line >= lines.size()) return PassageStatus::NoChapter;

  // The chapter ends at the next chapter line: the first one after `line`.
  const auto next = std::upper_bound(book.ChapterLines.begin(), book.ChapterLines.end(), line - 1);
  const std::size_t chapterEnd = next == book.ChapterLines.end() ? lines.size() : *next;

  // The first verse: the fromVerse-th verse line of the chapter.
  if (fromVerse < 1) return PassageStatus::NoFirstVerse;
  const auto firstVerse = std::lower_bound(book.VerseLines.begin(), book.VerseLines.end(), line);
  if (static_cast<std::size_t>(book.VerseLines.end() - firstVerse) <
      static_cast<std::size_t>(fromVerse)) {
    return PassageStatus::NoFirstVerse;
  }
  line = firstVerse[fromVerse - 1];
  if (line >= chapterEnd) return PassageStatus::NoFirstVerse;

  const int skips = std::min(ParagraphSkips, kMaxParagraphSkips);
  // Counted in 64 bits so that a toVerse near INT_MAX cannot overflow.
  std::int64_t wanted = static_cast<std::int64_t>(toVerse) - fromVerse + 1;
  // The loop walks every line up to the chapter end, not only verse lines. Any non-empty stripped
  // line therefore counts as one verse, while empty ones are skipped without counting.
  for (; line < chapterEnd && wanted > 0; ++line) {
    const std::string stripped = StripMarkup(lines[line]);
    if (stripped.empty()) continue;
    // A break goes between pieces only, but the paragraph skips below follow every piece, the last
    // one included.
    if (versesRead > 0) text += "\r\n";
    const auto blank = stripped.find(' ');
    if (showVerseNumbers || blank == std::string::npos) {
      text += stripped;
    } else {
      text.append(stripped, blank + 1, std::string::npos);
    }
    for (int i = 0; i < skips; ++i) text += "\r\n";
    ++versesRead;
    --wanted;
  }
  return PassageStatus::Read;
}

// With fromVerse 3, versesRead 1 gives "<name>5:3", 2 gives "5:3,4", and 4 gives "5:3-6". The end
// verse is summed in 64 bits.
std::string TBible::ReferenceLine(int book, int chapter, int fromVerse, int versesRead) const {
  std::string reference = book >= 1 && book <= kMaxBooks ? FirstShortName[book] : std::string();
  reference += std::to_string(chapter) + ":" + std::to_string(fromVerse);
  if (versesRead == 2) {
    reference += "," + std::to_string(fromVerse + 1);
  } else if (versesRead >= 3) {
    reference += "-" + std::to_string(static_cast<std::int64_t>(fromVerse) + versesRead - 1);
  }
  return reference;
}

std::string TBible::FailureText(int book, int chapter, int fromVerse, int toVerse) const {
  const std::string name = book >= 1 && book <= kMaxBooks ? FirstShortName[book] : std::string();
  if (toVerse == kWholeChapter) return name + " " + std::to_string(chapter) + " ???";
  return name + std::to_string(chapter) + ":" + std::to_string(fromVerse) + "-" +
         std::to_string(toVerse) + " ???";
}

void TBible::GetPassage(bool showVerseNumbers, int book, int chapter, int fromVerse, int toVerse,
                        std::string& reference, std::string& text) {
  text.clear();
  // For an unloaded module or a missing book file the text is "---", and `reference` and the
  // current position are left as they were.
  if (!IsLoaded || book < 1 || book > BookQty || book > kMaxBooks ||
      !fs_->FileExists(BookPath(book))) {
    text = "---";
    return;
  }
  TBookText bookText;
  PassageStatus status = PassageStatus::NoChapter;
  int versesRead = 0;
  // If the book cannot be read, status stays NoChapter, so the failure text is shown.
  if (ReadBookText(book, bookText)) {
    status = CutPassage(bookText, showVerseNumbers, chapter, fromVerse, toVerse, text, versesRead);
  }
  // NoFirstVerse returns with `text` empty, since CutPassage cleared it.
  if (status == PassageStatus::NoFirstVerse) return;
  if (status == PassageStatus::NoChapter) {
    text = FailureText(book, chapter, fromVerse, toVerse);
    return;
  }
  reference = ReferenceLine(book, chapter, fromVerse, versesRead);
  // The current position changes only after a successful read. CurToVerse takes toVerse as
  // CutPassage may have raised it.
  CurBook = book;
  CurChapter = chapter;
  CurFromVerse = fromVerse;
  CurToVerse = toVerse;
}

}  // namespace versana
