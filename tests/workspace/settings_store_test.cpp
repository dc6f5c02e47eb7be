/*
 * Tests TSettingsStore, an INI file store of named integers, booleans and strings, and two helpers
 * beside it: ReadableStoreLines, which keeps the readable lines of a store file and flags damage,
 * and TStoreKeeper, which works out which groups of values must be written again. Store tests
 * write through one TSettingsStore, then close it and open a new one on the same path, so each
 * value is checked only after it has been through the file. Name lookups ignore case. A missing or
 * malformed integer or boolean makes ReadInteger and ReadBool throw SettingsReadError, while the
 * Try forms return false and leave their output as it was.
 */
#include "settings_store.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <climits>
#include <memory>

#include "store_keeper.h"
#include "store_lines.h"
#include "cp1251_text.h"

namespace versana {
namespace {

// Every test works on a store file in its own temporary folder; Reopen
// reads it back as the next start of the program would.
class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Neither folder above the file exists yet, so the first write must create them.
    path_ = dir_.path() + "/config/Versana/Versana.ini";
    store_ = std::make_unique<TSettingsStore>(path_);
  }

  TSettingsStore& Reopen() {
    // Close is checked before the old store is dropped, so a failed flush shows up in the test
    // that called Reopen.
    EXPECT_TRUE(store_->Close());
    store_ = std::make_unique<TSettingsStore>(path_);
    return *store_;
  }

  QTemporaryDir dir_;
  QString path_;
  std::unique_ptr<TSettingsStore> store_;
};

TEST_F(SettingsStoreTest, AnEmptyStoreCannotBeOpenedForReading) {
  // With nothing written there is no file to read, and opening for writing alone still leaves
  // none; only a written value followed by a close makes the file exist.
  EXPECT_FALSE(store_->OpenForReading());
  EXPECT_TRUE(store_->OpenForWriting());
  EXPECT_FALSE(Reopen().OpenForReading());
  store_->WriteBool("Maximized", false);
  EXPECT_TRUE(Reopen().OpenForReading());
  EXPECT_TRUE(QFile::exists(path_));
}

TEST_F(SettingsStoreTest, AStoreThatCannotBeCreatedIsNotWritable) {
  // A plain file named "file" stands where the store needs a folder, so the folder chain cannot be
  // made and both opens fail.
  QFile blocker(dir_.path() + "/file");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  TSettingsStore store(dir_.path() + "/file/Versana/Versana.ini");
  EXPECT_FALSE(store.OpenForWriting());
  EXPECT_FALSE(store.OpenForReading());
}

TEST_F(SettingsStoreTest, IntegersAndBooleansSurviveARestart) {
  // Zero, both int limits and a value with the top bit set, cast to int, make the whole 32-bit
  // range round trip through the text form.
  const std::pair<const char*, int> integers[] = {
      {"FormWidth", 16000}, {"Zero", 0}, {"Negative", -19}, {"Max", INT_MAX}, {"Min", INT_MIN},
      {"TextColor", static_cast<int>(0x80000008u)},
  };
  for (const auto& [name, value] : integers) store_->WriteInteger(name, value);
  store_->WriteBool("isBold", true);
  store_->WriteBool("isItalic", false);
  TSettingsStore& store = Reopen();
  for (const auto& [name, value] : integers) {
    EXPECT_EQ(store.ReadInteger(name), value) << name;
  }
  EXPECT_TRUE(store.ReadBool("isBold"));
  EXPECT_FALSE(store.ReadBool("isItalic"));
  // A boolean is kept as an integer, so true reads back as 1 through ReadInteger.
  EXPECT_EQ(store.ReadInteger("isBold"), 1);
}

TEST_F(SettingsStoreTest, IntegerReadsFailOnMissingOrNonIntegerValues) {
  // Each text is one a lenient parser could take in part: empty, trailing letters, a fraction, a
  // number past int range, a hex form and a list.
  const char* texts[] = {"", "abc", "12abc", "1.5", "99999999999", "0x10", "1, 2"};
  int n = 0;
  for (const char* text : texts) store_->WriteString("Value" + std::to_string(n++), text);
  store_->WriteString("Five", "5");
  TSettingsStore& store = Reopen();
  const auto expect_fails = [&](const std::string& name) {
    // 77 is a marker showing that a failed TryReadInteger leaves its output untouched.
    int value = 77;
    EXPECT_FALSE(store.TryReadInteger(name, value)) << name;
    EXPECT_EQ(value, 77) << name;
    bool flag = false;
    EXPECT_FALSE(store.TryReadBool(name, flag)) << name;
    EXPECT_THROW(store.ReadInteger(name), SettingsReadError) << name;
    EXPECT_THROW(store.ReadBool(name), SettingsReadError) << name;
  };
  expect_fails("Missing");
  for (int i = 0; i < n; ++i) expect_fails("Value" + std::to_string(i));
  // Any integer other than 0 reads as true.
  EXPECT_TRUE(store.ReadBool("Five"));
}

