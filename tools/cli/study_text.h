// How the command-line tool prints a commentary's comment and a topic's
// places.
#pragma once

#include <string>

#include "commentary.h"
#include "topics.h"

namespace versana::cli {

// A comment's paragraph without its hot-spot markers, the references in it
// left as plain text. In the commentary's code page.
std::string PlainParagraph(const std::string& paragraph);

// A topic's place with the OSIS book name: "Gen 1:2", "Ps 23:1-6".
std::string TopicPlaceName(const TTopicPlace& place);

}  // namespace versana::cli
