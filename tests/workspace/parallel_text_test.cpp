// The parallel view's texts and their alignment, without a window.
#include <gtest/gtest.h>

#include "parallel_text.h"

namespace versana {
namespace {

TEST(ParallelText, ShorterRowsArePaddedAndPositionsMapBack) {
  std::vector<int> first;
  std::vector<int> second;
  AlignmentPadding({1, 3, 2}, {2, 1}, first, second);
  EXPECT_EQ(first, (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(second, (std::vector<int>{0, 2, 2}));

  const std::string text = "ab\r\ncd\r\n(ref)";
  const std::vector<int> padding = {2, 0, 0};
  const std::string padded = PadLines(text, padding);
  EXPECT_EQ(padded, "ab\r\n\r\n\r\ncd\r\n(ref)");
  EXPECT_EQ(PadLines(text, {}), text);
  const struct {
    int padded, unpadded;
  } cases[] = {
      {0, 0}, {2, 2},  // in the first line and at its end
      {4, 2}, {6, 2},  // among the empty lines after it
      {8, 4}, {9, 5},  // in the second line
      {12, 8}, {17, 13}, {40, 13},  // the last line and past the end
  };
  for (const auto& c : cases)
    EXPECT_EQ(UnpaddedPosition(text, padding, c.padded), c.unpadded) << c.padded;
}

}  // namespace
}  // namespace versana
