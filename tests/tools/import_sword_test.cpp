// The importer on the SWORD texts installed on this machine: the modules
// kjv/ and web/ and xref.dat that the build places in the program folder,
// read here byte for byte, and the importer's refusals.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "bible.h"
#include "string_procs.h"
#include "text1251.h"
#include "text_file.h"

namespace {

namespace fs = std::filesystem;

std::string ProgramDir() {
  // When the variable is unset, paths become "/kjv" and the like. The modules then fail to load,
  // and the tests fail on Loaded rather than crashing.
  const char* dir = std::getenv("VERSANA_PROGRAM_DIR");
  return dir != nullptr ? dir : "";
}

struct BookEntry {
  // Values are kept exactly as read; ChapterQty is compared as a string against a count converted
  // with std::to_string.
  std::string PathName, FullName, ShortName, ChapterQty;
};

// A module description read by the format's rules, plain enough to check
// the files without the reader's own code.
struct Module {
  std::string Folder;
  std::map<std::string, std::string> Values;  // module-wide keys
  // Keys keeps book keys as well, so tests can check the order the lines come in.
  std::vector<std::string> Keys;               // every key, in file order
  std::vector<BookEntry> Books;
  // Loaded is set only after versana.ini was read, so every test asserts it before using Values or
  // Books.
  bool Loaded = false;

  explicit Module(const std::string& folder) : Folder(folder) {
    std::vector<std::string> lines;
    if (!versana::ReadLines(versana::DefaultFileSystem(), folder + "/versana.ini", lines)) return;
    for (const std::string& line : lines) {
      const std::size_t eq = line.find('=');
      // Lines without '=' are skipped, and so is any line containing "//" anywhere, including one
      // inside a value.
      if (eq == std::string::npos || line.find("//") != std::string::npos) continue;
      const std::string key = line.substr(0, eq);
      const std::string value = line.substr(eq + 1);
      Keys.push_back(key);
      // Each PathName starts a book, and the three book keys after it fill that book. A repeated
      // module-wide key keeps its last value.
      if (key == "PathName") Books.push_back({value, "", "", ""});
      else if (key == "FullName") Books.back().FullName = value;
      else if (key == "ShortName") Books.back().ShortName = value;
      else if (key == "ChapterQty") Books.back().ChapterQty = value;
      else Values[key] = value;
    }
    Loaded = true;
  }

  // Chapters of book `number` (from 1); each verse line with its sign
  // removed.
  std::vector<std::vector<std::string>> Chapters(int number) const {
    std::vector<std::string> lines;
    std::vector<std::vector<std::string>> chapters;
    // Book numbers start at 1; Books.at throws for a number past the list.
    if (!versana::ReadLines(versana::DefaultFileSystem(), Folder + "/" + Books.at(number - 1).PathName, lines)) {
      ADD_FAILURE() << "cannot read book " << number << " of " << Folder;
      return chapters;
    }
    // Values.at throws if the description has no ChapterSign or VerseSign.
    const std::string& chapterSign = Values.at("ChapterSign");
    const std::string& verseSign = Values.at("VerseSign");
    for (const std::string& line : lines) {
      // The chapter sign is tested first, so a line holding both signs starts a chapter. Lines
      // with neither sign are ignored.
      if (line.find(chapterSign) != std::string::npos) {
        chapters.emplace_back();
      } else if (line.find(verseSign) != std::string::npos) {
        if (chapters.empty()) ADD_FAILURE() << "verse line before the first chapter: " << line;
        else chapters.back().push_back(line.substr(line.find(verseSign) + verseSign.size()));
      }
    }
    return chapters;
  }

