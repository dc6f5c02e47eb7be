// The importer's pieces that need no SWORD library: book names and the
// address line, 1251 encoding, module files, xref.dat records, OSIS notes
// and the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <unistd.h>

#include "book_names.h"
#include "encode1251.h"
#include "import_options.h"
#include "module_writer.h"
#include "osis_notes.h"
#include "reference_sources.h"
#include "text1251.h"
#include "xref_builder.h"

namespace versana::import {
namespace {

// Gluing happens only after a lone single digit, and only once: "Gen 1 Cor 1Cor" gives "Gen", "1
// Cor", "1Cor", because after the glue the last entry is "1 Cor", five characters long, so the
// next word starts an entry of its own. A two-digit number such as "12" is never glued, and a list
// that ends in a lone digit keeps it as its own entry.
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
  // Blanks around both the key and the list make only whole entries match. The key " ge " is found
  // in " gen ge gn ... " but not inside " gen ", and the key " 1 cor. " matches the two adjacent
  // words "1" and "Cor.". The first list that matches wins, so the book number returned depends on
  // book order.
  const std::string key = " " + Lower1251(name) + " ";
  for (std::size_t i = 0; i < lists.size(); ++i) {
    if ((" " + Lower1251(lists[i]) + " ").find(key) != std::string::npos) {
      // Book numbers are 1-based to match the reader's numbering; the 0 below means that no list
      // holds the name.
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

// Every book's ShortName list as the module description holds it (1251).
std::vector<std::string> AllLists(NameLanguage language) {
  // The list at index i belongs to book i + 1, in the order of the language's table. Each encoding
  // report is thrown away, because the names are only compared here.
  std::vector<std::string> lists;
  for (const BookNames& book : AllBookNames(language)) {
    EncodeReport report;
    lists.push_back(EncodeCp1251(ShortNameList(book.Osis, book.FullName, language), report));
  }
  return lists;
}

// Test input is written in UTF-8, while the lists are in 1251, so typed names go through the same
// encoder before they are compared; the report is dropped.
std::string To1251(const std::string& utf8) {
  EncodeReport report;
  return EncodeCp1251(utf8, report);
}

// Each entry must lead back to its own book. This fails if an earlier book's list holds the same
// entry, because LookUpBook stops at the first match.
TEST(BookNamesTest, EveryAbbreviationLeadsToItsOwnBook) {
  for (const NameLanguage language : {NameLanguage::English, NameLanguage::Russian}) {
    const std::vector<std::string> lists = AllLists(language);
    // Both languages are checked against the size of the English table, so the loop below can
    // index either table by the same i.
    ASSERT_EQ(lists.size(), AllBookNames(NameLanguage::English).size());
    for (std::size_t i = 0; i < lists.size(); ++i) {
      // Both tables list the same books in the same order.
      EXPECT_STREQ(AllBookNames(language)[i].Osis, AllBookNames(NameLanguage::English)[i].Osis);
      // Entries come from Words, so a spaced entry such as "1 Cor" is looked up as one name, as a
      // reader would type it.
      for (const std::string& name : Words(lists[i])) {
        EXPECT_EQ(LookUpBook(lists, name), static_cast<int>(i) + 1)
            << "name '" << Cp1251ToUtf8(name) << "' of " << AllBookNames(language)[i].Osis
            << " (list '" << Cp1251ToUtf8(lists[i]) << "')";
      }
    }
  }
}

// The cases cover trailing dots, mixed case, spaced and unspaced numbered books, and
// deuterocanonical books past 66 (Tob 67, 4Macc 84).
TEST(BookNamesTest, TypedNamesFindTheirBooks) {
  const struct {
    NameLanguage language;
    const char* typed;  // UTF-8
    int book;
  } cases[] = {
      {NameLanguage::English, "Gen", 1},   {NameLanguage::English, "gen.", 1},
      {NameLanguage::English, "GN", 1},    {NameLanguage::English, "Genesis", 1},
      {NameLanguage::English, "Judg", 7},  {NameLanguage::English, "1Sam", 9},
      {NameLanguage::English, "Ps", 19},   {NameLanguage::English, "Psalm", 19},
      {NameLanguage::English, "psalms", 19}, {NameLanguage::English, "Song", 22},
      {NameLanguage::English, "Mal", 39},  {NameLanguage::English, "Mt", 40},
      {NameLanguage::English, "Mark", 41}, {NameLanguage::English, "Jn", 43},
      {NameLanguage::English, "John", 43}, {NameLanguage::English, "jhn.", 43},
      {NameLanguage::English, "1Cor", 46}, {NameLanguage::English, "1 Cor.", 46},
      {NameLanguage::English, "2Co", 47},  {NameLanguage::English, "Phil", 50},
      {NameLanguage::English, "Phlm", 57}, {NameLanguage::English, "1Jn", 62},
      {NameLanguage::English, "1 John.", 62}, {NameLanguage::English, "Jude", 65},
      {NameLanguage::English, "Rev", 66},  {NameLanguage::English, "Tob", 67},
      {NameLanguage::English, "Sir", 71},  {NameLanguage::English, "4Macc", 84},
      {NameLanguage::Russian, "Быт", 1},   {NameLanguage::Russian, "быт.", 1},
      {NameLanguage::Russian, "Бытие", 1}, {NameLanguage::Russian, "Исх", 2},
      {NameLanguage::Russian, "Нав", 6},   {NameLanguage::Russian, "1Цар", 9},
      {NameLanguage::Russian, "3 Цар.", 11}, {NameLanguage::Russian, "4Цар", 12},
      {NameLanguage::Russian, "Пс", 19},   {NameLanguage::Russian, "Псалом", 19},
      {NameLanguage::Russian, "Ис", 23},   {NameLanguage::Russian, "Мф", 40},
      {NameLanguage::Russian, "Мк", 41},   {NameLanguage::Russian, "Лк", 42},
      {NameLanguage::Russian, "Ин", 43},   {NameLanguage::Russian, "Ин.", 43},
      {NameLanguage::Russian, "ИН", 43},   {NameLanguage::Russian, "Иоан", 43},
      {NameLanguage::Russian, "Иоанна", 43}, {NameLanguage::Russian, "Деян", 44},
      {NameLanguage::Russian, "Рим", 45},  {NameLanguage::Russian, "1Кор", 46},
      {NameLanguage::Russian, "1Кор.", 46}, {NameLanguage::Russian, "1 Кор.", 46},
      {NameLanguage::Russian, "2Кор", 47}, {NameLanguage::Russian, "Флп", 50},
      {NameLanguage::Russian, "Флм", 57},  {NameLanguage::Russian, "Иак", 59},
      {NameLanguage::Russian, "1Ин", 62},  {NameLanguage::Russian, "1 Ин.", 62},
      {NameLanguage::Russian, "Иуд", 65},  {NameLanguage::Russian, "Откр", 66},
      {NameLanguage::Russian, "Тов", 67},  {NameLanguage::Russian, "Сир", 71},
      {NameLanguage::Russian, "2Езд", 79},
  };
  for (const auto& c : cases) {
    // The lists are rebuilt for every case, so each case runs on a fresh encoding of the whole
    // table.
    EXPECT_EQ(LookUpBook(AllLists(c.language), To1251(c.typed)), c.book) << "typed '" << c.typed << "'";
  }
}

// rfind(start, 0) == 0 holds only when the list begins with the expected entries, in that order.
TEST(BookNamesTest, ListsStartWithTheUsualOneWordAbbreviation) {
  const struct {
    NameLanguage language;
    const char* osis;
    const char* start;  // UTF-8
  } cases[] = {
      {NameLanguage::English, "Gen", "Gen Ge Gn "},
      {NameLanguage::English, "John", "John Jn Jhn "},
      {NameLanguage::English, "1Cor", "1Cor 1Co 1 Cor "},
      {NameLanguage::Russian, "Gen", "Быт Бт Бытие Быт. Бт."},
      {NameLanguage::Russian, "John", "Ин Иоан Иоанна Ин. Иоан. Иоанна."},
      {NameLanguage::Russian, "1Cor", "1Кор 1 Кор 1Коринфянам 1Кор. 1 Кор."},
  };
  for (const auto& c : cases) {
    // An empty full name is passed, so the expected start comes from the table's abbreviations
    // alone.
    const std::string list = ShortNameList(c.osis, "", c.language);
    EXPECT_EQ(list.rfind(c.start, 0), 0u) << c.osis << ": " << list;
  }
  // Every book of the default table is checked: the first blank-separated word must equal its OSIS
  // name exactly. This is the word the reader's reference line shows.
  for (const BookNames& book : AllBookNames()) {
    const std::string list = ShortNameList(book.Osis, book.FullName);
    // The reader's reference line uses the first word; it must be the
    // whole first abbreviation.
    EXPECT_EQ(list.substr(0, list.find(' ')), std::string(book.Osis)) << list;
  }
  for (const BookNames& book : AllBookNames(NameLanguage::Russian)) {
    const std::string list = ShortNameList(book.Osis, book.FullName, NameLanguage::Russian);
    // For the Russian table, the first word of the list must be the first word of the book's own
    // Abbrevs.
    const std::string abbrevs = book.Abbrevs;
    EXPECT_EQ(list.substr(0, list.find(' ')), abbrevs.substr(0, abbrevs.find(' '))) << list;
  }
  // For a book that neither table knows, the list is built from the OSIS name. A one-word full
  // name is kept between it and the dotted form ("Abc Single Abc."), while a full name with a
  // blank is left out ("XYZ XYZ.").
  EXPECT_EQ(ShortNameList("XYZ", "Some Book"), "XYZ XYZ.");
  EXPECT_EQ(ShortNameList("Abc", "Single"), "Abc Single Abc.");
}

// The expected verdicts treat a language as Russian by its two-letter code, in any case, alone or
// followed by "_" or "-". "rus", "r" and "" fall back to English.
TEST(BookNamesTest, LanguagesWithRussianNames) {
  const struct {
    const char* lang;
    NameLanguage names;
  } cases[] = {
      {"ru", NameLanguage::Russian}, {"RU", NameLanguage::Russian}, {"ru_RU", NameLanguage::Russian},
      {"ru-Cyrl", NameLanguage::Russian}, {"uk", NameLanguage::Russian}, {"be", NameLanguage::Russian},
      {"bg", NameLanguage::Russian}, {"sr", NameLanguage::Russian}, {"en", NameLanguage::English},
      {"", NameLanguage::English}, {"rus", NameLanguage::English}, {"grc", NameLanguage::English},
      {"r", NameLanguage::English},
  };
  for (const auto& c : cases) EXPECT_EQ(NamesForLanguage(c.lang), c.names) << "Lang=" << c.lang;
}

// Only the 66 books of the canon get a number: Tob gives 0. The lookup is case-sensitive, so "gen"
// also gives 0.
TEST(BookNamesTest, CanonicalNumbers) {
  EXPECT_EQ(CanonicalBookNumber("Gen"), 1);
  EXPECT_EQ(CanonicalBookNumber("Mal"), 39);
  EXPECT_EQ(CanonicalBookNumber("Matt"), 40);
  EXPECT_EQ(CanonicalBookNumber("Rev"), 66);
  EXPECT_EQ(CanonicalBookNumber("Tob"), 0);
  EXPECT_EQ(CanonicalBookNumber("gen"), 0);
}

// Counts are per character, not per byte or per word: "naïve café" counts 2, and "Łódź" counts 3.
// Clean must hold exactly when both counts are zero.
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
      {"\xE4\xB8\xAD", "?", 0, 1},                                       // no equivalent
      {"\xCE\xB8\xCE\xB5\xCE\xBF\xCF\x82", "theos", 4, 0},               // Greek
      {"e\xCC\x81", "e", 1, 0},                                          // a combining accent
      // The rough breathing is an "h" before its word, wherever it stands.
      {"\xE1\xBC\xB1\xCE\xB5\xCF\x81\xCF\x8C\xCF\x82", "hieros", 5, 0},
      {"\xCE\xBF\xE1\xBD\x97\xCF\x84\xCE\xBF\xCF\x82", "houtos", 5, 0},
      {"\xCE\x9F\xE1\xBC\xB1 \xE1\xBC\x89", "Hoi Ha", 3, 0},
      {"\xE1\xBF\xA5\xE1\xBF\x86\xCE\xBC\xCE\xB1", "rhema", 4, 0},
      {"\xE1\xBC\x80\xCE\xB3\xCE\xAC\xCF\x80\xCE\xB7;", "agape;", 5, 0},  // smooth breathing
      // Hebrew: the consonants, without the points.
      {"\xD7\x91\xD6\xB0\xD6\xBC\xD7\xA8\xD6\xB5\xD7\x90\xD7\xA9\xD6\xB4\xD7\x81\xD7\x99\xD7\xAA", "br'shyt", 11, 0},
      {"\xFF" "a", "?a", 0, 1},                                          // not UTF-8
      {"a\xC3", "a?", 0, 1},                                             // cut short
      {"\xC0\xAF", "??", 0, 2},                                          // overlong "/"
  };
  // Each of the four results is checked separately and names its input, so one wrong count does
  // not hide the others.
  for (const auto& c : cases) {
    EncodeReport report;
    EXPECT_EQ(EncodeCp1251(c.utf8, report), c.cp1251) << "input '" << c.utf8 << "'";
    EXPECT_EQ(report.TransliteratedCount(), c.transliterated) << "input '" << c.utf8 << "'";
    EXPECT_EQ(report.UnmappedCount(), c.unmapped) << "input '" << c.utf8 << "'";
    EXPECT_EQ(report.Clean(), c.transliterated == 0 && c.unmapped == 0) << "input '" << c.utf8 << "'";
  }
}

// The report keeps one entry per distinct character with its count, so æ seen twice gives "ae 2".
// An unmapped character is shown by its code point, the character itself and its count.
TEST(Encode1251Test, ReportNamesEveryChange) {
  EncodeReport report;
  EncodeCp1251("C\xC3\xA6sar, C\xC3\xA6sar, \xC3\x86non \xE4\xB8\xAD", report);
  EXPECT_EQ(report.DescribeTransliterated(), "\xC3\x86\xE2\x86\x92" "Ae 1, \xC3\xA6\xE2\x86\x92" "ae 2");
  EXPECT_EQ(report.DescribeUnmapped(), "U+4E2D \xE4\xB8\xAD 1");
}

// Runs of blanks, tabs, CR, LF and no-break spaces become one blank, and both ends are trimmed. A
// text of blanks alone becomes empty, and multibyte Cyrillic is left as it is.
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

// Runs of slashes collapse to a single "/", so no value can hold the "//" that starts a comment
// line in the description. A line break becomes a blank, and the value is trimmed.
TEST(ModuleWriterTest, DescriptionValuesStayOnOneLineWithoutComments) {
  EXPECT_EQ(DescriptionValue("see http://example.org"), "see http:/example.org");
  EXPECT_EQ(DescriptionValue("a///b"), "a/b");
  EXPECT_EQ(DescriptionValue(" two\nlines "), "two lines");
}

// The library name is marked with a prefix, so the tests can tell when the writer kept it rather
// than a name from a table.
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
  // The module has 7 verses in all: Genesis has 3 + 1, and each of the other three books has 1.
  // Its description holds "//", its Genesis text holds one æ, and its Malachi verse holds a line
  // break.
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
  // Canon books come first in canonical order (Gen, then Mal), then the rest keep library order
  // (Tob before Odd.Name), even though Tob came before Mal in the library.
  for (const SourceBook* book : OrderBooks(module)) order.push_back(book->Osis);
  EXPECT_EQ(order, (std::vector<std::string>{"Gen", "Mal", "Tob", "Odd.Name"}));
}

// The expected header follows from SmallModule: 4 books, no New Testament book, and Apocrypha=Y
// because Tob and Odd.Name lie outside the canon. BibleName is "Test / Bible" once "//" is
// collapsed.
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
  // Only the header and the first book block are compared whole; later blocks are looked for by
  // content.
  EXPECT_EQ(files.Description.substr(0, expectedStart.size()), expectedStart) << files.Description;
  // The file name numbers the book by its output position, and the dot of "Odd.Name" becomes "_".
  // The unknown book keeps the library's full name and gets only its OSIS name as ShortName.
  EXPECT_NE(files.Description.find("PathName=04_Odd_Name.txt\nFullName=Library name of Odd.Name\n"
                                   "ShortName=Odd.Name\nChapterQty=1\n"),
            std::string::npos)
      << files.Description;

