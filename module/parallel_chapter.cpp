#include "parallel_chapter.h"

#include <algorithm>
#include <cstddef>

#include "string_procs.h"

namespace versana {
namespace {

constexpr int kOldTestamentBooks = 39;
constexpr int kNewTestamentBooks = 27;
// Within the New Testament: Acts is the 5th book; the usual order goes on
// with Romans (16 chapters), the Russian one with James (5).
constexpr int kActs = 5;
constexpr int kRomansChapters = 16;
constexpr int kJamesChapters = 5;
constexpr int kRevelationChapters = 22;

// Where a module's New Testament begins (0: it has none) and its order;
// Known false for a layout that cannot be placed in the canon.
struct BookLayout {
  bool Known = false;
  int NewTestamentStart = 0;
  bool RussianOrder = false;
};

BookLayout LayoutOf(const TBible& bible) {
  BookLayout layout;
  if (bible.BookQty == kOldTestamentBooks) {
    layout.Known = true;
    return layout;
  }
  constexpr int kCanon = kOldTestamentBooks + kNewTestamentBooks;
  // Further books (the deuterocanon) only after Revelation.
  if (bible.BookQty == kCanon ||
      (bible.BookQty > kCanon && bible.BookQty <= kMaxBooks &&
       bible.ChapterQty[kCanon] == kRevelationChapters)) {
    layout.NewTestamentStart = kOldTestamentBooks + 1;
  } else if (bible.BookQty == kNewTestamentBooks) {
    layout.NewTestamentStart = 1;
  } else {
    return layout;
  }
  const int afterActs = bible.ChapterQty[static_cast<std::size_t>(layout.NewTestamentStart + kActs)];
  layout.RussianOrder = afterActs == kJamesChapters;
  layout.Known = afterActs == kJamesChapters || afterActs == kRomansChapters;
  return layout;
}

// Position 1..27 in the usual New Testament order of position `p` in the
// Russian one: Romans to Hebrews (6..19 usually) come after the seven
// General Epistles (20..26 usually).
int UsualNewTestamentPlace(int p) {
  if (p <= kActs || p == kNewTestamentBooks) return p;
  if (p <= kActs + 7) return p + 14;
  return p - 7;
}

// The book's number in the 66-book canon; 0 when the layout is unknown.
int CanonNumber(const BookLayout& layout, int book) {
  if (!layout.Known) return 0;
  if (layout.NewTestamentStart == 0 || book < layout.NewTestamentStart) return book;
  const int p = book - layout.NewTestamentStart + 1;
  // Books after the canon keep their own numbers: they pair with the same
  // places of a module laid out alike.
  if (p > kNewTestamentBooks) return book;
  return kOldTestamentBooks + (layout.RussianOrder ? UsualNewTestamentPlace(p) : p);
}

// Leading decimal digits of `text`, or -1 when it does not begin with one.
int LeadingNumber(const std::string& text) {
  int value = 0;
  std::size_t i = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && i < 6; ++i)
    value = value * 10 + (text[i] - '0');
  return i == 0 ? -1 : value;
}

}  // namespace

int MatchingBook(const TBible& bible, int book, const TBible& other) {
  if (book < 1 || book > bible.BookQty || other.BookQty < 1) return 0;
  const BookLayout from = LayoutOf(bible);
  const BookLayout to = LayoutOf(other);
  if (!from.Known || !to.Known) return book <= other.BookQty ? book : 0;
  const int canon = CanonNumber(from, book);
  for (int b = 1; b <= other.BookQty; ++b) {
    if (CanonNumber(to, b) == canon) return b;
  }
  return 0;
}

int CanonicalBook(const TBible& bible, int book) {
  if (book < 1 || book > bible.BookQty) return 0;
  const int canon = CanonNumber(LayoutOf(bible), book);
  return canon <= kOldTestamentBooks + kNewTestamentBooks ? canon : 0;
}

