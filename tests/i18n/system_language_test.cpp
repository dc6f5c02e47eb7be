// The language of a first start, from the locale variables.
#include "system_language.h"

#include <gtest/gtest.h>

namespace versana {
namespace {

TEST(LanguageFileForLocale, TableOfLocaleValues) {
  struct Case {
    const char* lcAll;  // nullptr: unset
    const char* lcMessages;
    const char* lang;
    const char* expected;
  } const cases[] = {
      // The three languages that start in Russian, in the usual spellings.
      {nullptr, nullptr, "ru_RU.UTF-8", "russian.lng"},
      {nullptr, nullptr, "ru_RU.CP1251", "russian.lng"},
      {nullptr, nullptr, "ru", "russian.lng"},
      {nullptr, nullptr, "uk_UA.UTF-8", "russian.lng"},
      {nullptr, nullptr, "be_BY.UTF-8", "russian.lng"},
      {nullptr, nullptr, "be_BY@latin", "russian.lng"},
      {nullptr, nullptr, "RU_RU.UTF-8", "russian.lng"},
      // Everything else starts in English.
      {nullptr, nullptr, "en_US.UTF-8", "english.lng"},
      {nullptr, nullptr, "de_DE.UTF-8", "english.lng"},
      {nullptr, nullptr, "C.UTF-8", "english.lng"},
      {nullptr, nullptr, "C", "english.lng"},
      {nullptr, nullptr, "POSIX", "english.lng"},
      {nullptr, nullptr, "rus", "english.lng"},     // not a language code of ours
      {nullptr, nullptr, "br_FR", "english.lng"},   // Breton, not Belarusian
      {nullptr, nullptr, "ukr", "english.lng"},
      {nullptr, nullptr, nullptr, "english.lng"},
      {"", "", "", "english.lng"},
      // LC_ALL before LC_MESSAGES before LANG; an empty one is passed over.
      {"en_US.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", "english.lng"},
      {"ru_RU.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "russian.lng"},
      {nullptr, "uk_UA.UTF-8", "en_US.UTF-8", "russian.lng"},
      {nullptr, "en_GB.UTF-8", "ru_RU.UTF-8", "english.lng"},
      {"", "", "be_BY.UTF-8", "russian.lng"},
      {"", "C", "ru_RU.UTF-8", "english.lng"},
      {"", "ru_UA.UTF-8", "C.UTF-8", "russian.lng"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageFileForLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
        << "LC_ALL=" << (c.lcAll ? c.lcAll : "(unset)")
        << " LC_MESSAGES=" << (c.lcMessages ? c.lcMessages : "(unset)")
        << " LANG=" << (c.lang ? c.lang : "(unset)");
  }
}

}  // namespace
}  // namespace versana
