#include "found_verses.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "crossref.h"
#include "string_procs.h"

namespace versana::cli {
namespace {

// End of the line starting at `p`, as the core splits book files: the first
// CR or LF, or `end`. A NUL byte ends the text, so it ends a line too; the
// lines looked at all lie before it, so the book need not be searched for
// one first. Lines are short: 16 bytes are tried at a time rather than
// calling memchr for each byte sought.
const char* LineEnd(const char* p, const char* end) {
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i nul = _mm_setzero_si128();
  for (; end - p >= 16; p += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr));
    const unsigned mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(breaks, _mm_cmpeq_epi8(bytes, nul))));
    if (mask != 0) return p + __builtin_ctz(mask);
  }
#endif
  for (; p < end; ++p) {
    if (*p == '\n' || *p == '\r' || *p == '\0') return p;
  }
  return end;
}

// Start of the line after the one ending at `lineEnd` (CR LF counts once).
const char* NextLine(const char* lineEnd, const char* end) {
  if (lineEnd >= end) return end;
  if (*lineEnd == '\r' && lineEnd + 1 < end && lineEnd[1] == '\n') return lineEnd + 2;
  return lineEnd + 1;
}

// A sign holding a line break can never lie inside a line: it never matches.
std::string LineSign(const std::string& sign) {
  return sign.find_first_of("\r\n") == std::string::npos ? sign : std::string();
}

}  // namespace

FoundVersePrinter::FoundVersePrinter(TBible& bible, Utf8Writer& out)
    : bible_(bible),
      out_(out),
      verseSign_(LineSign(bible.VerseSign)),
      verseSignText_(LineSign(bible.VerseSign)) {}

int FoundVersePrinter::VerseOrdinal(Place& place, const char* begin, const char* end,
                                    const TFoundLine& found) const {
  const char* chapterStart = begin + found.ChapterStart;
  if (place.chapterStart != chapterStart) place = {chapterStart, chapterStart, 0};
  // No chapter line lies between the chapter's start and the found line, so
  // every line holding the verse sign is a verse line. Most begin with it.
  const char* line = begin + found.Start;
  const std::size_t signSize = verseSignText_.size();
  for (const char* p = place.at; p < line;) {
    const char* lineEnd = LineEnd(p, end);
    const bool startsWithSign = signSize > 0 && static_cast<std::size_t>(lineEnd - p) >= signSize &&
                                std::memcmp(p, verseSignText_.data(), signSize) == 0;
    if (startsWithSign || verseSign_.FindIn(p, lineEnd)) ++place.versesBefore;
    p = NextLine(lineEnd, end);
  }
  place.at = NextLine(LineEnd(line, end), end);
  return ++place.versesBefore;
}

std::string FoundVersePrinter::CutAgain(int book, const char* text, std::size_t size,
                                        VerseCode code) {
  int b, chapter, verse;
  SplitVerseCode(code, b, chapter, verse);
  std::string passage;
  if (bookTextOf_ != book) {
    bible_.SplitBookText(std::string(text, size), bookText_);
    bookTextOf_ = book;
  }
  int to = verse;
  int read = 0;
  switch (bible_.CutPassage(bookText_, true, chapter, verse, to, passage, read)) {
    case PassageStatus::Read:
      return passage;
    case PassageStatus::NoChapter:
      return bible_.FailureText(b, chapter, verse, to);
    case PassageStatus::NoFirstVerse:
      break;
  }
  return std::string();
}

void FoundVersePrinter::PrintBook(int book, const char* text, std::size_t size,
                                  const std::vector<VerseCode>& found,
                                  const std::vector<TFoundLine>& lines) {
  if (found.empty()) return;
  const char* begin = text;
  const char* end = text + size;
  bookTextOf_ = 0;
  Place place{nullptr, nullptr, 0};
  for (std::size_t i = 0; i < found.size(); ++i) {
    int b, chapter, verse;
    SplitVerseCode(found[i], b, chapter, verse);
    out_.Text(bible_.FirstShortName[b]);
    out_.Number(chapter);
    out_.Char(':');
    out_.Number(verse);
    out_.Char('\t');
    // The verse GetPassage cuts is the found line itself when the line is
    // the verse-th verse line of the chapter-th chapter, as in any regular
    // module; anything else is cut again by the book's own rules.
    bool printed = false;
    if (i < lines.size() && lines[i].Start < size) {
      const int ordinal = VerseOrdinal(place, begin, end, lines[i]);
      if (b == book && chapter >= 1 && lines[i].Chapter == chapter && ordinal == verse) {
        const char* line = begin + lines[i].Start;
        StripMarkup(line, static_cast<std::size_t>(LineEnd(line, end) - line), stripped_);
        if (!stripped_.empty()) {
          out_.Text(stripped_);
          printed = true;
        }
      }
    }
    if (!printed) {
      std::string passage = CutAgain(book, text, size, found[i]);
      // Paragraph breaks would split the one line a verse gets.
      while (!passage.empty() && (passage.back() == '\n' || passage.back() == '\r')) {
        passage.pop_back();
      }
      out_.Text(passage);
    }
    out_.Char('\n');
  }
}

}  // namespace versana::cli
