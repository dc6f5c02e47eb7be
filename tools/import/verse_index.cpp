/*
 * Works out, from the bytes of a compressed module's .bzv and .bzs files, which index entry width
 * they were written with. CheckVerseIndex first requires the block file to be whole 12-byte
 * records. It then tries width 12 and then 10. A width passes when the entry file holds exactly
 * `slots` entries and EntryProblem finds every non-empty entry inside an existing block's text.
 * The first width that passes is returned; otherwise the reasons both failed are joined into
 * Problem.
 */
#include "verse_index.h"

#include <cstdint>

namespace versana::import {
namespace {

constexpr std::size_t kBlockWidth = 12;

// Folds from the highest byte down, so bytes 0x34 0x12 read with width 2 give 0x1234. The caller
// must keep at + width within the string.
std::uint32_t Little(const std::string& bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

// Empty when every entry of width `width` lies within its block.
std::string EntryProblem(const std::string& bzv, const std::string& bzs, std::size_t width) {
  const std::size_t blocks = bzs.size() / kBlockWidth;
  // The first 8 bytes of an entry are block and offset, 4 bytes each; the size takes the rest of
  // the entry, 2 bytes in a 10-byte entry and 4 in a 12-byte one.
  const int sizeWidth = width == 10 ? 2 : 4;
  for (std::size_t at = 0; at + width <= bzv.size(); at += width) {
    const std::uint32_t size = Little(bzv, at + 8, sizeWidth);
    if (size == 0) continue;  // an empty slot; its block and offset mean nothing
    const std::uint32_t block = Little(bzv, at, 4);
    const std::uint32_t offset = Little(bzv, at + 4, 4);
    if (block >= blocks) {
      return "entry " + std::to_string(at / width) + " names block " + std::to_string(block) +
             " of " + std::to_string(blocks);
    }
    // The third field of a block record is its uncompressed text size.
    const std::uint64_t textSize = Little(bzs, block * kBlockWidth + 8, 4);
    // The sum is 64-bit, so a large offset plus a size cannot wrap past the check.
    if (std::uint64_t{offset} + size > textSize) {
      return "entry " + std::to_string(at / width) + " reaches past the end of block " +
             std::to_string(block);
    }
  }
  return {};
}

}  // namespace

VerseIndexCheck CheckVerseIndex(const std::string& bzv, const std::string& bzs, long slots) {
  VerseIndexCheck check;
  if (bzs.size() % kBlockWidth != 0) {
    check.Problem = "its block file (" + std::to_string(bzs.size()) +
                    " bytes) is no whole number of 12-byte blocks";
    return check;
  }
  std::string problems;
  // The entry file must be exactly slots times width bytes, so for a positive slot count at most
  // one width can pass.
  for (const std::size_t width : {std::size_t{12}, std::size_t{10}}) {
    const std::string what = std::to_string(width) + "-byte entries: ";
    if (slots <= 0 || bzv.size() != static_cast<std::size_t>(slots) * width) {
      problems += (problems.empty() ? "" : "; ") + what + std::to_string(bzv.size()) +
                  " bytes are not " + std::to_string(slots) + " entries";
      continue;
    }
    const std::string problem = EntryProblem(bzv, bzs, width);
    if (problem.empty()) {
      check.EntryWidth = static_cast<int>(width);
      return check;
    }
    problems += (problems.empty() ? "" : "; ") + what + problem;
  }
  check.Problem = "its index fits no known layout (" + problems + ")";
  return check;
}

}  // namespace versana::import