  ASSERT_EQ(files.Books.size(), 4u);
  EXPECT_EQ(files.Books[0].first, "01_Gen.txt");
  // Each chapter gets its own heading, and verse numbers restart at 1 in each chapter. The empty
  // second verse still gets its numbered line, so the verse after it stays number 3.
  EXPECT_EQ(files.Books[0].second,
            "<h2>Genesis</h2>\n"
            "<h4>Genesis 1</h4>\n"
            "<#>1 In the beginning\n"
            "<#>2 \n"  // an empty verse keeps its line
            "<#>3 Caesar\n"
            "<h4>Genesis 2</h4>\n"
            "<#>1 Two\n");
  // The line break inside the Malachi verse is joined into a blank, as JoinVerseLines does.
  EXPECT_EQ(files.Books[1].second, "<h2>Malachi</h2>\n<h4>Malachi 1</h4>\n<#>1 Malachi line\n");
  EXPECT_EQ(files.Books[2].first, "03_Tob.txt");
}

// Same books as SmallModule, but with a Russian language code. The full names, the lists and the
// headings come from the Russian table in 1251, so the expected lines are encoded with To1251
// before they are searched for.
TEST(ModuleWriterTest, ARussianTextGetsRussianNames) {
  SourceModule module = SmallModule();
  module.Language = "ru";
  module.Description = "Synodal";
  EncodeReport report;
  const ModuleFiles files = BuildModuleFiles(module, report);
  const std::string expected[] = {
      "BibleName=" + To1251("Библия (Synodal)") + "\n",
      "PathName=01_Gen.txt\nFullName=" + To1251("Бытие") + "\nShortName=" +
          To1251("Быт Бт Бытие Быт. Бт.") + "\nChapterQty=2\n",
      "FullName=" + To1251("Малахия") + "\n",
      // A book neither table knows keeps the library's name.
      "FullName=Library name of Odd.Name\nShortName=Odd.Name\n",
  };
  for (const std::string& line : expected) {
    // On failure, both the line and the description are shown back in UTF-8, so the message is
    // readable.
    EXPECT_NE(files.Description.find(line), std::string::npos) << Cp1251ToUtf8(line) << "\nin\n"
                                                               << Cp1251ToUtf8(files.Description);
  }
  EXPECT_EQ(files.Books[0].second.rfind("<h2>" + To1251("Бытие") + "</h2>\n<h4>" + To1251("Бытие 1") + "</h4>\n", 0),
            0u);
}

