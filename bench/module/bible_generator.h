// A whole-Bible-sized module for measuring: 66 books, 1189 chapters, about
// 31,000 verses and 4.3 MB of 1251 text, the same on every run.
#pragma once

#include <string>

namespace versana::bench {

// Words the generated text holds with known frequency (1251 bytes).
struct GeneratedWords {
  std::string common;      // in about one verse of five
  std::string rare;        // in a handful of verses
  std::string second;      // common, often after `common`'s verse partner
  std::string phraseFirst; // "сказал", often directly before `common`
  std::string whole;       // short word that is also part of longer words
};

const GeneratedWords& Words();

// Writes the module into `folder` (created when missing) and returns the
// path of its versana.ini. Throws std::runtime_error when it cannot write.
std::string WriteGeneratedModule(const std::string& folder);

// Book 19, chapter 119: the largest chapter, 176 verses.
constexpr int kLargestBook = 19;
constexpr int kLargestChapter = 119;

}  // namespace versana::bench
