// Preparing search words and searching books.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "bible.h"
#include "crossref.h"
#include "fixture.h"
#include "string_procs.h"

namespace versana {
namespace {

using test::CrLf;
using test::U;
using test::W;

std::string Describe(const std::vector<TSearchRecord>& words) {
  std::string out;
  for (const auto& w : words) out += (w.Wanted ? "+" : "-") + U(w.Word) + " ";
  return out;
}

// Records keep the order of the pairs, so a test controls which words fall within the `count` that
// VerseMatches and SearchBook use.
std::vector<TSearchRecord> Words(const std::vector<std::pair<std::string, bool>>& utf8) {
  std::vector<TSearchRecord> words;
  for (const auto& [word, wanted] : utf8) words.push_back({W(word), wanted});
  return words;
}

class Search : public ::testing::Test {
 protected:
  // The description and the book file must be in the memory file system before Open reads them;
  // the assertion stops a test that would otherwise search an unloaded bible.
  void SetUp() override {
    fs.Add("/m/versana.ini", test::GenesisDescription());
    fs.Add("/m/01.txt", test::BookText({3}));
    bible.Open("/m/versana.ini");
    ASSERT_TRUE(bible.IsLoaded);
  }
  // Searches book 1 for prepared words and returns "c:v" of each find.
  std::vector<std::string> Find(const std::string& term, const std::string& exclude = "",
                                bool phrase = false, bool whole = false, bool caseSensitive = false) {
    // A term that is refused fails the check, but the search still runs with whatever words were
    // left.
    std::vector<TSearchRecord> words;
    EXPECT_EQ(PrepareSearchWords(bible, W(term), W(exclude), caseSensitive, words),
              SearchTermStatus::Ok)
        << term;
    // SearchBook returns 0 and finds nothing unless Searching is set, so each search turns it on
    // first.
    bible.Searching = true;
    std::vector<VerseCode> found;
    const int count = bible.SearchBook(1, words, static_cast<int>(words.size()), phrase, whole,
                                       caseSensitive, found);
    // `found` starts empty here, so the returned count must equal the number of codes appended.
    EXPECT_EQ(count, static_cast<int>(found.size())) << term;
    std::vector<std::string> places;
    for (VerseCode code : found) {
      int b, c, v;
      // The book part is dropped; only "chapter:verse" is compared.
      SplitVerseCode(code, b, c, v);
      places.push_back(std::to_string(c) + ":" + std::to_string(v));
    }
    return places;
  }
  MemoryFileSystem fs;
  TBible bible{fs};
};

TEST_F(Search, PreparingWordsFoldsLowersSplitsAndOrders) {
  const struct {
    const char* term;
    const char* exclude;
    bool caseSensitive;
    const char* words;
  } cases[] = {
      {"Бог", "", false, "+бог -??? "},
      {"  Свет,  и ТЬМА! ", "ночь день", false, "+свет +и +тьма -ночь -день "},
      {"Бог", "", true, "+Бог -??? "},
      {"бог", "Ночь...", true, "+бог -Ночь "},
      {"Bog 123 бог", "", false, "+бог -??? "},  // Latin and digits are no letters here
  };
  for (const auto& c : cases) {
    std::vector<TSearchRecord> words;
    EXPECT_EQ(PrepareSearchWords(bible, W(c.term), W(c.exclude), c.caseSensitive, words),
              SearchTermStatus::Ok)
        << c.term;
    EXPECT_EQ(Describe(words), c.words) << c.term;
  }
}

TEST_F(Search, RefusedTerms) {
  std::string many;
  for (int i = 0; i < 100; ++i) many += W("слово ");
  const struct {
    std::string term, exclude;
    SearchTermStatus status;
  } cases[] = {
      {"", "", SearchTermStatus::EmptyTerm},
      {"?!,.- 123", "", SearchTermStatus::EmptyTerm},
      {many, "", SearchTermStatus::TooManyWords},  // 100 and the "???" exclusion
      {many.substr(0, many.size() - W("слово ").size()), "", SearchTermStatus::Ok},
      {W("а"), many, SearchTermStatus::TooManyWords},
  };
  for (const auto& c : cases) {
    // The vector starts with a stale record, so a refused term is seen to empty it rather than
    // keep old content.
    std::vector<TSearchRecord> words{{"old", true}};
    EXPECT_EQ(PrepareSearchWords(bible, c.term, c.exclude, false, words), c.status) << U(c.term);
    if (c.status != SearchTermStatus::Ok) {
      EXPECT_TRUE(words.empty()) << U(c.term);
    }
  }
  // After the alphabet is cleared and the table rebuilt, no byte is a letter, so even a Cyrillic
  // word leaves no words and is refused as empty.
  bible.Alphabet.clear();
  bible.BuildLetterTable();
  std::vector<TSearchRecord> words;
  EXPECT_EQ(PrepareSearchWords(bible, W("бог"), "", false, words), SearchTermStatus::EmptyTerm);
}

TEST_F(Search, AlphabetWithoutCapitalsLosesTypedCapitals) {
  // Only lower-case letters are letters here. So a typed capital is not lowered: it is dropped as
  // a separator, and "Бог" leaves "ог".
  bible.Alphabet = W("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
  bible.BuildLetterTable();
  std::vector<TSearchRecord> words;
  ASSERT_EQ(PrepareSearchWords(bible, W("Бог"), "", false, words), SearchTermStatus::Ok);
  EXPECT_EQ(U(words[0].Word), "ог");
}

// VerseMatches compares the line as given and does not lower it. Without `whole`, a part of a word
// matches ("бог" in "богатство"). With `whole`, the match must be bounded by non-letters or by the
// line's ends. A phrase needs its words in order. Any excluded word that is found fails the line.
// An empty list matches every line.
TEST_F(Search, VerseMatchesPartAndWholeWordsAndPhrases) {
  const struct {
    const char* line;
    std::vector<std::pair<std::string, bool>> words;
    bool phrase, whole, matches;
  } cases[] = {
      {"<p>1 богатство его", {{"бог", true}}, false, false, true},
      {"<p>1 богатство его", {{"бог", true}}, false, true, false},
      {"<p>1 и бог сказал", {{"бог", true}}, false, true, true},
      {"<p>1 Бог, сказал", {{"Бог", true}}, false, true, true},
      {"<p>1 бог", {{"бог", true}}, false, true, true},  // at the end of the line
      {"бог", {{"бог", true}}, false, true, true},       // the whole line
      {"<p>1 свет и тьма, тьма и свет", {{"свет", true}, {"тьма", true}}, true, false, true},
      {"<p>1 тьма и свет, свет и тьма", {{"свет", true}, {"тьма", true}}, true, false, false},
      {"<p>1 свет свет", {{"свет", true}, {"свет", true}}, true, false, true},
      {"<p>1 свет и тьма", {{"свет", true}, {"ночь", false}}, false, false, true},
      {"<p>1 свет и ночь", {{"свет", true}, {"ночь", false}}, false, false, false},
      {"<p>1 свет ??? ночь", {{"свет", true}, {"???", false}}, false, false, false},
      {"<p>1 свет ??? ночь", {{"свет", true}, {"???", false}}, false, true, true},
      {"<p>1 свет", {{"", true}}, false, false, false},  // an empty pattern never occurs
      {"<p>1 свет", {{"", false}}, false, true, true},
      {"<p>1 свет", {}, false, false, true},
  };
  for (const auto& c : cases) {
    const auto words = Words(c.words);
    EXPECT_EQ(bible.VerseMatches(W(c.line), words, static_cast<int>(words.size()), c.phrase,
                                 c.whole),
              c.matches)
        << c.line << " / " << Describe(words) << (c.phrase ? " phrase" : "")
        << (c.whole ? " whole" : "");
  }
  // Only the first `count` words are used.
  const auto words = Words({{"свет", true}, {"ночь", true}});
  // "ночь" lies past count 1, so its absence does not stop the match.
  EXPECT_TRUE(bible.VerseMatches(W("<p>1 свет"), words, 1, false, false));
}

TEST_F(Search, QuestionMarksInTheAlphabetMakeTheExclusionAWord) {
  bible.Alphabet += "?";
  bible.BuildLetterTable();
  const auto words = Words({{"свет", true}, {"???", false}});
  EXPECT_FALSE(bible.VerseMatches(W("<p>1 свет ??? ночь"), words, 2, false, true));
}

TEST_F(Search, FindsVersesWithTheirChapterAndNumber) {
  // The first verse comes before any chapter line and counts as chapter 0. Chapters are counted by
  // heading lines, not by the number written in them. "<h4><p>3 …" holds both signs and counts as
  // a chapter line, so the "<p>1 Бог," after it is 2:1.
  fs.Add("/m/01.txt",
         CrLf({"<p>1 Вводный бог", "<h4>Глава 1", "<p>1 Бог сотворил", "<p>2 богатство",
               "<h4><p>3 бог в строке главы", "<p>1 Бог,", "<p>2 небо"}));
  const struct {
    const char* term;
    bool whole, caseSensitive;
    std::vector<std::string> places;
  } cases[] = {
      {"бог", false, false, {"0:1", "1:1", "1:2", "2:1"}},
      {"бог", true, false, {"0:1", "1:1", "2:1"}},
      {"Бог", false, true, {"1:1", "2:1"}},
      {"бог", false, true, {"0:1", "1:2"}},
      {"небо", false, false, {"2:2"}},
      {"главы", false, false, {}},  // a chapter line is never tested
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Find(c.term, "", false, c.whole, c.caseSensitive), c.places)
        << c.term << (c.whole ? " whole" : "") << (c.caseSensitive ? " case" : "");
  }
}

// SearchBookText finds what SearchBook finds in the same bytes and tells
// where each found line and its chapter begin, with the chapter count not
// wrapped; a NUL byte ends the text.
TEST_F(Search, SearchBookTextReportsWhereTheFoundLinesLie) {
  std::string text;
  std::vector<TFoundLine> expected;
  const auto add = [&text](const std::string& utf8) { text += W(utf8); };
  // Each expected entry holds the line's start offset, the offset just after its chapter heading
  // (0 before any heading) and the chapter number.
  expected.push_back({text.size(), 0, 0});
  add("<p>1 бог\r\n<h4>1\n");
  const std::size_t chapterOne = text.size();
  expected.push_back({text.size(), chapterOne, 1});
  // A lone CR and a CR LF both end lines, and "<p>2 нет" does not match, so the next find is the
  // line after it.
  add("<p>1 Бог\r<p>2 нет\r\n");
  expected.push_back({text.size(), chapterOne, 1});
  add("<p>3 бог\n");
  // Headings 2 to 257 push the chapter count past 255; the last find must report 257.
  for (int c = 2; c <= 257; ++c) add("<h4>" + std::to_string(c) + "\r\n");
  expected.push_back({text.size(), text.size(), 257});
  add("<p>1 богатство\n");
  // Everything after the NUL byte is ignored, so this "бог" line must not be found, which leaves 4
  // finds.
  text += std::string(1, '\0') + W("<p>2 бог\n");
  fs.Add("/m/01.txt", text);

  std::vector<TSearchRecord> words;
  ASSERT_EQ(PrepareSearchWords(bible, W("бог"), "", false, words), SearchTermStatus::Ok);
  bible.Searching = true;
  std::vector<VerseCode> byFile;
  // The file-based search of the same bytes gives the codes that SearchBookText must reproduce.
  bible.SearchBook(1, words, static_cast<int>(words.size()), false, false, false, byFile);
  std::vector<VerseCode> found;
  std::vector<TFoundLine> lines;
  EXPECT_EQ(bible.SearchBookText(1, text.data(), text.size(), words,
                                 static_cast<int>(words.size()), false, false, false, found,
                                 &lines),
            4);
  EXPECT_EQ(found, byFile);
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].Start, expected[i].Start) << i;
    EXPECT_EQ(lines[i].ChapterStart, expected[i].ChapterStart) << i;
    EXPECT_EQ(lines[i].Chapter, expected[i].Chapter) << i;
  }
}

