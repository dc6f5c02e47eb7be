// The block-wise substring search against the obvious one, at every length
// and position around its block edges.
#include <gtest/gtest.h>

#include <random>

#include "byte_search.h"
#include "fixture.h"
#include "text1251.h"

namespace versana {
namespace {

// Reference result: when ignoring case it lowers only the text, so the pattern is compared exactly
// as given and a capital in it can never match. The offset is taken from the lowered copy but
// applied to the original text's data, so the pointer can be compared with FindIn's. An empty
// pattern gives null.
const char* Naive(const std::string& text, const std::string& pattern, bool ignoreCase) {
  if (pattern.empty()) return nullptr;
  const std::string searched = ignoreCase ? Lower1251(text) : text;
  const auto at = searched.find(pattern);
  return at == std::string::npos ? nullptr : text.data() + at;
}

TEST(BytePattern, AgreesWithAPlainSearchAtEveryLengthAndPlace) {
  // A fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 random(3);
  const std::string alphabet = test::W("абБвВ<>p ");
  for (const std::string& pattern :
       {test::W("а"), test::W("аб"), test::W("бва"), test::W("вааб"), std::string("<p>"),
        test::W("абвабвабвабвабвабв"), test::W("Аб")}) {
    for (bool ignoreCase : {false, true}) {
      const BytePattern compiled(pattern, ignoreCase);
      // Length 0 checks an empty range, and lengths shorter than a pattern must find nothing.
      for (int length = 0; length < 140; ++length) {
        for (int round = 0; round < 20; ++round) {
          std::string text;
          // The small alphabet mixes both cases of the same letters with markup characters, so
          // matches, near misses and case pairs come up often.
          for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
          const char* from = text.data();
          const char* to = from + text.size();
          ASSERT_EQ(compiled.FindIn(from, to), Naive(text, pattern, ignoreCase))
              << "pattern " << test::U(pattern) << (ignoreCase ? " ignoring case" : "")
              << " in '" << test::U(text) << "'";
        }
      }
    }
  }
}

TEST(BytePattern, EmptyPatternsAndRangesFindNothing) {
  const std::string text = "abc";
  EXPECT_EQ(BytePattern("").FindIn(text.data(), text.data() + 3), nullptr);
  EXPECT_EQ(BytePattern("a").FindIn(text.data(), text.data()), nullptr);
  EXPECT_EQ(BytePattern("abcd").FindIn(text.data(), text.data() + 3), nullptr);
  // A capital in a pattern that ignores case never matches.
  EXPECT_EQ(BytePattern("A", true).FindIn(text.data(), text.data() + 3), nullptr);
  const std::string mixed = "xA";
  // The lowercase pattern ignores case, so it matches the capital at index 1 and returns
  // mixed.data() + 1.
  EXPECT_EQ(BytePattern("a", true).FindIn(mixed.data(), mixed.data() + 2), mixed.data() + 1);
}

}  // namespace
}  // namespace versana
