// A topics file of arbitrary bytes: reading it, and the lookups of the
// topics list and the verse's context menu.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "topics.h"

using namespace versana;

// Every value is read before the rest: the word, then a book, chapter and verse each clamped to a
// small range, and whatever bytes remain become the topics file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  const std::string word = in.Field();
  const int book = in.Between(0, 67);
  const int chapter = in.Between(0, 30);
  const int verse = in.Between(0, 40);
  const std::string bytes = in.Rest();

  TopicIndex index;
  std::size_t line = 0;
  const TopicsStatus status = index.Parse(bytes, &line);
  // A file Parse refuses must leave the index empty: no count and nothing from an empty filter.
  if (status != TopicsStatus::Ok) {
    if (index.Count() != 0 || !index.Filter("").empty()) fuzz::Fail("a refused file left topics");
    return 0;
  }
  if (line != 0) fuzz::Fail("a line at fault in a good file");
  if (index.Filter("").size() != index.Count()) fuzz::Fail("an empty word must keep every topic");
  for (const std::size_t topic : index.Filter(word)) {
    if (topic >= index.Count()) fuzz::Fail("filter index");
    if (index.Find(index.Name(topic)) < 0) fuzz::Fail("a listed topic cannot be found by name");
  }
  // Each topic TopicsNaming returns must hold at least one place with the same book and chapter
  // whose Verse..ToVerse range contains the verse.
  for (const std::size_t topic : index.TopicsNaming(book, chapter, verse)) {
    bool names = false;
    for (const TTopicPlace& place : index.Places(topic)) {
      names = names || (place.Book == book && place.Chapter == chapter && place.Verse <= verse &&
                        verse <= place.ToVerse);
    }
    if (!names) fuzz::Fail("a topic that does not name the verse");
  }
  // What is read writes back to what reads the same.
  std::vector<std::pair<std::string, std::vector<TTopicPlace>>> topics;
  for (std::size_t t = 0; t < index.Count(); ++t) topics.emplace_back(index.Name(t), index.Places(t));
  TopicIndex again;
  // The round trip checks only that the written bytes parse again and keep the same number of
  // topics.
  if (again.Parse(TopicsFileBytes(topics)) != TopicsStatus::Ok || again.Count() != index.Count()) {
    fuzz::Fail("round trip");
  }
  return 0;
}
