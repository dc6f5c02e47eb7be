/*
 * Reads one chapter of a commentary. The chapter's line range is found in a book already split
 * into lines. From each verse line the leading verse range is parsed, the lines after it are
 * gathered as paragraphs, and the comments are sorted by verse. The wrappers pick the commentary's
 * book through MatchingBook, read its file and set a status. TKeptCommentaryBook holds one book's
 * text, keyed by description file and book number, so that chapter steps reuse it. Helpers find
 * the comment for a verse, test coverage, format ranges and parse OSIS references.
 */
#include "commentary.h"

#include <algorithm>
#include <array>

#include "parallel_chapter.h"

namespace versana {
namespace {

// Entry i is the name of book i + 1 in the usual order.
constexpr std::array<const char*, 66> kOsisBooks = {
    "Gen",  "Exod", "Lev",    "Num",   "Deut",  "Josh", "Judg", "Ruth", "1Sam", "2Sam", "1Kgs",
    "2Kgs", "1Chr", "2Chr",   "Ezra",  "Neh",   "Esth", "Job",  "Ps",   "Prov", "Eccl", "Song",
    "Isa",  "Jer",  "Lam",    "Ezek",  "Dan",   "Hos",  "Joel", "Amos", "Obad", "Jonah", "Mic",
    "Nah",  "Hab",  "Zeph",   "Hag",   "Zech",  "Mal",  "Matt", "Mark", "Luke", "John", "Acts",
    "Rom",  "1Cor", "2Cor",   "Gal",   "Eph",   "Phil", "Col",  "1Thess", "2Thess", "1Tim",
    "2Tim", "Titus", "Phlm",  "Heb",   "Jas",   "1Pet", "2Pet", "1John", "2John", "3John",
    "Jude", "Rev"};

// Chapters and verses beyond this are no reference a reader could mean; the
// bound keeps the arithmetic below from overflowing on hostile input.
constexpr int kMaxNumber = 99999;

// Reads decimal digits at `text[i]` on; false when there are none or too many.
bool ReadNumber(const std::string& text, std::size_t& i, int& value) {
  // "16-18" yields 16 and stops at '-'. The bound is checked at each digit, so the value never
  // exceeds 999999 + 9.
  const std::size_t start = i;
  value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    value = value * 10 + (text[i] - '0');
    if (value > kMaxNumber) return false;
    ++i;
  }
  return i > start;
}

// The verses at the start of a comment line: "16", "16-18" or "16-4:2",
// followed by a blank or the line's end. `i` is left after them.
bool ReadCommentVerses(const std::string& text, std::size_t& i, int chapter, TComment& comment) {
  // In chapter 3, "16-4:2" gives ToChapter 4 and ToVerse 2, but in chapter 4 or later it is
  // rejected. "16-12" is rejected because 12 < 16.
  if (!ReadNumber(text, i, comment.Verse) || comment.Verse < 1) return false;
  comment.ToChapter = chapter;
  comment.ToVerse = comment.Verse;
  if (i < text.size() && text[i] == '-') {
    ++i;
    int number = 0;
    if (!ReadNumber(text, i, number)) return false;
    if (i < text.size() && text[i] == ':') {
      ++i;
      comment.ToChapter = number;
      if (!ReadNumber(text, i, number) || comment.ToChapter <= chapter) return false;
    } else if (number < comment.Verse) {
      return false;
    }
    comment.ToVerse = number;
  }
  // A number running into other text, such as "16a", is rejected.
  return i == text.size() || text[i] == ' ';
}

}  // namespace

