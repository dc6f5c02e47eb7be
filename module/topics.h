// The topics file (topics.dat beside xref.dat): named topics, each with the
// verses it names, as a topical Bible lists them.
//
// The file is 1251 text with LF line ends: the first line "Versana topics
// 1", then one line per topic (its name, a TAB, its places separated by
// blanks), then "end N" with N the number of topic lines, so a file cut
// short is told from a complete one. A place is book.chapter.verse, or
// book.chapter.verse-lastVerse for verses of one chapter, with the book's
// number in the usual 66-book order ("43.3.16", "19.23.1-6").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "text_file.h"

namespace versana {

constexpr std::uint64_t kMaxTopicsFileSize = 32u << 20;  // Nave's takes about 2 MiB

struct TTopicPlace {
  int Book = 0;  // 1..66, the usual order
  int Chapter = 0;
  int Verse = 0;
  int ToVerse = 0;  // equal to Verse for a single verse
};

enum class TopicsStatus {
  Ok,
  Unreadable,  // missing or unreadable
  TooLarge,    // over kMaxTopicsFileSize; not read
  NotTopics,   // the first line is not the format's
  CutShort,    // no final "end N" line, or N is not the count of topic lines
  Malformed,   // a topic line without a name or with a place that does not read
};

class TopicIndex {
 public:
  // Reads the file; on anything but Ok the index is empty and `line` (when
  // given) is the number of the line at fault (1-based; 0 for the file).
  TopicsStatus Load(const std::string& path, const FileSystem& fs = DefaultFileSystem(),
                    std::size_t* line = nullptr);
  // The same for the file's bytes.
  TopicsStatus Parse(const std::string& bytes, std::size_t* line = nullptr);

  std::size_t Count() const { return names_.size(); }
  // The name as the source has it, 1251.
  const std::string& Name(std::size_t topic) const { return names_[topic]; }
  // The places of a topic in the file's order.
  std::vector<TTopicPlace> Places(std::size_t topic) const;

  // The topics whose name holds `word` (1251) regardless of case, in file
  // order; every topic for an empty word.
  std::vector<std::size_t> Filter(const std::string& word) const;

  // The topic named `name` regardless of case; -1 when none is. The first
  // of several alike.
  long Find(const std::string& name) const;

  // The topics that name the verse (a range counts for each of its
  // verses), in file order. The first call builds an index of every verse.
  std::vector<std::size_t> TopicsNaming(int book, int chapter, int verse) const;

 private:
  std::vector<std::string> names_;
  std::vector<std::string> folded_;  // names_ lower-cased, for the filter
  std::vector<TTopicPlace> places_;
  // Topic t's places are places_[first_[t] .. first_[t + 1]).
  std::vector<std::size_t> first_;
  // (verse code, topic), sorted; built by the first TopicsNaming.
  mutable std::vector<std::pair<std::int64_t, std::size_t>> byVerse_;
};

// The topic line of one topic, as the file holds it (without its line end).
// `name` must hold no TAB, CR or LF.
std::string TopicLine(const std::string& name, const std::vector<TTopicPlace>& places);

// The whole file for these topics.
std::string TopicsFileBytes(const std::vector<std::pair<std::string, std::vector<TTopicPlace>>>& topics);

}  // namespace versana