// Verse, chapter and book numbers past 255 stay whole in the verse code
// (they used to keep their low 8 bits: verse 300 came back as 44).
TEST_F(Search, LargeNumbersStayWholeInTheVerseCode) {
  // Verse 300 and, after headings up to 256, chapter 256 must come back whole.
  std::string text = W("<h4>1\r\n<p>300 слово\r\n");
  for (int c = 2; c <= 256; ++c) text += "<h4>" + std::to_string(c) + "\r\n";
  text += W("<p>1 слово\r\n");
  fs.Add("/m/01.txt", text);
  EXPECT_EQ(Find("слово"), (std::vector<std::string>{"1:300", "256:1"}));

  // Book number kMaxBooks is pointed at the same file, so the book part of the code is checked at
  // its largest value.
  bible.BookQty = kMaxBooks;
  bible.PathName[kMaxBooks] = "01.txt";
  std::vector<TSearchRecord> words{{W("слово"), true}};
  std::vector<VerseCode> found;
  bible.Searching = true;
  bible.SearchBook(kMaxBooks, words, 1, false, false, false, found);
  ASSERT_EQ(found.size(), 2u);
  int b, c, v;
  SplitVerseCode(found[1], b, c, v);
  EXPECT_EQ(b, kMaxBooks);
  EXPECT_EQ(c, 256);
  EXPECT_EQ(v, 1);
}