  std::string Verse(int book, int chapter, int verse) const {
    // The whole book file is re-read and split on every call.
    const auto chapters = Chapters(book);
    // These marker strings never equal an expected verse line, so a missing chapter or verse shows
    // up in the failure message.
    if (chapter > static_cast<int>(chapters.size())) return "<no chapter>";
    const auto& verses = chapters[chapter - 1];
    if (verse > static_cast<int>(verses.size())) return "<no verse>";
    return verses[verse - 1];
  }
};

const Module& Kjv() {
  // The function-local static is built once, on first use, and shared by every test that calls
  // Kjv().
  static const Module module(ProgramDir() + "/kjv");
  return module;
}

const Module& Web() {
  static const Module module(ProgramDir() + "/web");
  return module;
}

TEST(ShippedModulesTest, SpotVerses) {
  // The expected lines are windows-1251 bytes: \xB6 is the pilcrow and \x93 and \x94 are the curly
  // quotes.
  const struct {
    const Module& module;
    int book, chapter, verse;
    const char* line;
  } cases[] = {
      {Kjv(), 1, 1, 1, "1 In the beginning God created the heaven and the earth."},
      {Kjv(), 43, 3, 16,
       "16 \xB6 For God so loved the world, that he gave his only begotten Son, that whosoever "
       "believeth in him should not perish, but have everlasting life."},
      {Kjv(), 19, 119, 176,
       "176 I have gone astray like a lost sheep; seek thy servant; for I do not forget thy "
       "commandments."},
      {Kjv(), 66, 22, 21, "21 The grace of our Lord Jesus Christ be with you all. Amen."},
      // æ is transliterated.
      {Kjv(), 40, 22, 17,
       "17 Tell us therefore, What thinkest thou? Is it lawful to give tribute unto Caesar, or not?"},
      // The note between "God" and "created" leaves a blank, not a glued word.
      {Web(), 1, 1, 1, "1 In the beginning, God created the heavens and the earth."},
      // Poetry lines joined into one line; quotes in 1251.
      {Web(), 41, 1, 2,
       "2 As it is written in the prophets, \x93" "Behold, I send my messenger before your face, "
       "who will prepare your way before you:"},
      // An empty verse keeps its line.
      {Web(), 42, 17, 36, "36 "},
      {Web(), 42, 17, 37,
       "37 They, answering, asked him, \x93Where, Lord?\x94 He said to them, \x93Where the body "
       "is, there the vultures will also be gathered together.\x94"},
  };
  for (const auto& c : cases) {
    // ASSERT stops the whole test at the first module that did not load, rather than reporting
    // every case.
    ASSERT_TRUE(c.module.Loaded) << c.module.Folder;
    EXPECT_EQ(c.module.Verse(c.book, c.chapter, c.verse), c.line)
        << c.module.Folder << " " << c.book << " " << c.chapter << ":" << c.verse;
  }
}

TEST(ShippedModulesTest, KjvDescriptionAndTotals) {
  const Module& kjv = Kjv();
  ASSERT_TRUE(kjv.Loaded) << kjv.Folder;
  EXPECT_EQ(kjv.Values.at("BibleName"), "King James Version");
  EXPECT_EQ(kjv.Values.at("BibleShortName"), "KJV");
  EXPECT_EQ(kjv.Values.at("Bible"), "Y");
  EXPECT_EQ(kjv.Values.at("OldTestament"), "Y");
  EXPECT_EQ(kjv.Values.at("NewTestament"), "Y");
  EXPECT_EQ(kjv.Values.at("Apocrypha"), "N");
  EXPECT_EQ(kjv.Values.at("BookQty"), "66");
  EXPECT_EQ(kjv.Values.at("Alphabet"), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  ASSERT_EQ(kjv.Books.size(), 66u);
  EXPECT_EQ(kjv.Books[42].FullName, "John");
  // rfind with position 0 checks only that ShortName starts with these forms.
  EXPECT_EQ(kjv.Books[42].ShortName.rfind("John Jn Jhn ", 0), 0u) << kjv.Books[42].ShortName;

  // Each book is a group of lines in the order PathName, FullName,
  // ShortName, ChapterQty.
  std::string order;
  for (const std::string& key : kjv.Keys) {
    if (key == "PathName") order += "P";
    if (key == "FullName") order += "F";
    if (key == "ShortName") order += "S";
    if (key == "ChapterQty") order += "C";
  }
  std::string expected;
  // Any missing, extra or reordered book key breaks the string of 66 "PFSC" groups.
  for (int i = 0; i < 66; ++i) expected += "PFSC";
  EXPECT_EQ(order, expected);

  long verses = 0;
  long chapters = 0;
  for (int book = 1; book <= 66; ++book) {
    const auto content = kjv.Chapters(book);
    // The chapters found in each book file must match the count its description declares.
    EXPECT_EQ(std::to_string(content.size()), kjv.Books[book - 1].ChapterQty) << "book " << book;
    chapters += static_cast<long>(content.size());
    for (const auto& chapter : content) verses += static_cast<long>(chapter.size());
  }
  // 1189 chapters and 31102 verses are the counts of the 66-book Protestant canon.
  EXPECT_EQ(chapters, 1189);
  EXPECT_EQ(verses, 31102);
}

TEST(ShippedModulesTest, EveryVerseLineStartsWithItsNumberAndABlank) {
  for (const Module* module : {&Kjv(), &Web()}) {
    ASSERT_TRUE(module->Loaded) << module->Folder;
    for (int book = 1; book <= static_cast<int>(module->Books.size()); ++book) {
      int chapterNumber = 0;
      for (const auto& chapter : module->Chapters(book)) {
        ++chapterNumber;
        for (std::size_t v = 0; v < chapter.size(); ++v) {
          const std::string number = std::to_string(v + 1) + " ";
          // The line must start with its own position and a blank. An empty verse such as "36 "
          // passes because its prefix is all there is.
          if (chapter[v].compare(0, number.size(), number) != 0 ||
              chapter[v].find_first_of("\r\n\t") != std::string::npos ||
              chapter[v].find("  ") != std::string::npos) {
            ADD_FAILURE() << module->Folder << " book " << book << " " << chapterNumber << ":"
                          << v + 1 << " '" << chapter[v] << "'";
            // The test stops at the first bad line, so a broken module gives one failure, not
            // thousands.
            return;
          }
        }
      }
    }
  }
}

TEST(ShippedModulesTest, WebPutsTheDeuterocanonAfterBook66) {
  const Module& web = Web();
  ASSERT_TRUE(web.Loaded) << web.Folder;
  EXPECT_EQ(web.Values.at("Apocrypha"), "Y");
  EXPECT_EQ(web.Values.at("BibleShortName"), "WEB");
  // The Greek additions to Daniel have no text in this edition and are left out.
  const std::vector<std::string> expected = {
      "Tobit", "Judith", "Esther (Greek)", "Wisdom of Solomon", "Sirach", "Baruch",
      "1 Maccabees", "2 Maccabees", "1 Esdras", "Prayer of Manasseh", "Psalm 151",
      "3 Maccabees", "2 Esdras", "4 Maccabees",
  };
  // Book 67 onward are the deuterocanonical books, in the order listed.
  ASSERT_EQ(web.Books.size(), 66 + expected.size());
  EXPECT_EQ(web.Values.at("BookQty"), std::to_string(web.Books.size()));
  // Index 38 is book 39: the Old Testament ends there, and Matthew follows at 40.
  EXPECT_EQ(web.Books[38].FullName, "Malachi");
  EXPECT_EQ(web.Books[39].FullName, "Matthew");
  EXPECT_EQ(web.Books[65].FullName, "Revelation");
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(web.Books[66 + i].FullName, expected[i]) << "book " << 67 + i;
  }
  EXPECT_EQ(web.Verse(67, 1, 1).rfind("1 The book of the words of Tobit", 0), 0u);
}

std::vector<std::array<int, 6>> ReadXref() {
  std::string bytes;
  // The return value of ReadAll is not checked. A missing file leaves bytes empty, and the tests
  // then fail on counts or on missing pairs.
  versana::DefaultFileSystem().ReadAll(ProgramDir() + "/xref.dat", bytes);
  std::vector<std::array<int, 6>> records;
  // Each record is six bytes: source book, chapter and verse, then target book, chapter and verse.
  // Each field is one unsigned byte, 0 to 255, and a trailing part shorter than six bytes is
  // dropped.
  for (std::size_t i = 0; i + 6 <= bytes.size(); i += 6) {
    std::array<int, 6> r;
    for (int k = 0; k < 6; ++k) r[k] = static_cast<unsigned char>(bytes[i + k]);
    records.push_back(r);
  }
  return records;
}

TEST(ShippedCrossRefsTest, KnownPairsBothWays) {
  const auto records = ReadXref();
  const std::array<int, 6> known[] = {
      {41, 1, 2, 39, 3, 1},    // Mark 1:2 -> Malachi 3:1
      {39, 3, 1, 41, 1, 2},    // and back
      {40, 1, 23, 23, 7, 14},  // Matthew 1:23 -> Isaiah 7:14
      {40, 4, 6, 19, 91, 12},  // Matthew 4:6 -> Psalm 91:11-12, second verse
      // Nave's: "Lives in Ur, but removes to Haran Ge 11:31; Ne 9:7; Ac 7:4".
      {1, 11, 31, 16, 9, 7},
      {44, 7, 4, 16, 9, 7},
      // Scofield's note on Genesis 1:2 names Jeremiah 4:23-27 (its first
      // verse) and Isaiah 24:1; the one on John 3:3 Psalm 51:5.
      {1, 1, 2, 24, 4, 23},
      {23, 24, 1, 1, 1, 2},
      {43, 3, 3, 19, 51, 5},
  };
  for (const auto& pair : known) {
    EXPECT_NE(std::find(records.begin(), records.end(), pair), records.end())
        << pair[0] << " " << pair[1] << ":" << pair[2] << " -> " << pair[3] << " " << pair[4] << ":"
        << pair[5];
  }
}

TEST(ShippedCrossRefsTest, OrderedForTheChapterLookupWithinThe66Books) {
  // Bounds rather than an exact count let the data change without breaking the test.
  const auto records = ReadXref();
  // About 85,000: the WEB's notes alone gave 1,240.
  EXPECT_GT(records.size(), 50000u);
  EXPECT_LT(records.size(), 150000u);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto& r = records[i];
    // Only the 66 books are allowed at either end; zeros in chapter or verse are refused.
    ASSERT_TRUE(r[0] >= 1 && r[0] <= 66 && r[3] >= 1 && r[3] <= 66) << "record " << i;
    ASSERT_TRUE(r[1] >= 1 && r[2] >= 1 && r[4] >= 1 && r[5] >= 1) << "record " << i;
    if (i > 0) {
      const auto& p = records[i - 1];
      // Records must not decrease by source book, chapter and verse, which lets all records for a
      // chapter be found as one contiguous run. Equal sources are allowed.
      ASSERT_LE(std::make_tuple(p[0], p[1], p[2]), std::make_tuple(r[0], r[1], r[2])) << "record " << i;
    }
  }
}