int BookAtCanonPlace(const TBible& bible, int canon) {
  if (canon < 1 || canon > kOldTestamentBooks + kNewTestamentBooks) return 0;
  const BookLayout layout = LayoutOf(bible);
  if (!layout.Known) return 0;
  for (int b = 1; b <= bible.BookQty; ++b) {
    if (CanonNumber(layout, b) == canon) return b;
  }
  return 0;
}

int CanonBook(const TBible& bible, int book) {
  if (book < 1 || book > bible.BookQty) return 0;
  const BookLayout layout = LayoutOf(bible);
  return layout.Known ? CanonNumber(layout, book) : book;
}

bool NumberedVerses(const TBookText& book, int chapter, std::vector<TNumberedVerse>& verses) {
  verses.clear();
  if (chapter < 1 || static_cast<std::size_t>(chapter) > book.ChapterLines.size()) return false;
  const std::size_t first = book.ChapterLines[static_cast<std::size_t>(chapter) - 1] + 1;
  if (first >= book.Lines.size()) return false;
  const std::size_t end = static_cast<std::size_t>(chapter) < book.ChapterLines.size()
                              ? book.ChapterLines[static_cast<std::size_t>(chapter)]
                              : book.Lines.size();
  auto line = std::lower_bound(book.VerseLines.begin(), book.VerseLines.end(), first);
  int previous = 0;
  std::string stripped;
  for (; line != book.VerseLines.end() && *line < end; ++line) {
    const std::string& raw = book.Lines[*line];
    StripMarkup(raw.data(), raw.size(), stripped);
    if (stripped.empty()) continue;
    const int written = LeadingNumber(stripped);
    TNumberedVerse verse;
    verse.Verse = written > previous ? written : previous + 1;
    previous = verse.Verse;
    verse.Text = stripped;
    verses.push_back(std::move(verse));
  }
  return true;
}

std::string ShownVerse(const TBible& bible, const std::string& verse) {
  const auto blank = verse.find(' ');
  if (bible.ShowVerseNumbers || blank == std::string::npos) return verse;
  return verse.substr(blank + 1);
}

TParallelChapter PairChapters(const TBookText& firstBook, const TBookText* secondBook,
                              int chapter) {
  TParallelChapter result;
  result.Chapter = chapter;
  std::vector<TNumberedVerse> a;
  std::vector<TNumberedVerse> b;
  if (!NumberedVerses(firstBook, chapter, a)) return result;
  if (secondBook == nullptr) {
    result.Status = ParallelStatus::NoSecondBook;
  } else if (!NumberedVerses(*secondBook, chapter, b)) {
    result.Status = ParallelStatus::NoSecondChapter;
  } else {
    result.Status = ParallelStatus::Read;
  }
  result.Rows.reserve(std::max(a.size(), b.size()));
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() || j < b.size()) {
    TParallelRow row;
    const bool takeA = i < a.size() && (j >= b.size() || a[i].Verse <= b[j].Verse);
    const bool takeB = j < b.size() && (i >= a.size() || b[j].Verse <= a[i].Verse);
    if (takeA) {
      row.Verse = a[i].Verse;
      row.InFirst = true;
      row.First = std::move(a[i++].Text);
    }
    if (takeB) {
      row.Verse = b[j].Verse;
      row.InSecond = true;
      row.Second = std::move(b[j++].Text);
    }
    result.Rows.push_back(std::move(row));
  }
  return result;
}

TParallelChapter ReadParallelChapter(const TBible& first, const TBible& second, int book,
                                     int chapter) {
  TBookText firstBook;
  if (!first.ReadBookText(book, firstBook)) {
    TParallelChapter none;
    none.Chapter = chapter;
    return none;
  }
  const int secondNumber = MatchingBook(first, book, second);
  // A book file that cannot be read leaves secondBook without chapters:
  // the chapter is then missing.
  TBookText secondBook;
  if (secondNumber > 0) second.ReadBookText(secondNumber, secondBook);
  TParallelChapter result =
      PairChapters(firstBook, secondNumber > 0 ? &secondBook : nullptr, chapter);
  result.SecondBook = secondNumber;
  return result;
}

}  // namespace versana