TEST_F(Search, EmptyVerseSignFindsNothing) {
  // With no verse sign no line counts as a verse, as in ReferenceSearch where an empty sign never
  // matches.
  bible.VerseSign.clear();
  EXPECT_TRUE(Find("текст").empty());
}

// A matching line whose stripped first word is not a number stops the book. The verses found
// before it stay, and Searching is cleared. In the third case StripMarkup turns "12слово" into
// "12с лово", and "12с" is no number.
TEST_F(Search, FailingBookClearsSearchingAndKeepsWhatWasFound) {
  const struct {
    std::string book;
    std::vector<std::string> places;
  } cases[] = {
      {CrLf({"<h4>1", "<p>1 слово", "<p>слово без номера", "<p>3 слово"}), {"1:1"}},
      {CrLf({"<h4>1", "<p>1 слово", "<p>x2 слово", "<p>3 слово"}), {"1:1"}},
      {CrLf({"<h4>1", "<p>1 слово", "<p>12слово"}), {"1:1"}},  // "12с лово": "12с" no number
  };
  for (const auto& c : cases) {
    fs.Add("/m/01.txt", c.book);
    EXPECT_EQ(Find("слово"), c.places) << U(c.book);
    EXPECT_FALSE(bible.Searching) << U(c.book);
  }
  // In the reopened module, searching book 2 yields 0 and clears Searching. `found` keeps its 42,
  // so a search appends and never clears.
  fs.Add("/m/versana.ini", test::GenesisDescription({"BookQty=2", "PathName=missing.txt"}));
  bible.Open("/m/versana.ini");
  bible.Searching = true;
  std::vector<VerseCode> found{42};
  const auto words = Words({{"слово", true}});
  EXPECT_EQ(bible.SearchBook(2, words, 1, false, false, false, found), 0);
  EXPECT_FALSE(bible.Searching);
  EXPECT_EQ(found, std::vector<VerseCode>{42});
}

