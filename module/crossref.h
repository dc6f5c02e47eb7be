// Verse codes and the cross-reference table read from xref.dat.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "text_file.h"

namespace versana {

// A place as one number: book × 2^54 + chapter × 2^27 + verse. Books 0 to
// 511 (the module holds at most 300) and chapters and verses 0 to
// kMaxVersePart are held whole: a book file within kMaxBookFileSize cannot
// count more chapters. A part outside its range keeps its low bits.
using VerseCode = std::int64_t;
constexpr int kMaxVersePart = (1 << 27) - 1;
VerseCode MakeVerseCode(int book, int chapter, int verse);
// The three parts of a verse code.
void SplitVerseCode(VerseCode code, int& book, int& chapter, int& verse);

// One 6-byte record of xref.dat.
struct TCrossRef {
  std::uint8_t FromBook = 0;
  std::uint8_t FromChapter = 0;
  std::uint8_t FromVerse = 0;
  std::uint8_t ToBook = 0;
  std::uint8_t ToChapter = 0;
  std::uint8_t ToVerse = 0;
};

class CrossRefTable {
 public:
  // Reads `programFolder` + "xref.dat" (programFolder ends with its
  // separator). A missing or unreadable file calls `onError` with
  // "ERROR in file " and the path. Grows past 30,000 records; nothing is
  // dropped.
  void LoadCrossRefs(const std::string& programFolder,
                     const std::function<void(const std::string&)>& onError,
                     const FileSystem& fs = DefaultFileSystem());

  // LoadCrossRefs for a file of any name (the command-line tool's --xref).
  void LoadCrossRefFile(const std::string& path,
                        const std::function<void(const std::string&)>& onError,
                        const FileSystem& fs = DefaultFileSystem());

  // Records read; 0 until a load succeeded in reading any.
  int CrossRefCount() const { return count_; }

  // The records of one chapter, in table order: a linear scan from the
  // first record that stops right after the first record of `book` whose
  // chapter is greater than `chapter`.
  std::vector<TCrossRef> ChapterRecords(int book, int chapter) const;

  const std::vector<TCrossRef>& CrossRefs() const { return records_; }

 private:
  std::vector<TCrossRef> records_;
  int count_ = 0;
};

}  // namespace versana