bool ChapterComments(const TBookText& book, const std::string& verseSign, int chapter,
                     std::vector<TComment>& comments) {
  comments.clear();
  if (chapter < 1 || static_cast<std::size_t>(chapter) > book.ChapterLines.size()) return false;
  const std::size_t first = book.ChapterLines[static_cast<std::size_t>(chapter) - 1] + 1;
  const std::size_t end = static_cast<std::size_t>(chapter) < book.ChapterLines.size()
                              ? book.ChapterLines[static_cast<std::size_t>(chapter)]
                              : book.Lines.size();
  // VerseLines must be ascending; the iterator then moves forward with the loop instead of
  // searching at every line.
  auto verseLine = std::lower_bound(book.VerseLines.begin(), book.VerseLines.end(), first);
  bool inComment = false;  // the lines since the last comment line belong to it
  for (std::size_t line = first; line < end; ++line) {
    const std::string& text = book.Lines[line];
    if (verseLine != book.VerseLines.end() && *verseLine == line) {
      ++verseLine;
      // What precedes the sign is markup.
      inComment = false;
      const std::size_t sign = verseSign.empty() ? std::string::npos : text.find(verseSign);
      // With an empty or absent sign, the verses are read from the start of the line.
      std::size_t i = sign == std::string::npos ? 0 : sign + verseSign.size();
      TComment comment;
      // The paragraphs of a skipped line are dropped too, because inComment stays false.
      if (!ReadCommentVerses(text, i, chapter, comment)) continue;
      // `i` stands on the blank or at the end. substr(i + 1) skips the blank, so a line with
      // nothing after its verses still gives one empty paragraph.
      comment.Paragraphs.push_back(i < text.size() ? text.substr(i + 1) : std::string());
      comments.push_back(std::move(comment));
      inComment = true;
    } else if (inComment && !text.empty()) {
      // back() is valid here, since inComment becomes true only after a push. Empty lines are not
      // kept.
      comments.back().Paragraphs.push_back(text);
    }
  }
  // The importer writes them in order; a hand-made file need not be.
  std::stable_sort(comments.begin(), comments.end(),
                   [](const TComment& a, const TComment& b) { return a.Verse < b.Verse; });
  return true;
}

namespace {

// The comments of `chapter` of `book`, whose text (when `read`) is `text`.
TCommentaryChapter ChapterOfBook(const TBible& commentary, int book, int chapter, bool read,
                                 const TBookText& text) {
  TCommentaryChapter result;
  result.Book = book;
  result.Chapter = chapter;
  if (!read) {
    // An unread book reports BookTooLarge when the commentary says so, and BookUnreadable in every
    // other case.
    result.Status = commentary.BookTooLarge(book) ? CommentaryStatus::BookTooLarge
                                                  : CommentaryStatus::BookUnreadable;
    return result;
  }
  result.Status = ChapterComments(text, commentary.VerseSign, chapter, result.Comments)
                      ? CommentaryStatus::Read
                      : CommentaryStatus::NoChapter;
  return result;
}

bool HasBook(const TBible& commentary, int book) {
  // Only a loaded module has books, numbered 1 to BookQty.
  return commentary.IsLoaded && book >= 1 && book <= commentary.BookQty;
}

// Status stays at its default, NoBook, and Book at 0.
TCommentaryChapter NoBook(int chapter) {
  TCommentaryChapter result;
  result.Chapter = chapter;
  return result;
}

}  // namespace

TCommentaryChapter ReadCommentaryChapter(const TBible& commentary, int book, int chapter) {
  if (!HasBook(commentary, book)) {
    TCommentaryChapter result = NoBook(chapter);
    // The requested number is kept even when it is out of range.
    result.Book = book;
    return result;
  }
  TBookText text;
  const bool read = commentary.ReadBookText(book, text);
  return ChapterOfBook(commentary, book, chapter, read, text);
}

TCommentaryChapter ReadCommentaryFor(const TBible& text, int textBook, int chapter,
                                     const TBible& commentary) {
  const int book = MatchingBook(text, textBook, commentary);
  // MatchingBook gives 0 when no commentary book pairs with the text's.
  if (book == 0) return NoBook(chapter);
  return ReadCommentaryChapter(commentary, book, chapter);
}