TEST_F(Search, NothingHappensUnlessLoadedAndSearching) {
  const auto words = Words({{"текст", true}});
  std::vector<VerseCode> found;
  // Each gate is tried alone: first Searching off, then IsLoaded off with Searching on.
  bible.Searching = false;
  EXPECT_EQ(bible.SearchBook(1, words, 1, false, false, false, found), 0);
  bible.Searching = true;
  bible.IsLoaded = false;
  EXPECT_EQ(bible.SearchBook(1, words, 1, false, false, false, found), 0);
  EXPECT_TRUE(found.empty());
}

TEST_F(Search, ClearingSearchingFromTheEventCallbackStops) {
  std::string big;
  // 5000 verses are enough for the search to call ProcessEvents more than once.
  for (int v = 1; v <= 5000; ++v) big += "<p>" + std::to_string(v) + W(" текст стиха\r\n");
  fs.Add("/m/01.txt", W("<h4>1\r\n") + big);
  int calls = 0;
  bible.ProcessEvents = [&] {
    if (++calls == 2) bible.Searching = false;
  };
  // Stopping on the second call keeps the verses found up to that point, so some are found but not
  // all 5000.
  const auto places = Find("текст");
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(places.empty());
  EXPECT_LT(places.size(), 5000u);
  calls = 0;
  bible.ProcessEvents = [&] {
    ++calls;
    bible.Searching = false;
  };
  // Stopping on the first call finds nothing, so that call comes before any verse is recorded;
  // Find turns Searching back on before starting.
  EXPECT_TRUE(Find("текст").empty());
  EXPECT_EQ(calls, 1);
}