TEST_F(SettingsStoreTest, StringsSurviveARestartAsTheyWere) {
  // Each string holds something an INI writer could alter, such as Cp1251 bytes, surrounding
  // spaces, commas, quotes, backslashes, a leading @, comment and section marks, a line break or a
  // percent sign, and each must come back byte for byte.
  const std::string strings[] = {
      Cp1251("Версана"),
      "Times New Roman",
      "",
      "  padded  ",
      "a, b, c",
      "\"quoted\"",
      "C:\\Program Files\\Versana\\russian.lng",
      "/home/user/versana/russian/versana.ini",
      "@Invalid()",
      "; not a comment = [section] # x",
      "line 1\r\nline 2",
      "100%",
  };
  int n = 0;
  for (const std::string& text : strings) store_->WriteString("Text" + std::to_string(n++), text);
  TSettingsStore& store = Reopen();
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(store.ReadString("Text" + std::to_string(i)), strings[i]) << strings[i];
  }
  // A missing string reads as empty instead of throwing, unlike integers and booleans.
  EXPECT_EQ(store.ReadString("Missing"), "");
}

TEST_F(SettingsStoreTest, StringsAreUnicodeInTheFile) {
  // The path is handed over as Cp1251 bytes, and the file must hold the same path as UTF-8.
  store_->WriteString("LastLanguageFile", Cp1251("/opt/Версана/russian.lng"));
  Reopen();
  QFile file(path_);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains(QString::fromUtf8("/opt/Версана/russian.lng").toUtf8()));
}

TEST_F(SettingsStoreTest, NamesMatchWithoutRegardToCase) {
  // Written as "FontCharSet", the value is found as "FontCharset" in the same store and as
  // "FONTCHARSET" after a restart.
  store_->WriteInteger("FontCharSet", 204);
  EXPECT_EQ(store_->ReadInteger("FontCharset"), 204);
  EXPECT_EQ(Reopen().ReadInteger("FONTCHARSET"), 204);

  // A write in another case replaces the existing value, and the file keeps the spelling of the
  // latest write.
  store_->WriteInteger("FontCharset", 1);
  store_->WriteString("fontname", "Arial");
  store_->WriteString("FontName", "Courier");
  TSettingsStore& store = Reopen();
  EXPECT_EQ(store.ReadInteger("FontCharSet"), 1);
  EXPECT_EQ(store.ReadString("FONTNAME"), "Courier");
  // Read raw, the file has a single key for each name, spelled as it was last written.
  QSettings raw(path_, QSettings::IniFormat);
  EXPECT_EQ(raw.childKeys(), (QStringList{"FontCharset", "FontName"}));

  // Names looked up once are known afterwards: a write in another case moves them.
  store.WriteString("FONTNAME", "Times");
  // NewValue was never in the file, yet any case finds it straight after the write, with no
  // restart.
  store.WriteInteger("NewValue", 7);
  EXPECT_EQ(store.ReadString("FontName"), "Times");
  EXPECT_EQ(store.ReadInteger("newvalue"), 7);
}

TEST(SettingsStoreLocationTest, TheDefaultStoreIsVersanaInTheUserConfigFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // setPath moves the user-scope INI folder, so the default-constructed store lands in the
  // temporary folder.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
  {
    TSettingsStore store;
    EXPECT_EQ(store.FileName(), dir.path() + "/Versana/Versana.ini");
    store.WriteInteger("RememberLastPlace", 1);
    EXPECT_TRUE(store.Close());
  }
  EXPECT_TRUE(QFile::exists(dir.path() + "/Versana/Versana.ini"));
}

