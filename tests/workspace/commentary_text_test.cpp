// The commentary pane's text: the comments of a chapter as lines, and where
// each comment is.
#include "commentary_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "string_procs.h"

namespace versana {
namespace {

// Builds a comment that starts at `verse` of the chapter later passed to MakeCommentaryText and
// reaches toChapter:toVerse; the tests below show that reach in its heading, e.g. Comment(16, 3,
// 18) under chapter 3 heads as "3:16-18".
TComment Comment(int verse, int toChapter, int toVerse, std::vector<std::string> paragraphs) {
  TComment comment;
  comment.Verse = verse;
  comment.ToChapter = toChapter;
  comment.ToVerse = toVerse;
  comment.Paragraphs = std::move(paragraphs);
  return comment;
}

TEST(CommentaryTextTest, EachCommentUnderItsVersesAndItsLinesKnown) {
  const struct {
    const char* what;
    std::vector<TComment> comments;
    std::vector<std::string> lines;
    std::vector<int> first;
    std::vector<int> last;
  } cases[] = {
      {"none", {}, {""}, {}, {}},
      {"one of one paragraph", {Comment(16, 3, 16, {"For God"})}, {"3:16", "For God"}, {0}, {1}},
      {"paragraphs and ranges",
       {Comment(1, 3, 2, {"a", "b"}), Comment(16, 3, 18, {"c"}), Comment(36, 4, 2, {"d"})},
       {"3:1-2", "a", "b", "", "3:16-18", "c", "", "3:36-4:2", "d"},
       {0, 4, 7},
       {2, 5, 8}},
  };
  for (const auto& c : cases) {
    // Chapter 3 is the chapter every comment's Verse belongs to, so it opens each heading.
    const TCommentaryText shown = MakeCommentaryText(c.comments, 3);
    EXPECT_EQ(CrLfLines(shown.Text), c.lines) << c.what;
    EXPECT_EQ(shown.FirstLines, c.first) << c.what;
    EXPECT_EQ(shown.LastLines, c.last) << c.what;
  }
}

// A paragraph of megabytes is given to the memo in lines it can lay out a
// screen at a time, broken at blanks but never inside a reference, every
// byte kept.
TEST(CommentaryTextTest, ALongParagraphIsBrokenIntoLinesOutsideReferences) {
  const std::string word = "abcdefg ";
  const std::string reference = std::string(1, kCommentHotBegin) + "Jer 4:23-27" + kCommentHotEnd;
  const struct {
    const char* what;
    std::string paragraph;
  } cases[] = {
      {"words", [&] {
         std::string text;
         while (text.size() < 3 * kLongestCommentLine) text += word;
         return text;
       }()},
      {"references across every break", [&] {
         std::string text;
         while (text.size() < 3 * kLongestCommentLine) text += reference + " ";
         return text;
       }()},
      {"no blank at all", std::string(2 * kLongestCommentLine + 5, 'x')},
      {"megabytes", [&] {
         std::string text;
         while (text.size() < (3u << 20)) text += word + reference + " ";
         return text;
       }()},
  };
  for (const auto& c : cases) {
    const TCommentaryText shown = MakeCommentaryText({Comment(1, 1, 1, {c.paragraph})}, 1);
    const std::vector<std::string> lines = CrLfLines(shown.Text);
    ASSERT_GT(lines.size(), 2u) << c.what;
    // The comment's last line is the text's last line, so no blank line follows the final comment.
    EXPECT_EQ(shown.LastLines, std::vector<int>{static_cast<int>(lines.size()) - 1}) << c.what;
    std::string joined;
    // A break at a blank drops that blank, so rejoining puts one back; a paragraph with no blank
    // is cut mid-run and its pieces are joined as they are.
    const bool blanks = c.paragraph.find(' ') != std::string::npos;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      EXPECT_LE(line.size(), kLongestCommentLine) << c.what << " line " << i;
      const std::size_t begin = line.find(kCommentHotBegin);
      const std::size_t end = line.rfind(kCommentHotEnd);
      // A line holding a reference must hold it whole at both ends. The reference is 11 characters
      // plus two markers, 13 bytes, so the first end marker sits 12 bytes after the first begin
      // marker, and the last begin marker 12 bytes before the last end marker.
      if (begin != std::string::npos) {
        EXPECT_EQ(line.find(kCommentHotEnd), line.find(kCommentHotBegin) + reference.size() - 1)
            << c.what << " line " << i;
        EXPECT_EQ(line.rfind(kCommentHotBegin), end - reference.size() + 1) << c.what << " line " << i;
      }
      if (i > 1 && blanks) joined += ' ';
      joined += line;
    }
    // Trailing blanks of the paragraph may be dropped, but only while `joined` is still shorter,
    // so every other byte must come back.
    std::string expected = c.paragraph;
    while (!expected.empty() && expected.back() == ' ' && joined.size() < expected.size())
      expected.pop_back();
    EXPECT_EQ(joined, expected) << c.what;
  }
}

}  // namespace
}  // namespace versana