TEST(ShippedCrossRefsTest, NearlyEveryChapterHasOneAndEveryPlaceIsAVerse) {
  const Module& kjv = Kjv();
  ASSERT_TRUE(kjv.Loaded) << kjv.Folder;
  ASSERT_EQ(kjv.Books.size(), 66u);
  std::vector<std::vector<std::size_t>> verses;  // verses[book - 1][chapter - 1]
  std::size_t chapters = 0;
  for (int book = 1; book <= 66; ++book) {
    verses.emplace_back();
    // The KJV's chapter and verse counts serve as the versification every record must fit.
    for (const auto& chapter : kjv.Chapters(book)) verses.back().push_back(chapter.size());
    chapters += verses.back().size();
  }
  const auto isVerse = [&verses](int book, int chapter, int verse) {
    return book >= 1 && book <= 66 && chapter >= 1 &&
           chapter <= static_cast<int>(verses[book - 1].size()) && verse >= 1 &&
           verse <= static_cast<int>(verses[book - 1][chapter - 1]);
  };
  std::set<std::pair<int, int>> covered;
  for (const auto& r : ReadXref()) {
    ASSERT_TRUE(isVerse(r[0], r[1], r[2]) && isVerse(r[3], r[4], r[5]))
        << r[0] << " " << r[1] << ":" << r[2] << " -> " << r[3] << " " << r[4] << ":" << r[5];
    covered.insert({r[0], r[1]});
  }
  EXPECT_EQ(chapters, 1189u);
  // With 1189 chapters the check needs covered * 100 >= 112955, that is at least 1130 chapters
  // with a cross-reference.
  EXPECT_GE(covered.size() * 100, chapters * 95) << covered.size() << " of " << chapters << " chapters";
}

