// The importer's pieces for study works: a comment's markup made plain
// text, the check of a compressed module's index, commentary modules and
// the topics file.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bible.h"
#include "commentary.h"
#include "commentary_text.h"
#include "commentary_writer.h"
#include "text1251.h"
#include "text_file.h"
#include "topics.h"
#include "topics_builder.h"
#include "verse_index.h"

namespace versana::import {
namespace {

// Resolves the osisRef values the cases use, as the library's parser would.
std::vector<std::string> FakeForms(const std::string& ref) {
  // The table maps each osisRef a case uses to its hot-reference forms. A ref it lacks gives no
  // forms, and the "nowhere 9" case relies on that to expect only the reference's own text, with
  // no brackets. The "Scofield:Mt 4:8" case expects [Matt 4:8], so the lookup must see only "Mt
  // 4:8".
  static const std::map<std::string, std::vector<std::string>> known = {
      {"jer 4:23-27", {HotReference("Jer", 4, 23, 27)}},
      {"ge 1", {HotReference("Gen", 1, 1, 31)}},
      {"Mt 4:8", {HotReference("Matt", 4, 8, 8)}},
      {"lu 15:4 lu 15:6", {HotReference("Luke", 15, 4, 4), HotReference("Luke", 15, 6, 6)}},
  };
  const auto found = known.find(ref);
  // A missing key returns an empty vector rather than throwing, so FlattenComment can be handed
  // any string.
  return found == known.end() ? std::vector<std::string>() : found->second;
}

// Hot-spot markers shown as [ ], for readable expectations.
std::string Shown(const std::vector<std::string>& paragraphs) {
  std::string text;
  for (const std::string& paragraph : paragraphs) {
    // The " | " separator goes only between paragraphs, so an empty result prints as "". The
    // all-blank case expects exactly that.
    if (!text.empty()) text += " | ";
    for (const char c : paragraph) {
      // Only the two hot markers are rewritten; every other byte, including UTF-8 sequences such
      // as the em dash, is copied as it is.
      text += c == kHotBegin ? std::string("[") : c == kHotEnd ? std::string("]") : std::string(1, c);
    }
  }
  return text;
}

TEST(FlattenCommentTest, PlainParagraphsWithHotReferences) {
  // The expectations show both outcomes for a resolved reference: its text is dropped for the
  // marker (Jeremiah, Mt 4:8, lu 15:4,6), or kept with the marker after it (Genesis). Two forms
  // from one osisRef come out joined by "; ".
  const struct {
    const char* raw;
    const char* shown;
  } cases[] = {
      {"<hi type=\"bold\">without form</hi><div eID=\"g8\" type=\"x-p\"/> <div sID=\"g9\" "
       "type=\"x-p\"/> <reference osisRef=\"jer 4:23-27\">Jeremiah 4:23-26</reference>; clearly.",
       "without form | [Jer 4:23-27]; clearly."},
      {"<reference osisRef=\"ge 1\">Read first chapter of Genesis</reference> then",
       "Read first chapter of Genesis [Gen 1:1-31] then"},
      {"See <reference osisRef=\"Scofield:Mt 4:8\">Mt 4:8</reference>, note.",
       "See [Matt 4:8], note."},
      {"as <reference osisRef=\"lu 15:4 lu 15:6\">lu 15:4,6</reference>.",
       "as [Luke 15:4]; [Luke 15:6]."},
      {"an <reference osisRef=\"nowhere 9\">odd 9</reference> one", "an odd 9 one"},
      {"<title type=\"x-s\">Psalm 23 OVERVIEW</title>Text<lb/>next<l>line</l>",
       "Psalm 23 OVERVIEW | Text | next | line"},
      {"a &amp; b &lt;c&gt; &#8212; &#x41; &bogus; &", "a & b <c> \xE2\x80\x94 A &bogus; &"},
      {"bad \x1e markers \x1f gone", "bad markers gone"},
      {"  <div/>  <p>  </p> ", ""},
      {"unclosed <tag", "unclosed <tag"},
      {"<row><cell>a</cell><cell>b</cell></row><row><cell>c</cell></row>", "a b | c"},
      // A break inside a reference's text is no paragraph.
      {"<reference osisRef=\"jer 4:23-27\">broken <lb/> across</reference> ok",
       "broken across [Jer 4:23-27] ok"},
  };
  for (const auto& c : cases) {
    // The raw markup is streamed on failure, so the failing case can be told apart in the table.
    EXPECT_EQ(Shown(FlattenComment(c.raw, FakeForms)), c.shown) << c.raw;
  }
}

TEST(FlattenCommentTest, HotReferencesReadBackInTheCore) {
  // HotReference wraps its text in kCommentHotBegin and kCommentHotEnd, the core's comment
  // markers. Stripping one byte from each end must leave text that ParseCommentReference accepts.
  const std::string hot = HotReference("1Cor", 13, 4, 7);
  ASSERT_EQ(hot.front(), kCommentHotBegin);
  ASSERT_EQ(hot.back(), kCommentHotEnd);
  int book = 0;
  ParsedReference ref;
  ASSERT_TRUE(ParseCommentReference(hot.substr(1, hot.size() - 2), book, ref)) << hot;
  // In the 66-book order 1Cor is book 46 (Matthew 40 through Romans 45).
  EXPECT_EQ(book, 46);
  EXPECT_EQ(ref.Chapter, 13);
  EXPECT_EQ(ref.FromVerse, 4);
  EXPECT_EQ(ref.ToVerse, 7);
}

// Little-endian fields.
std::string Le(std::uint32_t value, int width) {
  std::string bytes;
  // The low byte goes first: Le(0x0102, 4) gives 02 01 00 00. Callers pass widths of 2 or 4 only,
  // and a width of 2 keeps just the low 16 bits.
  for (int i = 0; i < width; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

struct Entry {
  // One verse-index record: the block holding the verse, the verse's offset in that block's text,
  // and its size.
  std::uint32_t block, offset, size;
};

std::string Index(const std::vector<Entry>& entries, int width) {
  std::string bytes;
  // Each record is 4 bytes of block, 4 of offset and width - 8 of size. A 10-byte record therefore
  // holds a 2-byte size and a 12-byte record a 4-byte size.
  for (const Entry& e : entries) bytes += Le(e.block, 4) + Le(e.offset, 4) + Le(e.size, width - 8);
  return bytes;
}

std::string Blocks(const std::vector<std::uint32_t>& textSizes) {
  std::string bytes;
  // Each 12-byte block record ends with the block's text size, which index offsets are checked
  // against. The first two fields are always 0 and 10 here.
  for (const std::uint32_t size : textSizes) bytes += Le(0, 4) + Le(10, 4) + Le(size, 4);
  return bytes;
}

TEST(VerseIndexTest, TheWidthTheFilesHaveWhateverTheConfSays) {
  // Block 0 holds 0+50 and 50+50, which fit its 100 bytes; block 1 holds 0+100 and 100+20, which
  // fit its 120. Zero-size entries stand for verses with no text.
  const std::vector<Entry> entries = {{0, 0, 0}, {0, 0, 50}, {0, 50, 50}, {1, 0, 100}, {0, 0, 0}, {1, 100, 20}};
  const std::string blocks = Blocks({100, 120});
  // Six 10-byte records make 60 bytes and six 12-byte records make 72; with 6 slots, each length
  // allows only one width.
  EXPECT_EQ(CheckVerseIndex(Index(entries, 10), blocks, 6).EntryWidth, 10);
  EXPECT_EQ(CheckVerseIndex(Index(entries, 12), blocks, 6).EntryWidth, 12);
  // 60 bytes are 6 entries of 10 and 5 of 12: told apart by the count the
  // versification gives.
  EXPECT_EQ(CheckVerseIndex(Index(entries, 10), blocks, 5).EntryWidth, 0);

  const struct {
    std::string bzv;
    std::string bzs;
    long slots;
  } bad[] = {
      {Index(entries, 10), blocks + "x", 6},                         // blocks cut
      {Index(entries, 10).substr(0, 55), blocks, 6},                 // index cut
      {Index({{0, 0, 5}, {2, 0, 5}}, 10), blocks, 2},                // no block 2
      {Index({{0, 0, 5}, {1, 110, 20}}, 12), blocks, 2},             // past the block's end
      {Index({{0, 0xFFFFFFF0u, 0xFFFFu}}, 10), blocks, 1},           // no overflow
      {"", "", 3},
  };
  for (const auto& c : bad) {
    const VerseIndexCheck check = CheckVerseIndex(c.bzv, c.bzs, c.slots);
    // Every rejection must give both a width of 0 and a non-empty Problem; a zero width alone is
    // not enough.
    EXPECT_EQ(check.EntryWidth, 0) << c.bzv.size() << " " << c.bzs.size();
    EXPECT_FALSE(check.Problem.empty());
  }
}

TEST(CommentaryWriterTest, TheModuleReadsBackThroughTheCore) {
  SourceCommentary source;
  source.Name = "Test";
  source.Description = "Test Commentary";
  source.Abbreviation = "TC";
  SourceCommentBook john;
  john.Osis = "John";
  john.Chapters = 4;
  // Each comment reads as from-chapter, from-verse, to-chapter, to-verse, then paragraphs.
  // CommentVerses later prints these as "16-18" and "36-4:2".
  john.Comments = {{3, 16, 3, 18, {"For God so loved \xE2\x80\x94 the world.", "Second paragraph."}},
                   {3, 36, 4, 2, {"Into the next chapter."}},
                   {4, 5, 4, 5, {}}};  // no text: left out
  SourceCommentBook tobit;
  tobit.Osis = "Tob";
  tobit.Chapters = 14;
  tobit.Comments = {{1, 1, 1, 1, {"Not in the 66."}}};
  // Tobit lies outside the 66 books, and Tobit is placed before John to check that the order of
  // source books does not matter.
  source.Books = {tobit, john};
  // Books the source lacks take their chapter count from this list, as ChapterQty[1] == 2 checks
  // below.
  std::vector<int> chapters(66, 2);
  EncodeReport report;
  const ModuleFiles files = BuildCommentaryFiles(source, chapters, report);
  ASSERT_EQ(files.Books.size(), 66u);
  // The expected 2 matches John's two comments that have text: the empty 4:5 comment and the Tobit
  // comment are not counted.
  EXPECT_EQ(files.VerseCount, 2);

  MemoryFileSystem fs;
  fs.Add("/c/versana.ini", files.Description);
  for (const auto& [name, text] : files.Books) fs.Add("/c/" + name, text);
  TBible commentary(fs);
  commentary.Open("/c/versana.ini");
  ASSERT_TRUE(commentary.IsLoaded);
  EXPECT_EQ(commentary.Kind, ModuleKind::Commentary);
  EXPECT_FALSE(commentary.IsBible);
  EXPECT_EQ(commentary.BibleName, "Test Commentary");
  EXPECT_EQ(commentary.ChapterQty[43], 4);
  EXPECT_EQ(commentary.ChapterQty[1], 2);  // a book the source lacks
  EXPECT_EQ(commentary.ChapterQty[45], 2);

  TCommentaryChapter chapter = ReadCommentaryChapter(commentary, 43, 3);
  ASSERT_EQ(chapter.Status, CommentaryStatus::Read);
  ASSERT_EQ(chapter.Comments.size(), 2u);
  EXPECT_EQ(CommentVerses(chapter.Comments[0], 3), "16-18");
  EXPECT_EQ(chapter.Comments[0].Paragraphs,
            (std::vector<std::string>{"For God so loved \x97 the world.", "Second paragraph."}));
  EXPECT_EQ(CommentVerses(chapter.Comments[1], 3), "36-4:2");
  // The 3:36-4:2 comment is read back only under chapter 3, and 4:5 was left out, so chapter 4
  // holds nothing.
  EXPECT_TRUE(ReadCommentaryChapter(commentary, 43, 4).Comments.empty());
  // A book the source lacks still reads with status Read rather than as a failure.
  EXPECT_EQ(ReadCommentaryChapter(commentary, 1, 2).Status, CommentaryStatus::Read);
}

TEST(TopicsBuilderTest, EntryPlacesInOrderEachOnce) {
  const std::string entry =
      "<entryFree n=\"AARON\"> <def> <lb/>\xE2\x86\x92 Lineage of <ref osisRef=\"Exod.6.16-Exod.6.20\">Ex "
      "6:16-20</ref>; <ref osisRef=\"Josh.21.4\">Jos 21:4</ref> <lb/>\xE2\x86\x92 again <ref "
      "osisRef=\"Josh.21.4\">4</ref> <ref osisRef=\"Col.8.16\">odd</ref> <ref "
      "osisRef=\"Gen.49.33-Gen.50.2\">x</ref> <ref osisRef=\"Tob.1.1\">t</ref> <ref "
      "osisRef=\"junk\">j</ref> <ref osisRef=\"Ps.23\">Ps 23</ref></def></entryFree>";
  long leftOut = 0;
  // This stands in for the versification check, refusing only Colossians 8.
  const auto isVerse = [](const XrefPlace& place) { return !(place.Osis == "Col" && place.Chapter == 8); };
  const std::vector<TTopicPlace> places = EntryPlaces(entry, isVerse, leftOut);
  // Places keep the entry's order, not book order. The second Josh.21.4 is dropped, the Gen
  // 49:33-50:2 range keeps only its first verse, and the chapter-only Ps.23 becomes 19.23.1.
  EXPECT_EQ(TopicLine("AARON", places), "AARON\t2.6.16-20 6.21.4 1.49.33 19.23.1");
  EXPECT_EQ(leftOut, 3);  // Col 8:16, Tobit, junk

  std::vector<SourceTopic> topics = {{"AARON", places}, {"EMPTY", {}}, {"TAB\tIN", {{1, 1, 1, 1}}}};
  EncodeReport report;
  long written = 0;
  TopicIndex index;
  ASSERT_EQ(index.Parse(BuildTopicsFile(topics, report, written)), TopicsStatus::Ok);
  // EMPTY has no places and is not written, so two topics remain.
  EXPECT_EQ(written, 2);
  ASSERT_EQ(index.Count(), 2u);
  // Index 1 is the second written topic, since AARON is at 0. The tab inside the name becomes a
  // blank, which keeps the tab free as the line's separator.
  EXPECT_EQ(index.Name(1), "TAB IN");
}

}  // namespace
}  // namespace versana::import
