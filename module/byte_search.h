// Substring search tuned for the short words and signs of a verse search.
// memmem spends most of its time setting up for every call; a search calls
// it once per line for several patterns, so a cheap start matters more.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace versana {

class BytePattern {
 public:
  // `ignoreCase`: a byte of the text matches a byte of the pattern when its
  // lower-case form by `lower` (1251 when null) equals it (the pattern is
  // expected in lower case; a capital in it then never matches). `lower`
  // must outlive the pattern. An empty pattern never matches.
  explicit BytePattern(const std::string& pattern, bool ignoreCase = false,
                       const std::array<unsigned char, 256>* lower = nullptr);

  // The first occurrence in [from, to), or nullptr.
  const char* FindIn(const char* from, const char* to) const;

  bool Empty() const { return pattern_.empty(); }

 private:
  bool MatchesAt(const char* at) const;
  const char* FindScalar(const char* from, const char* to) const;

  std::string pattern_;
  bool ignoreCase_;
  const std::array<unsigned char, 256>* lower_;
  // The text bytes that match the first and the last pattern byte: one, two
  // or (for a capital under ignoreCase) none.
  std::vector<unsigned char> first_;
  std::vector<unsigned char> last_;
};

}  // namespace versana
