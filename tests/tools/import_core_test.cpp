// The importer's pieces that need no SWORD library: book names and the
// address line, 1251 encoding, module files, xref.dat records, OSIS notes
// and the command line.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "book_names.h"
#include "encode1251.h"
#include "import_options.h"
#include "module_writer.h"
#include "osis_notes.h"
#include "text1251.h"
#include "xref_builder.h"

namespace versana::import {
namespace {

std::vector<std::string> Words(const std::string& list) {
  // Splits a ShortName list into its entries; "1 Cor." is one entry, so
  // split at blanks and glue a lone number to the word after it.
  std::vector<std::string> words;
  std::istringstream in(list);
  for (std::string word; in >> word;) {
    if (!words.empty() && words.back().size() == 1 && std::isdigit(static_cast<unsigned char>(words.back()[0]))) {
      words.back() += " " + word;
    } else {
      words.push_back(word);
    }
  }
  return words;
}

// The reader's address-line lookup: the first book whose list, framed by
// blanks, holds the typed name framed by blanks, without regard to case.
int LookUpBook(const std::vector<std::string>& lists, const std::string& name) {
  const std::string key = " " + Lower1251(name) + " ";
  for (std::size_t i = 0; i < lists.size(); ++i) {
    if ((" " + Lower1251(lists[i]) + " ").find(key) != std::string::npos) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

std::vector<std::string> AllLists() {
  std::vector<std::string> lists;
  for (const BookNames& book : AllBookNames()) lists.push_back(ShortNameList(book.Osis, book.FullName));
  return lists;
}

TEST(BookNamesTest, EveryAbbreviationLeadsToItsOwnBook) {
  const std::vector<std::string> lists = AllLists();
  for (std::size_t i = 0; i < lists.size(); ++i) {
    for (const std::string& name : Words(lists[i])) {
      EXPECT_EQ(LookUpBook(lists, name), static_cast<int>(i) + 1)
          << "name '" << name << "' of " << AllBookNames()[i].Osis << " (list '" << lists[i] << "')";
    }
  }
}

TEST(BookNamesTest, TypedNamesFindTheirBooks) {
  const std::vector<std::string> lists = AllLists();
  const struct {
    const char* typed;
    int book;
  } cases[] = {
      {"Gen", 1},   {"gen.", 1},   {"GN", 1},     {"Genesis", 1}, {"Judg", 7},   {"1Sam", 9},
      {"Ps", 19},   {"Psalm", 19}, {"psalms", 19}, {"Song", 22},  {"Mal", 39},   {"Mt", 40},
      {"Mark", 41}, {"Jn", 43},    {"John", 43},  {"jhn.", 43},   {"1Cor", 46},  {"1 Cor.", 46},
      {"2Co", 47},  {"Phil", 50},  {"Phlm", 57},  {"1Jn", 62},    {"1 John.", 62}, {"Jude", 65},
      {"Rev", 66},  {"Tob", 67},   {"Sir", 71},   {"4Macc", 84},
  };
  for (const auto& c : cases) EXPECT_EQ(LookUpBook(lists, c.typed), c.book) << "typed '" << c.typed << "'";
}

TEST(BookNamesTest, ListsStartWithTheUsualOneWordAbbreviation) {
  const struct {
    const char* osis;
    const char* start;
  } cases[] = {{"Gen", "Gen Ge Gn "}, {"John", "John Jn Jhn "}, {"1Cor", "1Cor 1Co 1 Cor "}};
  for (const auto& c : cases) {
    EXPECT_EQ(ShortNameList(c.osis, "").rfind(c.start, 0), 0u) << c.osis << ": " << ShortNameList(c.osis, "");
  }
  for (const BookNames& book : AllBookNames()) {
    const std::string list = ShortNameList(book.Osis, book.FullName);
    // The reader's reference line uses the first word; it must be the
    // whole first abbreviation.
    EXPECT_EQ(list.substr(0, list.find(' ')), std::string(book.Osis)) << list;
  }
  EXPECT_EQ(ShortNameList("XYZ", "Some Book"), "XYZ XYZ.");
  EXPECT_EQ(ShortNameList("Abc", "Single"), "Abc Single Abc.");
}

TEST(BookNamesTest, CanonicalNumbers) {
  EXPECT_EQ(CanonicalBookNumber("Gen"), 1);
  EXPECT_EQ(CanonicalBookNumber("Mal"), 39);
  EXPECT_EQ(CanonicalBookNumber("Matt"), 40);
  EXPECT_EQ(CanonicalBookNumber("Rev"), 66);
  EXPECT_EQ(CanonicalBookNumber("Tob"), 0);
  EXPECT_EQ(CanonicalBookNumber("gen"), 0);
}

TEST(Encode1251Test, ConvertsTransliteratesAndCounts) {
  const struct {
    const char* utf8;
    const char* cp1251;
    long transliterated;
    long unmapped;
  } cases[] = {
      {"plain text", "plain text", 0, 0},
      {"\xE2\x80\x9C" "Behold\xE2\x80\x9D \xE2\x80\x94 it\xE2\x80\x99s", "\x93" "Behold\x94 \x97 it\x92s", 0, 0},
      {"\xD0\x98\xD0\xBD 3:16", "\xC8\xED 3:16", 0, 0},                 // Cyrillic
      {"C\xC3\xA6sar", "Caesar", 1, 0},                                  // æ
      {"\xC3\x86neas", "Aeneas", 1, 0},                                  // Æ
      {"na\xC3\xAFve caf\xC3\xA9", "naive cafe", 2, 0},
      {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "Lodz", 3, 0},                      // Łódź
      {"a\xE2\x80\x8B" "b", "ab", 1, 0},                                 // zero-width space
      {"a<b>c", "a\x8B" "b\x9B" "c", 2, 0},                               // markup characters
      {"\xD7\x90", "?", 0, 1},                                           // Hebrew alef
      {"\xCE\xB8\xCE\xB5\xCE\xBF\xCF\x82", "????", 0, 4},                // Greek
      {"\xFF" "a", "?a", 0, 1},                                          // not UTF-8
      {"a\xC3", "a?", 0, 1},                                             // cut short
      {"\xC0\xAF", "??", 0, 2},                                          // overlong "/"
  };
  for (const auto& c : cases) {
    EncodeReport report;
    EXPECT_EQ(EncodeCp1251(c.utf8, report), c.cp1251) << "input '" << c.utf8 << "'";
    EXPECT_EQ(report.TransliteratedCount(), c.transliterated) << "input '" << c.utf8 << "'";
    EXPECT_EQ(report.UnmappedCount(), c.unmapped) << "input '" << c.utf8 << "'";
    EXPECT_EQ(report.Clean(), c.transliterated == 0 && c.unmapped == 0) << "input '" << c.utf8 << "'";
  }
}

TEST(Encode1251Test, ReportNamesEveryChange) {
  EncodeReport report;
  EncodeCp1251("C\xC3\xA6sar, C\xC3\xA6sar, \xC3\x86non \xD7\x90", report);
  EXPECT_EQ(report.DescribeTransliterated(), "\xC3\x86\xE2\x86\x92" "Ae 1, \xC3\xA6\xE2\x86\x92" "ae 2");
  EXPECT_EQ(report.DescribeUnmapped(), "U+05D0 \xD7\x90 1");
}

TEST(ModuleWriterTest, JoinsAVerseOntoOneLine) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"  \n ", ""},
      {"Behold, I send\nmy messenger", "Behold, I send my messenger"},
      {" a \t b\r\n\r\nc  ", "a b c"},
      {"a\xC2\xA0\xC2\xA0" "b", "a b"},
      {"\xD0\x98\xD0\xBD \xD0\x98", "\xD0\x98\xD0\xBD \xD0\x98"},
  };
  for (const auto& c : cases) EXPECT_EQ(JoinVerseLines(c.in), c.out) << "input '" << c.in << "'";
}

TEST(ModuleWriterTest, DescriptionValuesStayOnOneLineWithoutComments) {
  EXPECT_EQ(DescriptionValue("see http://example.org"), "see http:/example.org");
  EXPECT_EQ(DescriptionValue("a///b"), "a/b");
  EXPECT_EQ(DescriptionValue(" two\nlines "), "two lines");
}

SourceBook Book(const std::string& osis, std::vector<std::vector<std::string>> chapters) {
  SourceBook book;
  book.Osis = osis;
  book.Name = "Library name of " + osis;
  book.Chapters = std::move(chapters);
  return book;
}

// Books in the order the library gives them for a Bible with the
// deuterocanon among the Old Testament.
SourceModule SmallModule() {
  SourceModule module;
  module.Name = "engTest";
  module.Description = "Test // Bible";
  module.Abbreviation = "TB";
  module.Language = "en";
  module.Books.push_back(Book("Gen", {{"In the beginning", "", "C\xC3\xA6sar"}, {"Two"}}));
  module.Books.push_back(Book("Tob", {{"Tobit one"}}));
  module.Books.push_back(Book("Odd.Name", {{"\xD0\xAF"}}));  // a Cyrillic letter
  module.Books.push_back(Book("Mal", {{"Malachi\nline"}}));
  return module;
}

TEST(ModuleWriterTest, CanonFirstThenTheOtherBooksInLibraryOrder) {
  const SourceModule module = SmallModule();
  std::vector<std::string> order;
  for (const SourceBook* book : OrderBooks(module)) order.push_back(book->Osis);
  EXPECT_EQ(order, (std::vector<std::string>{"Gen", "Mal", "Tob", "Odd.Name"}));
}

TEST(ModuleWriterTest, BuildsTheDescriptionAndBookFiles) {
  EncodeReport report;
  const ModuleFiles files = BuildModuleFiles(SmallModule(), report);
  EXPECT_EQ(files.VerseCount, 7);
  EXPECT_EQ(report.TransliteratedCount(), 1);

  const std::string expectedStart =
      "// Versana module description, made by versana-import from the SWORD module engTest\n"
      "\n"
      "BibleName=Test / Bible\n"
      "BibleShortName=TB\n"
      "Bible=Y\n"
      "OldTestament=Y\n"
      "NewTestament=N\n"
      "Apocrypha=Y\n"
      "Alphabet=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz\xDF\xFF\n"
      "ChapterSign=<h4>\n"
      "VerseSign=<#>\n"
      "BookQty=4\n"
      "\n"
      "PathName=01_Gen.txt\n"
      "FullName=Genesis\n"
      "ShortName=Gen Ge Gn Genesis Gen. Ge. Gn.\n"
      "ChapterQty=2\n"
      "\n"
      "PathName=02_Mal.txt\n";
  EXPECT_EQ(files.Description.substr(0, expectedStart.size()), expectedStart) << files.Description;
  EXPECT_NE(files.Description.find("PathName=04_Odd_Name.txt\nFullName=Library name of Odd.Name\n"
                                   "ShortName=Odd.Name\nChapterQty=1\n"),
            std::string::npos)
      << files.Description;

  ASSERT_EQ(files.Books.size(), 4u);
  EXPECT_EQ(files.Books[0].first, "01_Gen.txt");
  EXPECT_EQ(files.Books[0].second,
            "<h2>Genesis</h2>\n"
            "<h4>Genesis 1</h4>\n"
            "<#>1 In the beginning\n"
            "<#>2 \n"  // an empty verse keeps its line
            "<#>3 Caesar\n"
            "<h4>Genesis 2</h4>\n"
            "<#>1 Two\n");
  EXPECT_EQ(files.Books[1].second, "<h2>Malachi</h2>\n<h4>Malachi 1</h4>\n<#>1 Malachi line\n");
  EXPECT_EQ(files.Books[2].first, "03_Tob.txt");
}

TEST(ModuleWriterTest, WritesTheFilesAndReportsAFolderItCannotMake) {
  namespace fs = std::filesystem;
  const auto dir = fs::temp_directory_path() /
                   ("versana_import_test_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  EncodeReport report;
  const ModuleFiles files = BuildModuleFiles(SmallModule(), report);
  std::string error;
  ASSERT_TRUE(WriteModuleFiles(files, (dir / "mod").string(), error)) << error;
  std::ifstream in(dir / "mod" / "01_Gen.txt", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), files.Books[0].second);
  EXPECT_TRUE(std::filesystem::exists(dir / "mod" / "versana.ini"));

  std::ofstream(dir / "plain_file") << "x";
  EXPECT_FALSE(WriteModuleFiles(files, (dir / "plain_file" / "mod").string(), error));
  EXPECT_NE(error.find("plain_file"), std::string::npos) << error;

  // The same verdicts before anything is read or written.
  const struct {
    fs::path folder;
    bool writable;
  } cases[] = {
      {dir / "mod", true},
      {dir / "new" / "deeper", true},
      {dir / "plain_file", false},
      {dir / "plain_file" / "mod", false},
  };
  for (const auto& c : cases) {
    error.clear();
    EXPECT_EQ(CheckFolderWritable(c.folder.string(), error), c.writable) << c.folder << ": " << error;
    EXPECT_EQ(error.empty(), c.writable) << c.folder;
  }
  EXPECT_FALSE(fs::exists(dir / "new")) << "a check must not create anything";
  std::filesystem::remove_all(dir);
}

std::vector<std::array<int, 6>> Records(const XrefBuild& build) {
  std::vector<std::array<int, 6>> out;
  for (const XrefRecord& r : build.Records) {
    out.push_back({r.Bytes[0], r.Bytes[1], r.Bytes[2], r.Bytes[3], r.Bytes[4], r.Bytes[5]});
  }
  return out;
}

TEST(XrefBuilderTest, RecordsBothWaysSortedByPlaceWithinThe66Books) {
  const std::vector<XrefPair> pairs = {
      {{"Mark", 1, 2}, {"Mal", 3, 1}},
      {{"Mark", 1, 2}, {"Isa", 40, 3}},
      {{"Matt", 3, 3}, {"Isa", 40, 3}},
      {{"Mark", 1, 2}, {"Mal", 3, 1}},   // the same pair again
      {{"Tob", 2, 6}, {"Amos", 8, 10}},  // deuterocanon: dropped
      {{"Gen", 1, 1}, {"Wis", 1, 1}},    // deuterocanon: dropped
      {{"Ps", 300, 1}, {"Gen", 1, 1}},   // beyond a byte: dropped
      {{"Gen", 1, 1}, {"Gen", 1, 1}},    // a verse with itself: nothing
  };
  const XrefBuild build = BuildCrossRefRecords(pairs);
  EXPECT_EQ(build.Dropped, 3);
  EXPECT_EQ(build.Duplicates, 2);
  const std::vector<std::array<int, 6>> expected = {
      {23, 40, 3, 41, 1, 2}, {23, 40, 3, 40, 3, 3}, {39, 3, 1, 41, 1, 2},
      {40, 3, 3, 23, 40, 3}, {41, 1, 2, 39, 3, 1},  {41, 1, 2, 23, 40, 3},
  };
  EXPECT_EQ(Records(build), expected);
  const std::string bytes = CrossRefFileBytes(build.Records);
  ASSERT_EQ(bytes.size(), 36u);
  EXPECT_EQ(bytes.substr(24, 6), std::string("\x29\x01\x02\x27\x03\x01", 6));
}

TEST(OsisNotesTest, NotesLeaveNoGluedWords) {
  const struct {
    const char* raw;
    const char* text;
  } cases[] = {
      {"God<note placement=\"foot\">a note</note>created", "God created"},
      {"Behold,<note>x</note> I", "Behold, I"},
      {"way<note type=\"crossReference\">1:2 Mal 3:1</note>.", "way."},
      {"<note>x</note>Start", "Start"},
      {"end<note/>", "end"},
      {"a<note>x</note><note>y</note>b", "a b"},
      {"<notes>kept</notes>", "<notes>kept</notes>"},
      {"a<note>unclosed", "a<note>unclosed"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CloseNoteGaps(ReplaceNotes(c.raw, nullptr)), c.text) << "raw '" << c.raw << "'";
  }
}

TEST(OsisNotesTest, CollectsCrossReferenceNotesOnly) {
  std::vector<std::string> bodies;
  ReplaceNotes("a<note placement=\"foot\">foot</note> b<note type=\"crossReference\">"
               "<reference subType=\"x-origin\" type=\"annotateRef\">1:2 </reference>"
               "<reference>Malachi 3:1</reference></note>",
               &bodies);
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(CrossRefNoteText(bodies[0]), "Malachi 3:1");
}

TEST(OsisNotesTest, NoteTextIsReadyForTheReferenceParser) {
  const struct {
    const char* body;
    const char* text;
  } cases[] = {
      {"<reference>See Job 9:8</reference>", "Job 9:8"},
      {"<reference>Isaiah 40:3\xE2\x80\x93" "5</reference>", "Isaiah 40:3-5"},
      {"<reference>  Psalm 110:1 </reference>", "Psalm 110:1"},
      {"<reference>Gen 1:1 &amp; 2:4</reference>", "Gen 1:1 & 2:4"},
      {"<reference subType=\"x-origin\">5:1 </reference><reference>Ezra 4:24; 5:1</reference>",
       "Ezra 4:24; 5:1"},
  };
  for (const auto& c : cases) EXPECT_EQ(CrossRefNoteText(c.body), c.text) << "body '" << c.body << "'";
}

TEST(ImportOptionsTest, ReadsTheUsageForms) {
  const struct {
    std::vector<std::string> args;
    Command action;
    bool strict;
    const char* module;
    const char* target;
  } good[] = {
      {{"engKJV2006eb", "out/kjv"}, Command::Import, false, "engKJV2006eb", "out/kjv"},
      {{"--strict", "KJV", "kjv"}, Command::Import, true, "KJV", "kjv"},
      {{"KJV", "kjv", "--strict"}, Command::Import, true, "KJV", "kjv"},
      {{"--xref", "engWEB2015eb", "xref.dat"}, Command::CrossRefs, false, "engWEB2015eb", "xref.dat"},
      {{"--list"}, Command::List, false, "", ""},
      {{"--help"}, Command::Help, false, "", ""},
  };
  for (const auto& c : good) {
    ImportOptions options;
    std::string error;
    const std::string shown = ::testing::PrintToString(c.args);
    ASSERT_TRUE(ParseImportOptions(c.args, options, error)) << shown << ": " << error;
    EXPECT_EQ(options.Action, c.action) << shown;
    EXPECT_EQ(options.Strict, c.strict) << shown;
    EXPECT_EQ(options.Module, c.module) << shown;
    EXPECT_EQ(options.Target, c.target) << shown;
  }
  const std::vector<std::vector<std::string>> bad = {
      {}, {"KJV"}, {"KJV", "a", "b"}, {"--xref", "KJV"}, {"--strict", "--xref", "KJV", "x"},
      {"--list", "KJV"}, {"--force", "KJV", "kjv"}, {"", "kjv"},
  };
  for (const auto& args : bad) {
    ImportOptions options;
    std::string error;
    EXPECT_FALSE(ParseImportOptions(args, options, error)) << ::testing::PrintToString(args);
    EXPECT_FALSE(error.empty()) << ::testing::PrintToString(args);
  }
}

}  // namespace
}  // namespace versana::import
