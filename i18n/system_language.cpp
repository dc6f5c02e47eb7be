#include "system_language.h"

#include <cstdlib>

namespace versana {
namespace {

// The language part of a locale name: what comes before its territory,
// code set or modifier ("be" of "be_BY@latin"), in lower case.
std::string LanguageOf(const std::string& locale) {
  std::string language = locale.substr(0, locale.find_first_of("_.@"));
  for (char& c : language) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return language;
}

}  // namespace

std::string LanguageFileForLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  std::string locale;
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  const std::string language = LanguageOf(locale);
  return language == "ru" || language == "uk" || language == "be" ? "russian.lng" : "english.lng";
}

std::string SystemLanguageFile() {
  return LanguageFileForLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                               std::getenv("LANG"));
}

}  // namespace versana
