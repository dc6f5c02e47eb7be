/*
 * Builds a commentary module's files: one text file for each of the 66 canon books and the
 * description. For each canon entry of the English table, the source book is found by OSIS name,
 * and a title and each chapter heading are written. Each comment is written under its chapter as a
 * verse line followed by its further paragraphs. All text passes EncodeCp1251, which records
 * problems in report. The per-book description lines are collected while the books are written and
 * appended after the module header.
 */
#include "commentary_writer.h"

#include "book_names.h"

namespace versana::import {
namespace {

constexpr const char* kLineEnd = "\n";

// Pads to two digits, giving file names such as "01_Gen.txt" and "66_Rev.txt".
std::string TwoDigits(std::size_t number) {
  std::string text = std::to_string(number);
  return text.size() < 2 ? "0" + text : text;
}

// Chapter 3 verse 5 to chapter 4 verse 2 gives "5-4:2"; verses 5 to 9 of one chapter give "5-9"; a
// single verse gives "5".
std::string VersesOf(const SourceComment& comment) {
  std::string text = std::to_string(comment.Verse);
  if (comment.ToChapter > comment.Chapter) {
    text += "-" + std::to_string(comment.ToChapter) + ":" + std::to_string(comment.ToVerse);
  } else if (comment.ToVerse > comment.Verse) {
    text += "-" + std::to_string(comment.ToVerse);
  }
  return text;
}

}  // namespace

ModuleFiles BuildCommentaryFiles(const SourceCommentary& commentary,
                                 const std::vector<int>& chapters, EncodeReport& report) {
  ModuleFiles files;
  std::string bookLines;
  const std::vector<BookNames>& names = AllBookNames(NameLanguage::English);
  constexpr std::size_t kCanon = 66;
  for (std::size_t b = 0; b < kCanon && b < names.size(); ++b) {
    const BookNames& book = names[b];
    const SourceCommentBook* source = nullptr;
    for (const SourceCommentBook& candidate : commentary.Books) {
      // There is no break, so when two source books share an OSIS name the last one is used.
      if (candidate.Osis == book.Osis) source = &candidate;
    }
    // The chapter count comes from the caller's list by book index, is replaced by the source's
    // when that is positive, and stays 0 when neither gives one, leaving only the title.
    int chapterCount = b < chapters.size() ? chapters[b] : 0;
    if (source != nullptr && source->Chapters > 0) chapterCount = source->Chapters;
    const std::string fullName = EncodeCp1251(book.FullName, report);
    const std::string fileName = TwoDigits(b + 1) + "_" + book.Osis + ".txt";

    std::string text = "<h2>" + fullName + "</h2>" + kLineEnd;
    std::size_t next = 0;
    for (int c = 1; c <= chapterCount; ++c) {
      text += std::string(kChapterSign) + fullName + " " + std::to_string(c) + "</h4>" + kLineEnd;
      if (source == nullptr) continue;
      // next only moves forward, so comments must come in chapter order; one whose chapter is
      // below the current chapter is passed over, and one beyond chapterCount is never reached.
      for (; next < source->Comments.size() && source->Comments[next].Chapter <= c; ++next) {
        const SourceComment& comment = source->Comments[next];
        // A comment with no paragraphs writes nothing and is not counted in VerseCount.
        if (comment.Chapter != c || comment.Paragraphs.empty()) continue;
        text += std::string(kVerseSign) + VersesOf(comment) + " " +
                EncodeCp1251(comment.Paragraphs.front(), report) + kLineEnd;
        for (std::size_t p = 1; p < comment.Paragraphs.size(); ++p) {
          text += EncodeCp1251(comment.Paragraphs[p], report) + kLineEnd;
        }
        ++files.VerseCount;
      }
    }
    files.Books.emplace_back(fileName, std::move(text));

    bookLines += kLineEnd;
    bookLines += "PathName=" + fileName + kLineEnd;
    bookLines += "FullName=" + EncodeCp1251(DescriptionValue(book.FullName), report) + kLineEnd;
    // The abbreviations are always English, whatever the commentary's language.
    bookLines += "ShortName=" +
                 EncodeCp1251(DescriptionValue(ShortNameList(book.Osis, book.FullName)), report) +
                 kLineEnd;
    bookLines += "ChapterQty=" + std::to_string(chapterCount) + kLineEnd;
  }

  std::string& ini = files.Description;
  ini += "// Versana commentary, made by versana-import from the SWORD module " +
         DescriptionValue(commentary.Name) + kLineEnd;
  ini += kLineEnd;
  ini += "BibleName=" + EncodeCp1251(DescriptionValue(commentary.Description), report) + kLineEnd;
  ini += "BibleShortName=" + EncodeCp1251(DescriptionValue(commentary.Abbreviation), report) +
         kLineEnd;
  ini += std::string("ModuleKind=Commentary") + kLineEnd;
  ini += std::string("Bible=N") + kLineEnd;
  ini += std::string("OldTestament=Y") + kLineEnd;
  ini += std::string("NewTestament=Y") + kLineEnd;
  ini += std::string("Apocrypha=N") + kLineEnd;
  // BuildAlphabet is called after every book text is in files.
  ini += "Alphabet=" + BuildAlphabet(commentary.Language, files) + kLineEnd;
  ini += std::string("ChapterSign=") + kChapterSign + kLineEnd;
  ini += std::string("VerseSign=") + kVerseSign + kLineEnd;
  // BookQty is the number of book files written, at most 66.
  ini += "BookQty=" + std::to_string(files.Books.size()) + kLineEnd;
  ini += bookLines;
  return files;
}

}  // namespace versana::import
