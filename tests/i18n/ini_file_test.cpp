#include "ini_file.h"

#include <gtest/gtest.h>

#include "cp1251_text.h"

namespace versana {
namespace {

struct LookupCase {
  std::string text;
  const char* section;
  const char* key;
  const char* expected;
};

TEST(FindIniValueTest, FollowsTheProfileReaderRules) {
  const LookupCase cases[] = {
      {"[Messages]\nKey=v", "Messages", "Key", "v"},
      // Sections and keys without regard to case, blanks dropped.
      {"[messages]\nKEY=v", "Messages", "key", "v"},
      {"[ Messages ]\n  Key  =  v w  \n", "Messages", "Key", "v w"},
      {"[Messages]\nKey=v", " Messages ", " Key ", "v"},
      {"\t[Messages]\r\n\tKey\t=\tv\r\n", "Messages", "Key", "v"},
      {"[Messages]\rKey=v\r", "Messages", "Key", "v"},
      // Double quotes around the value go, blanks inside stay.
      {"[M]\nKey=\"  a b  \"", "M", "Key", "  a b  "},
      {"[M]\nKey=  \" a \"  ", "M", "Key", " a "},
      {"[M]\nKey=\"\"", "M", "Key", ""},
      {"[M]\nKey=\"a", "M", "Key", "\"a"},
      {"[M]\nKey=\"", "M", "Key", "\""},
      {"[M]\nKey='a'", "M", "Key", "'a'"},
      {"[M]\nKey=a \"b\"", "M", "Key", "a \"b\""},
      // The first key of the section wins.
      {"[M]\nKey=1\nkey=2", "M", "Key", "1"},
      // Comments and lines without "=" are no keys.
      {"[M]\n;Key=1\nKey=2", "M", "Key", "2"},
      {"[M]\n  ; Key=1\nKey=2", "M", "Key", "2"},
      {"[M]\nKey\nKey=2", "M", "Key", "2"},
      {"[M]\nKey=a=b", "M", "Key", "a=b"},
      {"[M]\nKey=", "M", "Key", ""},
      {"[M]\n=x\nKey=y", "M", "Key", "y"},
      // Missing section or key, a key of another section or before any.
      {"[M]\nKey=v", "Other", "Key", "default"},
      {"[M]\nKey=v", "M", "Missing", "default"},
      {"Key=v\n[M]\nOther=w", "M", "Key", "default"},
      {"[A]\nKey=a\n[B]\nKey=b", "B", "Key", "b"},
      {"[A]\nKey=a\n[B]\nKey=b", "A", "Key", "a"},
      // Only the first section of a name is searched.
      {"[A]\nx=1\n[B]\ny=2\n[a]\nKey=3", "A", "Key", "default"},
      {"", "M", "Key", "default"},
      // A NUL byte ends the text.
      {std::string("[M]\nKey=v\0\nOther=w", 18), "M", "Other", "default"},
  };
  for (const LookupCase& c : cases) {
    EXPECT_EQ(FindIniValue(c.text, c.section, c.key, "default"), c.expected)
        << "text: " << c.text << " section: " << c.section << " key: " << c.key;
    // A section read once for many lookups finds the same.
    EXPECT_EQ(TIniSection(c.text, c.section).Find(c.key, "default"), c.expected)
        << "section read once; text: " << c.text << " section: " << c.section << " key: " << c.key;
  }
}

TEST(FindIniValueTest, MatchesCyrillicNamesWithoutRegardToCase) {
  const std::string text = Cp1251("[Сообщения]\nКлюч=Ответ\n");
  EXPECT_EQ(FindIniValue(text, Cp1251("СООБЩЕНИЯ"), Cp1251("ключ"), ""), Cp1251("Ответ"));
  EXPECT_EQ(TIniSection(text, Cp1251("СООБЩЕНИЯ")).Find(Cp1251("КлЮч"), ""), Cp1251("Ответ"));
}

TEST(FindIniValueTest, CutsValuesAndDefaultsTo1023Characters) {
  const std::string long_value(2000, 'x');
  EXPECT_EQ(FindIniValue("[M]\nKey=" + long_value, "M", "Key", ""), std::string(1023, 'x'));
  EXPECT_EQ(FindIniValue("[M]\nKey=\"" + long_value + "\"", "M", "Key", ""), std::string(1023, 'x'));
  EXPECT_EQ(FindIniValue("", "M", "Key", long_value), std::string(1023, 'x'));
  // The platform reader drops trailing spaces of its default.
  EXPECT_EQ(FindIniValue("", "M", "Key", "key  "), "key");
  EXPECT_EQ(TIniSection("[M]\nKey=" + long_value, "M").Find("Key", ""), std::string(1023, 'x'));
  EXPECT_EQ(TIniSection("", "M").Find("Key", "key  "), "key");
}

TEST(ReadIniStringTest, ReadsTheFileAnewOrGivesTheDefault) {
  MemoryFileSystem fs;
  EXPECT_EQ(ReadIniString(fs, "/lang/missing.lng", "M", "Key", "Key"), "Key");
  fs.Add("/lang/a.lng", "[M]\nKey=first\n");
  EXPECT_EQ(ReadIniString(fs, "/lang/a.lng", "M", "Key", "Key"), "first");
  fs.Add("/lang/a.lng", "[M]\nKey=second\n");
  EXPECT_EQ(ReadIniString(fs, "/lang/a.lng", "M", "Key", "Key"), "second");
}

}  // namespace
}  // namespace versana
