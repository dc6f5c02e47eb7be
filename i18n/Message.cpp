/*
 * Message forwards each key to the language component set last, which reads its Messages section;
 * with none set, every key answers itself.
 */
#include "Message.h"

#include "Lang.h"

namespace versana {
namespace {

const TLanguage* g_message_language = nullptr;

}  // namespace

void SetMessageLanguage(const TLanguage* language) { g_message_language = language; }

std::string Message(const std::string& key) {
  return g_message_language ? g_message_language->GetMessage(key) : key;
}

}  // namespace versana
