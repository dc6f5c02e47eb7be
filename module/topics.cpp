/*
 * Reads and writes the topics file and answers lookups on it. Parse walks the bytes line by line,
 * checks the header, and appends each topic's name to names_ and its places to places_, with
 * first_ marking where each topic's places start. Only after the closing "end N" line checks out
 * does it add the final first_ entry and the lower-cased names. The folded names serve Filter and
 * Find, and TopicsNaming builds the per-verse index on its first call. TopicLine and
 * TopicsFileBytes write the same format, so Parse reads their output back.
 */
#include "topics.h"

#include <algorithm>
#include <string_view>

#include "crossref.h"
#include "text1251.h"

namespace versana {
namespace {

constexpr const char* kHeader = "Versana topics 1";
constexpr const char* kEnd = "end ";
// A range longer than any chapter is no range a source means; the bound
// keeps the verse index of a hostile file small.
constexpr int kMaxRange = 200;
// Checking against this after each digit keeps the int from overflowing: the largest value reached
// is 99999 * 10 + 9.
constexpr int kMaxNumber = 99999;

// Advances `p` past the digits it reads, so the caller goes on at the next byte; false when there
// is no digit at all or the number passes kMaxNumber.
bool ReadNumber(const char*& p, const char* end, int& value) {
  const char* start = p;
  value = 0;
  while (p < end && *p >= '0' && *p <= '9') {
    value = value * 10 + (*p - '0');
    if (value > kMaxNumber) return false;
    ++p;
  }
  return p > start;
}

// One place, "b.c.v" or "b.c.v-w", from `p` up to `end`.
bool ReadPlace(const char* p, const char* end, TTopicPlace& place) {
  // Each "." is consumed by the *p++ in the test, so `p` is left at the next number; "19.23.1-6"
  // gives Book 19, Chapter 23, Verse 1 and then ToVerse 6.
  if (!ReadNumber(p, end, place.Book) || p == end || *p++ != '.') return false;
  if (!ReadNumber(p, end, place.Chapter) || p == end || *p++ != '.') return false;
  if (!ReadNumber(p, end, place.Verse)) return false;
  place.ToVerse = place.Verse;
  if (p < end && *p == '-') {
    ++p;
    if (!ReadNumber(p, end, place.ToVerse)) return false;
  }
  // The place must fill exactly its blank-delimited word, so "1.2.3x" fails; 6 - 1 = 5 is within
  // kMaxRange.
  return p == end && place.Book >= 1 && place.Book <= 66 && place.Chapter >= 1 &&
         place.Verse >= 1 && place.ToVerse >= place.Verse &&
         place.ToVerse - place.Verse <= kMaxRange;
}

}  // namespace

TopicsStatus TopicIndex::Load(const std::string& path, const FileSystem& fs, std::size_t* line) {
  *this = TopicIndex();
  if (line != nullptr) *line = 0;
  std::string bytes;
  switch (fs.ReadFile(path, bytes, kMaxTopicsFileSize)) {
    case ReadStatus::Ok:
      return Parse(bytes, line);
    case ReadStatus::TooLarge:
      return TopicsStatus::TooLarge;
    case ReadStatus::Unreadable:
      break;
  }
  return TopicsStatus::Unreadable;
}

TopicsStatus TopicIndex::Parse(const std::string& bytes, std::size_t* line) {
  *this = TopicIndex();
  std::size_t lineNumber = 0;
  const auto fail = [&](TopicsStatus status) {
    *this = TopicIndex();
    if (line != nullptr) *line = lineNumber;
    return status;
  };
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  bool ended = false;
  while (p < end) {
    const char* lineEnd = FindLineBreak(p, end);
    const std::string_view text(p, static_cast<std::size_t>(lineEnd - p));
    ++lineNumber;
    // A CR is taken together with an LF that follows it, so CR LF, a lone CR and a lone LF each
    // end exactly one line.
    p = lineEnd < end && *lineEnd == '\r' ? lineEnd + 1 : lineEnd;
    if (p < end && *p == '\n') ++p;
    if (lineNumber == 1) {
      if (text != kHeader) return fail(TopicsStatus::NotTopics);
      continue;
    }
    // Any line after "end N" fails, even an empty one, because `ended` is checked before the
    // line's content.
    if (ended) return fail(TopicsStatus::Malformed);  // text after the end line
    if (text.rfind(kEnd, 0) == 0) {
      const std::string count(text.substr(4));
      // Compared as text, so "end 03" or "end 3 " fails as a count; `names_` holds only the topic
      // lines before this one.
      if (count != std::to_string(names_.size())) return fail(TopicsStatus::CutShort);
      ended = true;
      continue;
    }
    const std::size_t tab = text.find('\t');
    // An empty line, a line without a TAB or a line starting with TAB is malformed; a name
    // followed by a TAB and no places is a topic with none.
    if (tab == 0 || tab == std::string_view::npos) return fail(TopicsStatus::Malformed);
    first_.push_back(places_.size());
    names_.emplace_back(text.substr(0, tab));
    const char* q = text.data() + tab + 1;
    const char* const qEnd = text.data() + text.size();
    while (q < qEnd) {
      const char* blank = std::find(q, qEnd, ' ');
      // Runs of blanks give empty words, which are skipped rather than read as places.
      if (blank > q) {
        TTopicPlace place;
        if (!ReadPlace(q, blank, place)) return fail(TopicsStatus::Malformed);
        places_.push_back(place);
      }
      q = blank < qEnd ? blank + 1 : qEnd;
    }
  }
  // Only empty bytes give lineNumber 0; a header with no end line falls to CutShort below, with
  // `line` set to the last line's number.
  if (lineNumber == 0) return fail(TopicsStatus::NotTopics);
  if (!ended) return fail(TopicsStatus::CutShort);
  // The closing entry makes first_[t + 1] valid for the last topic, so first_ holds Count() + 1
  // entries.
  first_.push_back(places_.size());
  folded_.reserve(names_.size());
  for (const std::string& name : names_) folded_.push_back(Lower1251(name));
  if (line != nullptr) *line = 0;
  return TopicsStatus::Ok;
}

std::vector<TTopicPlace> TopicIndex::Places(std::size_t topic) const {
  // An out-of-range topic gives an empty list instead of reading past first_.
  if (topic >= names_.size()) return {};
  return std::vector<TTopicPlace>(places_.begin() + static_cast<std::ptrdiff_t>(first_[topic]),
                                  places_.begin() + static_cast<std::ptrdiff_t>(first_[topic + 1]));
}

std::vector<std::size_t> TopicIndex::Filter(const std::string& word) const {
  const std::string wanted = Lower1251(word);
  std::vector<std::size_t> found;
  for (std::size_t t = 0; t < folded_.size(); ++t) {
    if (folded_[t].find(wanted) != std::string::npos) found.push_back(t);
  }
  return found;
}

long TopicIndex::Find(const std::string& name) const {
  const std::string wanted = Lower1251(name);
  for (std::size_t t = 0; t < folded_.size(); ++t) {
    if (folded_[t] == wanted) return static_cast<long>(t);
  }
  return -1;
}

std::vector<std::size_t> TopicIndex::TopicsNaming(int book, int chapter, int verse) const {
  // The cache is built once; with no places it stays empty, so every later call finds nothing and
  // does not rebuild it.
  if (byVerse_.empty() && !places_.empty()) {
    for (std::size_t t = 0; t < names_.size(); ++t) {
      for (std::size_t i = first_[t]; i < first_[t + 1]; ++i) {
        const TTopicPlace& place = places_[i];
        // A range counts for each of its verses, so "19.23.1-6" adds six entries, at most
        // kMaxRange + 1 per place.
        for (int v = place.Verse; v <= place.ToVerse; ++v) {
          byVerse_.emplace_back(MakeVerseCode(place.Book, place.Chapter, v), t);
        }
      }
    }
    std::sort(byVerse_.begin(), byVerse_.end());
    // Sorting by (code, topic) puts a verse's topics in ascending index, which is file order, and
    // unique drops a topic that names one verse twice.
    byVerse_.erase(std::unique(byVerse_.begin(), byVerse_.end()), byVerse_.end());
  }
  const std::int64_t code = MakeVerseCode(book, chapter, verse);
  // Pairing the code with topic 0 finds the first entry for that verse, since no topic index is
  // below 0.
  auto at = std::lower_bound(byVerse_.begin(), byVerse_.end(), std::make_pair(code, std::size_t{0}));
  std::vector<std::size_t> topics;
  for (; at != byVerse_.end() && at->first == code; ++at) topics.push_back(at->second);
  return topics;
}

std::string TopicLine(const std::string& name, const std::vector<TTopicPlace>& places) {
  std::string line = name + "\t";
  for (std::size_t i = 0; i < places.size(); ++i) {
    const TTopicPlace& place = places[i];
    if (i > 0) line += ' ';
    line += std::to_string(place.Book) + "." + std::to_string(place.Chapter) + "." +
            std::to_string(place.Verse);
    if (place.ToVerse != place.Verse) line += "-" + std::to_string(place.ToVerse);
  }
  return line;
}

std::string TopicsFileBytes(
    const std::vector<std::pair<std::string, std::vector<TTopicPlace>>>& topics) {
  std::string bytes = std::string(kHeader) + "\n";
  for (const auto& [name, places] : topics) bytes += TopicLine(name, places) + "\n";
  // The count is the number of topics written, which is what Parse compares against the topic
  // lines it read.
  bytes += kEnd + std::to_string(topics.size()) + "\n";
  return bytes;
}

}  // namespace versana
