/*
 * Printing helpers for commentaries and topics: a paragraph keeps every byte but the two hot-spot
 * markers, and a place is named with its OSIS book, chapter and verse, adding "-ToVerse" only when
 * the range spans more than one verse.
 */
#include "study_text.h"

namespace versana::cli {

std::string PlainParagraph(const std::string& paragraph) {
  std::string text;
  text.reserve(paragraph.size());
  for (const char c : paragraph) {
    if (c != kCommentHotBegin && c != kCommentHotEnd) text += c;
  }
  return text;
}

std::string TopicPlaceName(const TTopicPlace& place) {
  std::string text = OsisBookName(place.Book) + " " + std::to_string(place.Chapter) + ":" +
                     std::to_string(place.Verse);
  if (place.ToVerse != place.Verse) text += "-" + std::to_string(place.ToVerse);
  return text;
}

}  // namespace versana::cli