// Runs the importer with `args`; returns its exit status, its output in
// `output` (both streams).
int RunImporter(const std::string& args, std::string& output, const std::string& env = "") {
  // The log is named by process id, so two test processes running at once do not share a file.
  const fs::path log = fs::temp_directory_path() / ("versana_import_log_" + std::to_string(::getpid()));
  // args is pasted into the shell command as it is, so callers quote their own paths. Leak
  // detection is turned off so a sanitizer report on exit cannot change the status or the output.
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + env + " '" VERSANA_IMPORT_BINARY "' " +
                              args + " >'" + log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  output = text.str();
  fs::remove(log);
  // A run ended by a signal reports -1, which matches no expected status.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A fresh temporary folder for each run of the importer.
class ImporterRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("versana_import_run_" + std::to_string(::getpid()));
    // Leftovers from an earlier process with the same id are removed first, so each test starts
    // empty.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(ImporterRunTest, ClearMessagesAndNonZeroExit) {
  // "file" is a regular file, so any path beneath it cannot be created; the "cannot create the
  // folder" and "cannot write" cases depend on this.
  std::ofstream(dir_ / "file") << "x";
  // A SWORD library of one dictionary, to be refused as no Bible.
  fs::create_directories(dir_ / "sword" / "mods.d");
  // The conf names only a dictionary driver, so the importer finds the module and still refuses
  // it.
  std::ofstream(dir_ / "sword" / "mods.d" / "fakedict.conf")
      << "[FakeDict]\nDataPath=./modules/lexdict/rawld/fakedict/fakedict\nModDrv=RawLD\n"
         "Description=A dictionary\nLang=en\n";
  const struct {
    std::string args;
    std::string env;
    // A refusal exits with 1 and a usage error with 2; the last case lacks the output path.
    int status;
    std::string message;
  } cases[] = {
      {"NoSuchModule '" + (dir_ / "out").string() + "'", "", 1, "no SWORD module named \"NoSuchModule\""},
      {"FakeDict '" + (dir_ / "out").string() + "'", "SWORD_PATH='" + (dir_ / "sword").string() + "'", 1,
       "not a Bible"},
      {"engKJV2006eb '" + (dir_ / "file" / "kjv").string() + "'", "", 1, "cannot create the folder"},
      {"--xref engWEB2015eb '" + (dir_ / "file" / "xref.dat").string() + "'", "", 1, "cannot write"},
      {"--xref NoSuchModule engWEB2015eb '" + (dir_ / "xref.dat").string() + "'", "", 1,
       "no SWORD module named \"NoSuchModule\""},
      {"--strict engKJV2006eb '" + (dir_ / "out").string() + "'", "", 1, "refused (--strict): 96 characters"},
      {"engKJV2006eb", "", 2, "usage: versana-import"},
  };
  for (const auto& c : cases) {
    std::string output;
    EXPECT_EQ(RunImporter(c.args, output, c.env), c.status) << c.args << "\n" << output;
    EXPECT_NE(output.find(c.message), std::string::npos) << c.args << "\n" << output;
  }
  // Neither the refused module nor the dictionary left anything behind.
  EXPECT_FALSE(fs::exists(dir_ / "out"));
  EXPECT_FALSE(fs::exists(dir_ / "xref.dat"));
}

