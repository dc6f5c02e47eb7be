// A settings store edited by hand: strings where integers belong, lists,
// garbage. Every read either gives a value or fails cleanly, and reading
// never changes the file on disk.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "settings_store.h"

namespace versana {
namespace {

// An unreadable file yields a marker instead of an empty array, so the final comparison fails with
// a telling message.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

struct IntegerRead {
  const char* name;
  bool ok;
  int value;
};

// Each case writes the bytes to Versana.ini in a fresh temporary folder, opens it with
// TSettingsStore and reads integers and FontName. It then checks that the file's bytes are
// unchanged. The rows show which values count as integers. "-19" and a quoted "300" are accepted,
// but "12pt", "$32", "1, 2" and an empty value are not. Key names match in any case, keys before
// any section count as General, and a file with only [Other] cannot be opened for reading.
TEST(MalformedSettings, ReadsFailCleanlyAndLeaveTheFileAsItWas) {
  // The garbage row gives its length, 13, explicitly because it contains a zero byte that would
  // otherwise end the C string early.
  const struct {
    const char* name;
    QByteArray file;
    bool readable;  // OpenForReading
    std::vector<IntegerRead> integers;
    const char* fontName;  // ReadString("FontName")
  } cases[] = {
      {"strings where integers belong",
       "[General]\nFormWidth=wide\nTextColor=red\nisBold=true\nFontSize=12pt\n"
       "FontHeight=-19\nFontName=Times New Roman\n",
       true,
       {{"FormWidth", false, 0}, {"TextColor", false, 0}, {"isBold", false, 0},
        {"FontSize", false, 0}, {"FontHeight", true, -19}},
       "Times New Roman"},
      {"a list and quotes where integers belong",
       "[General]\nFormWidth=1, 2\nFormHeight=\"300\"\nFormLeft=\nFormTop=$32\n"
       "FontName=\"Arial, Bold\"\n",
       true,
       {{"FormWidth", false, 0}, {"FormHeight", true, 300}, {"FormLeft", false, 0},
        {"FormTop", false, 0}},
       "Arial, Bold"},
      {"names in another case", "[General]\nformwidth=12800\nFONTNAME=Courier\n", true,
       {{"FormWidth", true, 12800}}, "Courier"},
      {"values outside the General section", "[Other]\nFormWidth=12800\n", false,
       {{"FormWidth", false, 0}}, ""},
      {"no section at all", "FormWidth=12800\nFontName=Courier\n", true,
       {{"FormWidth", true, 12800}}, "Courier"},
      {"binary garbage", QByteArray("\x01\xff[\x00=\x02\n=\n[[[", 13), false,
       {{"FormWidth", false, 0}}, ""},
  };
  for (const auto& c : cases) {
    // A new folder per case keeps one case's file from being seen by the next.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/Versana.ini";
    {
      // The file is closed at the end of this block, so its bytes are on disk before the store
      // opens it.
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << c.name;
      file.write(c.file);
    }
    {
      // The store lives in its own block so that it is destroyed before the bytes are compared.
      // Any write at destruction would then show up in the comparison.
      TSettingsStore store(path);
      EXPECT_EQ(store.OpenForReading(), c.readable) << c.name;
      for (const IntegerRead& read : c.integers) {
        // 77 is a sentinel: a failed TryReadInteger must leave the variable untouched.
        int value = 77;
        EXPECT_EQ(store.TryReadInteger(read.name, value), read.ok) << c.name << ": " << read.name;
        EXPECT_EQ(value, read.ok ? read.value : 77) << c.name << ": " << read.name;
        if (!read.ok) {
          // Where TryReadInteger returns false, ReadInteger must throw SettingsReadError rather
          // than return a value.
          EXPECT_THROW(store.ReadInteger(read.name), SettingsReadError) << c.name << ": " << read.name;
        }
      }
      EXPECT_EQ(store.ReadString("FontName"), c.fontName) << c.name;
      // Close must succeed whenever the file opened for reading. Its result is not checked
      // otherwise.
      EXPECT_TRUE(store.Close() || !c.readable) << c.name;
    }
    EXPECT_EQ(FileBytes(path), c.file) << c.name << ": reading changed the file";
  }
}

}  // namespace
}  // namespace versana