// The expected names wrap a Russian-language description that has no Cyrillic in "Библия (...)",
// keep a Cyrillic description as it is, and fall back to "Библия" alone when the description is
// empty. Other languages keep the description.
TEST(ModuleWriterTest, BibleNameIsRussianForARussianText) {
  const struct {
    const char* language;
    const char* description;
    const char* name;
  } cases[] = {
      {"en", "King James Version", "King James Version"},
      {"de", "Luther 1912", "Luther 1912"},
      {"ru", "Synodal Translation (1876)", "Библия (Synodal Translation (1876))"},
      {"uk", "Ogienko", "Библия (Ogienko)"},
      {"ru", "Синодальный перевод", "Синодальный перевод"},
      {"ru", "", "Библия"},
  };
  for (const auto& c : cases) {
    SourceModule module;
    module.Language = c.language;
    module.Description = c.description;
    EXPECT_EQ(BibleName(module), c.name) << c.language << " " << c.description;
  }
}

TEST(ModuleWriterTest, WritesTheFilesAndReportsAFolderItCannotMake) {
  namespace fs = std::filesystem;
  // The process id in the folder name keeps test processes that run side by side from sharing a
  // folder; the folder is emptied first in case an earlier run left it.
  const auto dir = fs::temp_directory_path() /
                   ("versana_import_test_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  EncodeReport report;
  const ModuleFiles files = BuildModuleFiles(SmallModule(), report);
  std::string error;
  // The folder "mod" does not exist yet, so the write has to create it.
  ASSERT_TRUE(WriteModuleFiles(files, (dir / "mod").string(), error)) << error;
  std::ifstream in(dir / "mod" / "01_Gen.txt", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), files.Books[0].second);
  EXPECT_TRUE(std::filesystem::exists(dir / "mod" / "versana.ini"));

  std::ofstream(dir / "plain_file") << "x";
  // A folder cannot be made under a plain file, and the error must name the path that failed.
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
  // CheckFolderWritable gives the same verdicts as a real write. A missing path two levels deep
  // counts as writable, and the error text is empty exactly when the folder is writable.
  for (const auto& c : cases) {
    error.clear();
    EXPECT_EQ(CheckFolderWritable(c.folder.string(), error), c.writable) << c.folder << ": " << error;
    EXPECT_EQ(error.empty(), c.writable) << c.folder;
  }
  // "new" is checked only after the check above, so this proves the check created nothing.
  EXPECT_FALSE(fs::exists(dir / "new")) << "a check must not create anything";
  std::filesystem::remove_all(dir);
}

