#include "crossref.h"

namespace versana {

int MakeVerseCode(int book, int chapter, int verse) {
  const auto part = [](int value) { return static_cast<unsigned>(value) & 0xFFu; };
  return static_cast<int>(part(book) << 16 | part(chapter) << 8 | part(verse));
}

void SplitVerseCode(int code, int& book, int& chapter, int& verse) {
  const auto bits = static_cast<unsigned>(code);
  book = static_cast<int>((bits >> 16) & 0xFFu);
  chapter = static_cast<int>((bits >> 8) & 0xFFu);
  verse = static_cast<int>(bits & 0xFFu);
}

void CrossRefTable::LoadCrossRefs(const std::string& programFolder,
                                  const std::function<void(const std::string&)>& onError,
                                  const FileSystem& fs) {
  LoadCrossRefFile(programFolder + "xref.dat", onError, fs);
}

void CrossRefTable::LoadCrossRefFile(const std::string& path,
                                     const std::function<void(const std::string&)>& onError,
                                     const FileSystem& fs) {
  std::string bytes;
  if (!fs.ReadAll(path, bytes)) {
    if (onError) onError("ERROR in file " + path);
    return;
  }
  constexpr std::size_t kRecordSize = 6;
  std::vector<TCrossRef> records(bytes.size() / kRecordSize);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto* r = reinterpret_cast<const unsigned char*>(bytes.data()) + i * kRecordSize;
    records[i] = TCrossRef{r[0], r[1], r[2], r[3], r[4], r[5]};
  }
  records_ = std::move(records);
  count_ = static_cast<int>(records_.size());
}

std::vector<TCrossRef> CrossRefTable::ChapterRecords(int book, int chapter) const {
  std::vector<TCrossRef> result;
  for (int i = 0; i < count_; ++i) {
    const TCrossRef& record = records_[static_cast<std::size_t>(i)];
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