// The literal line-by-line search, against which the scanning one is checked.
std::vector<VerseCode> ReferenceSearch(TBible& bible, const std::string& book,
                                 const std::vector<TSearchRecord>& words, bool phrase, bool whole,
                                 bool caseSensitive) {
  // Chapters start at 0, so verses before any heading count as chapter 0.
  std::vector<VerseCode> found;
  int chapter = 0;
  const auto has = [](const std::string& line, const std::string& sign) {
    return !sign.empty() && line.find(sign) != std::string::npos;
  };
  // A line that holds the chapter sign counts as a chapter even if it also holds the verse sign.
  for (const std::string& line : SplitLines(book)) {
    if (has(line, bible.ChapterSign)) {
      ++chapter;
    } else if (has(line, bible.VerseSign)) {
      // The line is lowered here when not case-sensitive, because VerseMatches compares as given.
      const std::string tested = caseSensitive ? line : Lower1251(line);
      if (bible.VerseMatches(tested, words, static_cast<int>(words.size()), phrase, whole)) {
        int verse = 0;
        const std::string stripped = StripMarkup(line);
        // A matching line with no blank, or with a first word that is not an integer, ends the
        // whole book, mirroring how SearchBook stops on a failing line.
        if (stripped.find(' ') == std::string::npos ||
            !TryStrToInt(FirstWord(stripped), verse)) {
          break;
        }
        found.push_back(MakeVerseCode(1, chapter, verse));
      }
    }
  }
  return found;
}

TEST_F(Search, ScanningAgreesWithTheLineByLineRules) {
  // Random books of few words, line breaks of every kind, signs mid-line and
  // words split across line ends.
  const std::vector<std::string> pieces = {
      W("свет"), W("Свет"), W("тьма"), W("светтьма"), " ", " ", ",", "<p>", "<h4>",
      "\r\n", "\r", "\n", "\r\n", W("се"), W("т"), "1 ", "2 ", "<b>"};
  // A fixed seed makes every run build the same books, so a failure repeats.
  std::mt19937 random(12345);
  const struct {
    std::vector<std::pair<std::string, bool>> words;
    bool phrase, whole, caseSensitive;
  } queries[] = {
      {{{"свет", true}}, false, false, false},
      {{{"свет", true}}, false, true, false},
      {{{"Свет", true}}, false, true, true},
      {{{"свет", true}, {"тьма", true}}, true, false, false},
      {{{"тьма", true}, {"свет", true}}, true, true, false},
      {{{"свет", true}, {"тьма", false}}, false, false, false},
      {{{"тьма", false}}, false, false, false},
      {{{"т", true}, {"светтьма", true}}, false, false, false},
  };
  for (int round = 0; round < 300; ++round) {
    // Each book opens as a numbered verse; later pieces may break lines, set signs mid-line or
    // join "се" and "т" into "свет" across pieces.
    std::string book = "<p>1 ";
    // Books are 1 to 60 pieces long.
    const int length = 1 + static_cast<int>(random() % 60);
    for (int i = 0; i < length; ++i) book += pieces[random() % pieces.size()];
    fs.Add("/m/01.txt", book);
    for (const auto& q : queries) {
      const auto words = Words(q.words);
      std::vector<VerseCode> found;
      bible.Searching = true;
      bible.SearchBook(1, words, static_cast<int>(words.size()), q.phrase, q.whole,
                       q.caseSensitive, found);
      const auto expected = ReferenceSearch(bible, book, words, q.phrase, q.whole,
                                            q.caseSensitive);
      // ASSERT stops at the first disagreement and prints that book and query.
      ASSERT_EQ(found, expected) << "book: " << U(book) << "\nwords: " << Describe(words)
                                 << (q.phrase ? " phrase" : "") << (q.whole ? " whole" : "")
                                 << (q.caseSensitive ? " case" : "");
    }
  }
}

}  // namespace
}  // namespace versana