// A Russian SWORD text: a few verses made into a module with imp2vs in a
// library of its own, imported, then read through the reader's own
// reference lookup.
TEST_F(ImporterRunTest, RussianTextOpensRussianReferences) {
  // An empty path fails the test rather than skipping it.
  ASSERT_STRNE(VERSANA_IMP2VS, "") << "imp2vs not found (Debian: libsword-utils)";
  const fs::path library = dir_ / "sword";
  const fs::path data = library / "modules" / "texts" / "rawtext" / "testru";
  fs::create_directories(library / "mods.d");
  fs::create_directories(data);
  // The .imp input is a "$$$" key line naming the verse, followed by that verse's text.
  std::ofstream(dir_ / "text.imp") << "$$$Gen.1.1\nВ начале сотворил Бог небо и землю.\n"
                                      "$$$Gen.1.2\nЗемля же была безвидна и пуста.\n"
                                      "$$$John.3.16\nИбо так возлюбил Бог мир.\n"
                                      "$$$1Cor.13.4\nЛюбовь долготерпит.\n"
                                      "$$$1Cor.13.5\nНе бесчинствует.\n"
                                      "$$$1Cor.13.6\nНе радуется неправде.\n"
                                      "$$$1Cor.13.7\nВсё покрывает.\n";
  std::ofstream(library / "mods.d" / "testru.conf")
      << "[TestRu]\nDataPath=./modules/texts/rawtext/testru/\nModDrv=RawText\nEncoding=UTF-8\n"
         "SourceType=Plaintext\nLang=ru\nDescription=Small Synodal\n";
  const std::string make = std::string("'" VERSANA_IMP2VS "' '") + (dir_ / "text.imp").string() +
                           "' -o '" + data.string() + "/' >/dev/null 2>&1";
  // imp2vs writes the raw text files into the module's DataPath, which the conf points at.
  ASSERT_EQ(std::system(make.c_str()), 0) << make;

  std::string output;
  // SWORD_PATH points the importer at this private library, so TestRu is found there.
  ASSERT_EQ(RunImporter("TestRu '" + (dir_ / "ru").string() + "'", output,
                        "SWORD_PATH='" + library.string() + "'"),
            0)
      << output;
  versana::TBible bible;
  bible.Open((dir_ / "ru" / "versana.ini").string());
  ASSERT_TRUE(bible.IsLoaded) << output;
  EXPECT_EQ(versana::Cp1251ToUtf8(bible.BibleName), "Библия (Small Synodal)");
  // Only Genesis, John and 1 Corinthians have text, so three books are kept, numbered 1 to 3 in
  // canon order; John is therefore book 2.
  ASSERT_EQ(bible.BookQty, 3);
  EXPECT_EQ(versana::Cp1251ToUtf8(bible.FullName[2]), "От Иоанна");

  const struct {
    const char* typed;  // UTF-8, as typed into the address line
    const char* fullName;
    const char* reference;
    const char* text;
  } cases[] = {
      {"Ин 3:16", "От Иоанна", "Ин3:16", "возлюбил"},
      {"Ин. 3:16", "От Иоанна", "Ин3:16", "возлюбил"},
      {"1 Кор. 13:4-7", "1 Коринфянам", "1Кор13:4-7", "Всё покрывает"},
      {"1Кор 13:4", "1 Коринфянам", "1Кор13:4", "долготерпит"},
      // The importer keeps a line for every verse of the versification.
      {"Быт 1", "Бытие", "Быт1:1-31", "безвидна"},
      {"быт. 1:1", "Бытие", "Быт1:1", "В начале"},
  };
  for (const auto& c : cases) {
    std::string typed;
    // Input is typed as UTF-8 but the reader works in windows-1251, so it is converted before
    // ParseReference.
    ASSERT_TRUE(versana::Utf8ToCp1251(c.typed, typed)) << c.typed;
    versana::ParsedReference ref;
    ASSERT_TRUE(versana::ParseReference(typed, ref)) << c.typed;
    // The book is found through the module's own short names, so the Russian abbreviations must
    // have been written by the importer.
    const int book = versana::FindBookByShortName(bible, ref.BookName);
    ASSERT_GT(book, 0) << c.typed;
    EXPECT_EQ(versana::Cp1251ToUtf8(bible.FullName[book]), c.fullName) << c.typed;
    std::string reference, text;
    // GetPassage fills both the formatted reference and the text; "Быт 1" gives 1:1-31 because
    // every verse of the versification has a line, even though only two have text.
    bible.GetPassage(true, book, ref.Chapter, ref.FromVerse, ref.ToVerse, reference, text);
    EXPECT_EQ(versana::Cp1251ToUtf8(reference), c.reference) << c.typed;
    EXPECT_NE(versana::Cp1251ToUtf8(text).find(c.text), std::string::npos) << c.typed << ": " << text;
  }
}

}  // namespace