// A module is written whole or not at all: an existing module is replaced
// only when asked, a failed write leaves it as it was, and nothing else is
// left beside it.
TEST(ModuleWriterTest, WritesAModuleWholeOrNotAtAll) {
  namespace fs = std::filesystem;
  // The steps depend on each other: an old module is written first, then every failed write is
  // checked to leave it byte for byte, and entries() checks that no leftover file or folder
  // appears beside "mod".
  const auto dir = fs::temp_directory_path() / ("versana_whole_test_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const auto read = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  };
  const auto entries = [&dir] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  EncodeReport report;
  ModuleFiles old = BuildModuleFiles(SmallModule(), report);
  // The two builds differ only by a trailing comment line in the description, so read() can tell
  // which one is on disk.
  old.Description += "// old\n";
  ModuleFiles fresh = BuildModuleFiles(SmallModule(), report);
  fresh.Description += "// new\n";
  const std::string mod = (dir / "mod").string();
  std::string error;

  ASSERT_TRUE(WriteModuleFiles(old, mod, error)) << error;
  EXPECT_EQ(read(dir / "mod" / "versana.ini"), old.Description);

  // Without the replace flag, an existing module is refused, and the error points to --replace.
  // CheckImportTarget gives the same verdict ahead of time and accepts once replacing is allowed.
  EXPECT_FALSE(WriteModuleFiles(fresh, mod, error));
  EXPECT_NE(error.find("--replace"), std::string::npos) << error;
  EXPECT_FALSE(CheckImportTarget(mod, false, error));
  EXPECT_TRUE(CheckImportTarget(mod, true, error)) << error;
  EXPECT_EQ(read(dir / "mod" / "versana.ini"), old.Description);

  ModuleFiles broken = fresh;
  // A book path inside a folder that does not exist makes the write fail part way, even with
  // replacing allowed.
  broken.Books.emplace_back("no_such_folder/book.txt", "text");
  EXPECT_FALSE(WriteModuleFiles(broken, mod, error, true));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  // After that failure, both the old description and the old book must still be there, so the old
  // module is replaced only after every file is written.
  EXPECT_EQ(read(dir / "mod" / "versana.ini"), old.Description);
  EXPECT_EQ(read(dir / "mod" / "01_Gen.txt"), old.Books[0].second);
  EXPECT_EQ(entries(), std::vector<std::string>{"mod"});

  ASSERT_TRUE(WriteModuleFiles(fresh, mod, error, true)) << error;
  EXPECT_EQ(read(dir / "mod" / "versana.ini"), fresh.Description);
  EXPECT_EQ(entries(), std::vector<std::string>{"mod"});

  // An existing empty folder counts as a place for a new module even without the replace flag.
  fs::create_directories(dir / "empty");
  EXPECT_TRUE(WriteModuleFiles(fresh, (dir / "empty").string(), error)) << error;
  EXPECT_EQ(read(dir / "empty" / "versana.ini"), fresh.Description);
  fs::create_directories(dir / "other");
  std::ofstream(dir / "other" / "notes.txt") << "mine";
  // A folder with files but no module is refused even when replacing is allowed, and its files are
  // left alone.
  EXPECT_FALSE(WriteModuleFiles(fresh, (dir / "other").string(), error, true));
  EXPECT_NE(error.find("no module"), std::string::npos) << error;
  EXPECT_EQ(read(dir / "other" / "notes.txt"), "mine");

  // WriteFileWhole replaces an existing file. It fails under a plain file, and the directory
  // listing afterwards shows it left nothing beside its target.
  ASSERT_TRUE(WriteFileWhole((dir / "xref.dat").string(), "first", error)) << error;
  ASSERT_TRUE(WriteFileWhole((dir / "xref.dat").string(), "second", error)) << error;
  EXPECT_EQ(read(dir / "xref.dat"), "second");
  EXPECT_FALSE(WriteFileWhole((dir / "other" / "notes.txt" / "x.dat").string(), "x", error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(entries(), (std::vector<std::string>{"empty", "mod", "other", "xref.dat"}));
  fs::remove_all(dir);
}

// The six bytes of each record are copied into ints, so records compare as plain values and a
// failure prints numbers.
std::vector<std::array<int, 6>> Records(const XrefBuild& build) {
  std::vector<std::array<int, 6>> out;
  for (const XrefRecord& r : build.Records) {
    out.push_back({r.Bytes[0], r.Bytes[1], r.Bytes[2], r.Bytes[3], r.Bytes[4], r.Bytes[5]});
  }
  return out;
}

// Each kept pair gives two records, one for each direction. The repeated Mark–Mal pair counts as 2
// duplicates, one per direction. Tob, Wis and a chapter past 255 count as 3 dropped. A verse
// paired with itself gives nothing and is counted in neither tally.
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
  // Records are ordered by their first place: Isa 23, Mal 39, Matt 40, Mark 41. Records that share
  // a first place keep the order of the input pairs: Isa 40:3 lists Mark before Matt, and Mark 1:2
  // lists Mal before Isa.
  const std::vector<std::array<int, 6>> expected = {
      {23, 40, 3, 41, 1, 2}, {23, 40, 3, 40, 3, 3}, {39, 3, 1, 41, 1, 2},
      {40, 3, 3, 23, 40, 3}, {41, 1, 2, 39, 3, 1},  {41, 1, 2, 23, 40, 3},
  };
  EXPECT_EQ(Records(build), expected);
  // The file is the records' bytes back to back: 6 records of 6 bytes make 36. Offset 24 is the
  // fifth record, Mark 1:2 to Mal 3:1, which is 41 1 2 39 3 1 in hex.
  const std::string bytes = CrossRefFileBytes(build.Records);
  ASSERT_EQ(bytes.size(), 36u);
  EXPECT_EQ(bytes.substr(24, 6), std::string("\x29\x01\x02\x27\x03\x01", 6));
}

TEST(XrefBuilderTest, ChaptersWithRecords) {
  // Records go both ways, so the chapters of both ends show up: Mark 1 and Mal 3 from the first
  // pair, and Mark 1 and Mark 2 from the second.
  const XrefBuild build = BuildCrossRefRecords({{{"Mark", 1, 2}, {"Mal", 3, 1}}, {{"Mark", 1, 9}, {"Mark", 2, 1}}});
  const std::set<std::pair<int, int>> expected = {{39, 3}, {41, 1}, {41, 2}};
  EXPECT_EQ(RecordChapters(build.Records), expected);
}

// Each <lb/> and each <item> starts a line of its own. A line without any osisRef is left out
// ("Marries" gives nothing), a tag other than <ref> is ignored, and a self-closing <ref> still
// counts.
TEST(ReferenceSourcesTest, TopicalLinesSplitAtLineBreaksAndItems) {
  const struct {
    const char* entry;
    std::vector<std::vector<std::string>> lines;
  } cases[] = {
      {"", {}},
      {"<entryFree n=\"A\"> <def> <lb/>\xE2\x86\x92 A province <ref osisRef=\"Luke.3.1\">Lu 3:1</ref></def>",
       {{"Luke.3.1"}}},
      {"<lb/>\xE2\x86\x92 Son of Terah <ref osisRef=\"Gen.11.26\">Ge 11:26</ref>,<ref osisRef=\"Gen.11.27\">27</ref>"
       " <lb/>\xE2\x86\x92 Marries <lb/>\xE2\x86\x92 Lives in Ur <ref osisRef=\"Gen.11.31\">Ge 11:31</ref>; "
       "<ref osisRef=\"Neh.9.7\">Ne 9:7</ref>",
       {{"Gen.11.26", "Gen.11.27"}, {"Gen.11.31", "Neh.9.7"}}},
      // The instances under a sub-topic are lines of their own; a link to
      // another topic (no osisRef) names no place.
      {"<lb/>\xE2\x86\x92 INSTANCES OF <list> <item>Daniel <ref osisRef=\"Dan.1.8\">Da 1:8</ref>,"
       "<ref osisRef=\"Dan.1.12\">12</ref></item> <item>Rechabites <ref osisRef=\"Jer.35.6-Jer.35.14\">"
       "Jer 35:6-14</ref></item> <item>See <ref target=\"Nave:TEMPERANCE\">TEMPERANCE</ref></item> </list>",
       {{"Dan.1.8", "Dan.1.12"}, {"Jer.35.6-Jer.35.14"}}},
      {"<reference osisRef=\"Gen.1.1\">x</reference><ref osisRef=\"Gen.1.2\"/>", {{"Gen.1.2"}}},
      {"<lb/><ref osisRef=\"Gen.1.1\"", {}},  // cut off inside a tag
  };
  for (const auto& c : cases) EXPECT_EQ(TopicLineRefs(c.entry), c.lines) << "entry '" << c.entry << "'";
}

// A range gives its first verse, and a chapter with no verse gives verse 1.
TEST(ReferenceSourcesTest, OsisReferencesGiveTheirFirstVerse) {
  const struct {
    const char* ref;
    const char* osis;
    int chapter, verse;
  } good[] = {
      {"Gen.1.2", "Gen", 1, 2},
      {"Lev.10.8-Lev.10.10", "Lev", 10, 8},
      {"Gen.13", "Gen", 13, 1},
      {"Ps.119.176", "Ps", 119, 176},
      {"1Cor.13.4-1Cor.13.7", "1Cor", 13, 4},
      {"Gen.12-Gen.13", "Gen", 12, 1},
  };
  for (const auto& c : good) {
    XrefPlace place;
    ASSERT_TRUE(ParseOsisRef(c.ref, place)) << c.ref;
    EXPECT_EQ(place.Osis, c.osis) << c.ref;
    EXPECT_EQ(place.Chapter, c.chapter) << c.ref;
    EXPECT_EQ(place.Verse, c.verse) << c.ref;
  }
  // The refused forms are a missing or empty part, non-digits, a zero or negative number, trailing
  // letters, a chapter too large, and a leading "-".
  for (const char* bad : {"", "Gen", "Gen.", ".1.1", "Gen.x.2", "Gen.1.", "Gen.1.2a", "Gen.0.1",
                          "Gen.1.-3", "Gen.99999.1", "-Gen.1.1"}) {
    XrefPlace place;
    EXPECT_FALSE(ParseOsisRef(bad, place)) << "'" << bad << "'";
  }
}

// Each place is paired with every later distinct place, in order of first occurrence. The limit
// counts distinct places: {a, b, a, c, b} has 3, which a limit of 3 allows, while {a, b, c} under
// a limit of 2 gives nothing.
TEST(ReferenceSourcesTest, TopicalLinePairsEachPlaceWithTheLaterOnes) {
  const XrefPlace a{"Gen", 1, 1}, b{"Gen", 1, 2}, c{"John", 1, 1};
  const auto shown = [](const std::vector<XrefPair>& pairs) {
    std::string text;
    for (const XrefPair& p : pairs) {
      text += p.From.Osis + std::to_string(p.From.Verse) + ">" + p.To.Osis + std::to_string(p.To.Verse) + " ";
    }
    return text;
  };
  EXPECT_EQ(shown(TopicLinePairs({a, b, c}, 8)), "Gen1>Gen2 Gen1>John1 Gen2>John1 ");
  EXPECT_EQ(shown(TopicLinePairs({a, b, a, c, b}, 3)), "Gen1>Gen2 Gen1>John1 Gen2>John1 ");
  EXPECT_EQ(shown(TopicLinePairs({a, b, c}, 2)), "");  // too long a line
  EXPECT_EQ(shown(TopicLinePairs({a}, 8)), "");
  EXPECT_EQ(shown(TopicLinePairs({}, 8)), "");
}

// Duplicates are dropped by lookup, not by scanning the places kept: the
// pairs are those of the plain first-occurrence rule, for short lines and
// for long lines full of repeats.
TEST(ReferenceSourcesTest, TopicalLinePairsMatchTheFirstOccurrenceRule) {
  // The quadratic reference: keep each place the first time it is seen, give nothing if more than
  // maxPlaces remain, then pair each kept place with those after it.
  const auto plain = [](const std::vector<XrefPlace>& places, std::size_t maxPlaces) {
    std::vector<XrefPlace> distinct;
    for (const XrefPlace& place : places) {
      bool seen = false;
      for (const XrefPlace& p : distinct) {
        seen = seen || (p.Osis == place.Osis && p.Chapter == place.Chapter && p.Verse == place.Verse);
      }
      if (!seen) distinct.push_back(place);
    }
    std::string text;
    if (distinct.size() > maxPlaces) return text;
    for (std::size_t i = 0; i < distinct.size(); ++i) {
      for (std::size_t j = i + 1; j < distinct.size(); ++j) {
        text += distinct[i].Osis + std::to_string(distinct[i].Chapter) + "." +
                std::to_string(distinct[i].Verse) + ">" + distinct[j].Osis +
                std::to_string(distinct[j].Chapter) + "." + std::to_string(distinct[j].Verse) + " ";
      }
    }
    return text;
  };
  const auto shown = [](const std::vector<XrefPair>& pairs) {
    std::string text;
    for (const XrefPair& p : pairs) {
      text += p.From.Osis + std::to_string(p.From.Chapter) + "." + std::to_string(p.From.Verse) +
              ">" + p.To.Osis + std::to_string(p.To.Chapter) + "." + std::to_string(p.To.Verse) + " ";
    }
    return text;
  };
  const char* books[] = {"Gen", "Exod", "John"};
  // A fixed seed makes every run draw the same places, so a failure repeats. Places are drawn from
  // 3 books × 2 chapters × 4 verses, 24 in all, so the long lines are mostly repeats.
  unsigned state = 12345;
  const auto next = [&state](unsigned n) {
    // A linear congruential step. Only its upper bits are taken (>> 16), and they are reduced
    // modulo n to pick an index.
    state = state * 1103515245u + 12345u;
    return (state >> 16) % n;
  };
  // The sizes include 0, lines below, at and above the limits used, and 3000, where repeats
  // outnumber distinct places many times over.
  for (std::size_t size : {0u, 1u, 2u, 5u, 8u, 9u, 12u, 40u, 3000u}) {
    for (int round = 0; round < 20; ++round) {
      std::vector<XrefPlace> places;
      for (std::size_t i = 0; i < size; ++i) {
        places.push_back({books[next(3)], static_cast<int>(next(2)) + 1, static_cast<int>(next(4)) + 1});
      }
      // A limit of 0 must give nothing for any non-empty line, and 30 is above the 24 possible
      // places, so those rounds are never cut off.
      for (std::size_t maxPlaces : {0u, 3u, 8u, 30u}) {
        EXPECT_EQ(shown(TopicLinePairs(places, maxPlaces)), plain(places, maxPlaces))
            << size << " places, at most " << maxPlaces;
      }
    }
  }
}

// Several places in one osisRef are joined with "; " for the parser. A reference carrying a module
// prefix ("Scofield:") is left out, while a bare "3:7" is kept.
TEST(ReferenceSourcesTest, CommentaryReferencesReadyForTheParser) {
  const struct {
    const char* entry;
    std::vector<std::string> refs;
  } cases[] = {
      {"", {}},
      {"<hi type=\"bold\">without form</hi> <reference osisRef=\"jer 4:23-27\">Jeremiah 4:23-26</reference>; "
       "<reference osisRef=\"isa 24:1\">Isaiah 24:1</reference>",
       {"jer 4:23-27", "isa 24:1"}},
      {"<reference osisRef=\"lu 15:4 lu 15:6 lu 15:32\">Luke 15:4,6,32</reference>"
       "<reference osisRef=\"1co 2:14\">x</reference><reference osisRef=\"ge 1\">y</reference>",
       {"lu 15:4; lu 15:6; lu 15:32", "1co 2:14", "ge 1"}},
      // Links to other notes and a book introduction are left out.
      {"<hi type=\"italic\">(See Scofield \"<reference osisRef=\"Scofield:Mt 4:8\">Matthew 4:8</reference>\")</hi>",
       {}},
      {"<reference osisRef=\"Scofield:1Jo 3:7\">x</reference><reference osisRef=\"3:7\">y</reference>",
       {"3:7"}},
      {"<div/> <title type=\"x-s\">Book Introduction - Genesis</title> <reference osisRef=\"mt 19:4-6\">"
       "</reference> <hi type=\"bold\">beginning</hi> <reference osisRef=\"joh 1:1\">John 1:1</reference>",
       {"joh 1:1"}},
      {"<title type=\"x-s\">Book Introduction - Ruth</title> <reference osisRef=\"mt 1:5\"></reference>", {}},
      {"<reference>no place</reference><references osisRef=\"x 1:1\"/><reference osisRef=\"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(CommentaryRefs(c.entry), c.refs) << "entry '" << c.entry << "'";
}

// A blank is put where a removed note joined two words. None is added before punctuation or at
// either end, and two notes in a row still give a single blank. Only a closed <note> is removed,
// so "<notes>" and an unclosed note pass through as they are.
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
    // The nullptr means no note bodies are collected here.
    EXPECT_EQ(CloseNoteGaps(ReplaceNotes(c.raw, nullptr)), c.text) << "raw '" << c.raw << "'";
  }
}

// Only the body of a crossReference note is collected; the footnote is dropped, and in the body
// the x-origin reference gives way to the reference after it.
TEST(OsisNotesTest, CollectsCrossReferenceNotesOnly) {
  std::vector<std::string> bodies;
  ReplaceNotes("a<note placement=\"foot\">foot</note> b<note type=\"crossReference\">"
               "<reference subType=\"x-origin\" type=\"annotateRef\">1:2 </reference>"
               "<reference>Malachi 3:1</reference></note>",
               &bodies);
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(CrossRefNoteText(bodies[0]), "Malachi 3:1");
}

// The expected text drops a leading "See", turns the en dash into "-", trims the blanks, decodes
// "&amp;", and skips the x-origin reference.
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

// Flags may come before or after the names. With --xref, the last argument is the target and every
// name before it is a source, the first of them being the module.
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
      {{"--xref", "engWEB2015eb", "Nave", "Scofield", "x.dat"}, Command::CrossRefs, false,
       "engWEB2015eb", "x.dat"},
      {{"--list"}, Command::List, false, "", ""},
      {{"--help"}, Command::Help, false, "", ""},
      {{"--topics", "Nave", "topics.dat"}, Command::Topics, false, "Nave", "topics.dat"},
      {{"Nave", "--topics", "t.dat"}, Command::Topics, false, "Nave", "t.dat"},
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
    if (c.action == Command::CrossRefs) {
      // The expected sources are every argument between --xref and the target, so this slicing
      // relies on --xref being first in these cases.
      EXPECT_EQ(options.Sources, std::vector<std::string>(c.args.begin() + 1, c.args.end() - 1)) << shown;
    }
  }
  // --replace is accepted before or after the names, and together with --strict, for a plain
  // import.
  for (const auto& args : {std::vector<std::string>{"--replace", "KJV", "kjv"},
                           std::vector<std::string>{"KJV", "kjv", "--replace", "--strict"}}) {
    ImportOptions options;
    std::string error;
    ASSERT_TRUE(ParseImportOptions(args, options, error)) << error;
    EXPECT_TRUE(options.Replace);
    EXPECT_EQ(options.Target, "kjv");
  }
  // Refused forms: --replace or --strict together with another mode, a wrong number of names, an
  // unknown flag, an empty module or source name, and --topics with anything but one module and
  // one target.
  const std::vector<std::vector<std::string>> bad = {
      {"--replace", "--xref", "KJV", "x"}, {"--list", "--replace"},
      {}, {"KJV"}, {"KJV", "a", "b"}, {"--xref", "KJV"}, {"--strict", "--xref", "KJV", "x"},
      {"--list", "KJV"}, {"--force", "KJV", "kjv"}, {"", "kjv"}, {"--xref", "KJV", "", "x.dat"},
      {"--topics", "Nave"}, {"--topics", "Nave", "a", "b"}, {"--topics", "--xref", "Nave", "t"},
      {"--topics", "--replace", "Nave", "t"}, {"--list", "--topics"}, {"--topics", "", "t"},
  };
  // Every refusal must also explain itself: an empty error message fails the test.
  for (const auto& args : bad) {
    ImportOptions options;
    std::string error;
    EXPECT_FALSE(ParseImportOptions(args, options, error)) << ::testing::PrintToString(args);
    EXPECT_FALSE(error.empty()) << ::testing::PrintToString(args);
  }
}

}  // namespace
}  // namespace versana::import