TCommentaryChapter TKeptCommentaryBook::Read(const TBible& text, int textBook, int chapter,
                                             const TBible& commentary) {
  const int book = MatchingBook(text, textBook, commentary);
  if (book == 0) return NoBook(chapter);
  // An empty file_ means nothing is kept, so the first call always reads.
  if (book != book_ || commentary.ModuleFile != file_ || file_.empty()) {
    Clear();
    // For a book out of range this returns a NoBook status without touching the kept state.
    if (!HasBook(commentary, book)) return ReadCommentaryChapter(commentary, book, chapter);
    // A book not read is not kept: the next step tries its file again.
    if (!commentary.ReadBookText(book, text_))
      return ChapterOfBook(commentary, book, chapter, false, text_);
    // The key is set only after a successful read, so a failed read leaves nothing kept.
    file_ = commentary.ModuleFile;
    book_ = book;
  }
  return ChapterOfBook(commentary, book, chapter, true, text_);
}

void TKeptCommentaryBook::Clear() {
  file_.clear();
  book_ = 0;
  // The memory goes with the book.
  text_ = TBookText();
}

int NearestComment(const std::vector<TComment>& comments, int verse) {
  // Takes the first comment beginning after `verse`, then steps one back. With verses {1, 5, 9}:
  // verse 7 gives index 1, and verse 0 gives -1. `comments` must be ascending.
  const auto after = std::upper_bound(comments.begin(), comments.end(), verse,
                                      [](int v, const TComment& c) { return v < c.Verse; });
  return static_cast<int>(after - comments.begin()) - 1;
}

bool CommentCovers(const TComment& comment, int chapter, int verse) {
  if (verse < comment.Verse) return false;
  // A comment running into a later chapter covers every verse of this chapter from its first on.
  // For example, {16, 4, 2} in chapter 3 covers verse 30.
  return comment.ToChapter > chapter || verse <= comment.ToVerse;
}

// The inverse of ReadCommentVerses: {16, 4, 2} in chapter 3 gives "16-4:2", and {16, 3, 16} gives
// "16".
std::string CommentVerses(const TComment& comment, int chapter) {
  std::string text = std::to_string(comment.Verse);
  if (comment.ToChapter != chapter) {
    text += "-" + std::to_string(comment.ToChapter) + ":" + std::to_string(comment.ToVerse);
  } else if (comment.ToVerse != comment.Verse) {
    text += "-" + std::to_string(comment.ToVerse);
  }
  return text;
}

std::string OsisBookName(int canonBook) {
  if (canonBook < 1 || canonBook > static_cast<int>(kOsisBooks.size())) return {};
  return kOsisBooks[static_cast<std::size_t>(canonBook) - 1];
}

bool ParseCommentReference(const std::string& text, int& canonBook, ParsedReference& out) {
  // The name is everything before the first blank and must equal an OSIS name exactly, case
  // included.
  const std::size_t blank = text.find(' ');
  if (blank == std::string::npos) return false;
  const std::string name = text.substr(0, blank);
  const auto found = std::find_if(kOsisBooks.begin(), kOsisBooks.end(),
                                  [&name](const char* osis) { return name == osis; });
  if (found == kOsisBooks.end()) return false;
  std::size_t i = blank + 1;
  ParsedReference ref;
  ref.BookName = name;
  if (!ReadNumber(text, i, ref.Chapter) || ref.Chapter < 1) return false;
  // "Gen 1" reads as chapter 1, verses 1 to kWholeChapter; "Jer 4:23-27" reads as 23 to 27.
  ref.FromVerse = 1;
  ref.ToVerse = kWholeChapter;
  if (i < text.size() && text[i] == ':') {
    ++i;
    if (!ReadNumber(text, i, ref.FromVerse) || ref.FromVerse < 1) return false;
    ref.ToVerse = ref.FromVerse;
    if (i < text.size() && text[i] == '-') {
      ++i;
      if (!ReadNumber(text, i, ref.ToVerse) || ref.ToVerse < ref.FromVerse) return false;
    }
  }
  // Trailing text after the numbers rejects the reference. `canonBook` and `out` are written only
  // on success.
  if (i != text.size()) return false;
  canonBook = static_cast<int>(found - kOsisBooks.begin()) + 1;
  out = ref;
  return true;
}

}  // namespace versana
