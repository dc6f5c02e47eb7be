/*
 * Packs a book, chapter and verse into one 64-bit code and splits it again. Also loads a file of
 * six-byte cross-reference records into a table that is queried one chapter at a time.
 */
#include "crossref.h"

namespace versana {

namespace {

constexpr std::uint64_t kPartMask = kMaxVersePart;
constexpr std::uint64_t kBookMask = 511;

}  // namespace

// Book goes in bits 54 and up, under 9 bits of mask; chapter goes from bit 27 and verse from bit
// 0, each masked by kMaxVersePart. A negative value is cast to unsigned first, so it keeps only
// its masked low bits.
VerseCode MakeVerseCode(int book, int chapter, int verse) {
  const auto part = [](int value, std::uint64_t mask) {
    return static_cast<std::uint64_t>(static_cast<unsigned>(value)) & mask;
  };
  return static_cast<VerseCode>(part(book, kBookMask) << 54 | part(chapter, kPartMask) << 27 |
                                part(verse, kPartMask));
}

void SplitVerseCode(VerseCode code, int& book, int& chapter, int& verse) {
  const auto bits = static_cast<std::uint64_t>(code);
  book = static_cast<int>((bits >> 54) & kBookMask);
  chapter = static_cast<int>((bits >> 27) & kPartMask);
  verse = static_cast<int>(bits & kPartMask);
}

void CrossRefTable::LoadCrossRefs(const std::string& programFolder,
                                  const std::function<void(const std::string&)>& onError,
                                  const FileSystem& fs) {
  // The folder is joined to the name directly, so it must end with a separator.
  LoadCrossRefFile(programFolder + "xref.dat", onError, fs);
}

void CrossRefTable::LoadCrossRefFile(const std::string& path,
                                     const std::function<void(const std::string&)>& onError,
                                     const FileSystem& fs) {
  std::string bytes;
  const ReadStatus status = fs.ReadFile(path, bytes, kMaxCrossRefFileSize);
  // On failure records_ and count_ keep their previous contents. The size in the message is
  // kMaxCrossRefFileSize in whole MiB, rounded down.
  if (status != ReadStatus::Ok) {
    if (onError) {
      onError("ERROR in file " + path +
              (status == ReadStatus::TooLarge
                   ? " (larger than " + std::to_string(kMaxCrossRefFileSize >> 20) + " MiB)"
                   : std::string()));
    }
    return;
  }
  constexpr std::size_t kRecordSize = 6;
  // Trailing bytes short of a record are ignored: 20 bytes give 3 records.
  std::vector<TCrossRef> records(bytes.size() / kRecordSize);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto* r = reinterpret_cast<const unsigned char*>(bytes.data()) + i * kRecordSize;
    // The six bytes fill the record's six fields in declaration order.
    records[i] = TCrossRef{r[0], r[1], r[2], r[3], r[4], r[5]};
  }
  records_ = std::move(records);
  count_ = static_cast<int>(records_.size());
}

std::vector<TCrossRef> CrossRefTable::ChapterRecords(int book, int chapter) const {
  std::vector<TCrossRef> result;
  for (int i = 0; i < count_; ++i) {
    const TCrossRef& record = records_[static_cast<std::size_t>(i)];
    // Records of other books are skipped wherever they lie. Within the book, the first record of a
    // later chapter ends the scan, so that book's records must be ordered by chapter.
    if (record.FromBook != book) continue;
    if (record.FromChapter == chapter) {
      result.push_back(record);
    } else if (record.FromChapter > chapter) {
      break;
    }
  }
  return result;
}

}  // namespace versana