TEST(StoreLinesTest, EveryLineThatCanBeReadIsKept) {
  const struct {
    const char* what;
    std::string file;
    const char* readable;
    bool damaged;
  } cases[] = {
      {"a whole store", "[General]\nFontSize=22\n; note\n\n", "[General]\nFontSize=22\n; note\n\n",
       false},
      {"CR LF and CR line ends", "[General]\r\nA=1\rB=2", "[General]\nA=1\nB=2\n", false},
      {"a section never closed", "[General]\n[Broken\nFontSize=22\n", "[General]\nFontSize=22\n",
       true},
      {"a line without a value", "[General]\nFontSize\nA=1\n", "[General]\nA=1\n", true},
      {"a value without a name", "[General]\n =1\nA=1\n", "[General]\nA=1\n", true},
      {"bytes that are not UTF-8", "[General]\nFontName=\xff\xfe\nA=\xd0\x91\n",
       "[General]\nA=\xd0\x91\n", true},
      {"an overlong form and a NUL", std::string("A=\xc0\xaf\nB=1\0\nC=3", 13), "C=3\n", true},
      {"a lone section mark", "[\n[]\nA=1", "[]\nA=1\n", true},
  };
  for (const auto& c : cases) {
    // Line ends become LF and a final newline is added. Blank and comment lines are kept without
    // counting as damage. Every dropped line (unclosed section, no '=', empty name, invalid UTF-8,
    // a NUL) sets Damaged. The overlong case is built with an explicit length so the NUL survives.
    const TStoreLines lines = ReadableStoreLines(c.file);
    EXPECT_EQ(lines.Readable, c.readable) << c.what;
    EXPECT_EQ(lines.Damaged, c.damaged) << c.what;
  }
}

TEST(StoreKeeperTest, OnlyGroupsThatChangedAreWrittenWhole) {
  TStoreKeeper keeper;
  // "fontsize" is read in lower case, yet matches "FontSize" below.
  keeper.Read({{"fontsize", "12"}, {"FontName", "Serif"}, {"TextColor", "0"},
               {"TabCount", "2"}, {"Tab1", "a"}, {"Tab2", "b"}, {"LastBook", "1"}});
  const TStoreKeeper::Values same = {{"FontSize", "12"}, {"FontName", "Serif"},
                                     {"TextColor", "0"}, {"TabCount", "2"},
                                     {"Tab1", "a"},      {"Tab2", "b"},
                                     {"LastBook", "1"}};
  // The same values, one name in another case, give no change at all.
  EXPECT_TRUE(keeper.Changed(same).empty());
  TStoreKeeper::Values now = same;
  now["FontSize"] = "14";
  now["Tab2"] = "c";
  now["TextBGColor"] = "5";  // never read
  // A changed value brings its whole group: FontSize pulls in FontName, and Tab2 pulls in Tab1,
  // TabCount and LastBook. The unchanged TextColor stays out, and TextBGColor, never read, counts
  // as changed.
  const TStoreKeeper::Values expected = {{"FontSize", "14"}, {"FontName", "Serif"},
                                         {"TabCount", "2"},  {"Tab1", "a"},
                                         {"Tab2", "c"},      {"LastBook", "1"},
                                         {"TextBGColor", "5"}};
  EXPECT_EQ(keeper.Changed(now), expected);
  // Written records what went to the file, so the same values no longer count as changes.
  keeper.Written(keeper.Changed(now));
  EXPECT_TRUE(keeper.Changed(now).empty());
}

TEST(StoreLinesTest, TabNamesAndGroups) {
  int number = 0;
  // A tab name is "Tab" in any case followed by a number above 0 with no leading zero, which comes
  // back through the out parameter.
  EXPECT_TRUE(IsTabName("Tab12", number));
  EXPECT_EQ(number, 12);
  EXPECT_TRUE(IsTabName("TAB1", number));
  for (const char* name : {"Tab", "Tab0", "Tab01", "TabCount", "Tab1x", "Tabs1"})
    EXPECT_FALSE(IsTabName(name, number)) << name;
  EXPECT_EQ(StoreGroupOf("FormWidth"), StoreGroupOf("Maximized"));
  EXPECT_EQ(StoreGroupOf("FontSize"), StoreGroupOf("isBold"));
  EXPECT_EQ(StoreGroupOf("Tab3"), StoreGroupOf("LastBible"));
  EXPECT_EQ(StoreGroupOf("CurrentTab"), StoreGroupOf("TabCount"));
  // Group 0 holds names written alone, as TextColor in the keeper test, where it was left out
  // while unchanged.
  EXPECT_EQ(StoreGroupOf("LastLanguageFile"), 0);
  EXPECT_EQ(StoreGroupOf("TextColor"), 0);
}

}  // namespace
}  // namespace versana
