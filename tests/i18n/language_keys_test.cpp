/*
 * Checks that scanning takes the trimmed left side of every line holding "=", in file order and
 * across all sections. Also checks that ReadLanguageKeys reports an unreadable file and leaves the
 * list as it was.
 */
#include "language_keys.h"

#include <gtest/gtest.h>

namespace versana {
namespace {

TEST(ScanLanguageKeysTest, TakesEveryKeyLineInFileOrder) {
  const std::vector<std::string> lines = {
      "[Translations]",
      "MainForm.Caption=Title",
      "",
      "   ",
      "; a comment",
      "  MainForm.FileMenu.Caption  =  File ",
      " ;not a comment=1",
      " [not a section]=2",
      "line without equals",
      "=value only",
      "[Messages]",
      "ReachedEndOfModule=End",
  };
  // A leading blank makes ";" or "[" part of a key rather than a comment or a section.
  const std::vector<std::string> expected = {
      "MainForm.Caption", "MainForm.FileMenu.Caption", ";not a comment", "[not a section]", "", "",
      "ReachedEndOfModule",
  };
  EXPECT_EQ(ScanLanguageKeys(lines), expected);
}

TEST(ReadLanguageKeysTest, ReportsAnUnreadableFileAndKeepsTheList) {
  MemoryFileSystem fs;
  fs.Add("/p/english.lng", "[Messages]\r\nA=1\r\nB=2\r\n");
  std::vector<std::string> keys = {"old"};
  EXPECT_FALSE(ReadLanguageKeys(fs, "/p/missing.lng", keys));
  EXPECT_EQ(keys, std::vector<std::string>{"old"});
  // CRLF line ends give "A" and "B" with no carriage return, and the old list is replaced, not
  // appended to.
  ASSERT_TRUE(ReadLanguageKeys(fs, "/p/english.lng", keys));
  EXPECT_EQ(keys, (std::vector<std::string>{"A", "B"}));
}

}  // namespace
}  // namespace versana
