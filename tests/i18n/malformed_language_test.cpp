// Language files edited by hand, wrong in the ways users get them wrong:
// a message either reads and formats, or fails with the clear error the
// program shows; nothing crashes.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "Message.h"
#include "ini_file.h"
#include "language_keys.h"
#include "text_file.h"

namespace versana {
namespace {

TEST(MalformedLanguageFile, MessagesFormatOrFailClearly) {
  const std::string longValue(5000, 'x');
  // Cut to the limit, so the placeholder after it is lost.
  const std::string cut = longValue.substr(0, kIniValueLimit);
  // A width is held to the limit too.
  const std::string padded = "[" + std::string(kIniValueLimit - 1, ' ') + "a]";
  const struct {
    const char* name;
    std::string file;
    std::variant<std::string, int> arg;
    std::string value;   // what the lookup of "Key" gives
    std::string result;  // formatted text, or the error when it cannot be
  } cases[] = {
      {"%d where %s belongs", "[Messages]\r\nKey=Cannot open file %d\r\n", std::string("/a.lng"),
       "Cannot open file %d",
       "Format 'Cannot open file %d' invalid or incompatible with argument"},
      {"%s where %d belongs", "[Messages]\r\nKey=%s found\r\n", 3, "%s found",
       "Format '%s found' invalid or incompatible with argument"},
      {"%s%s", "[Messages]\r\nKey=%s%s\r\n", std::string("a"), "%s%s",
       "No argument for format '%s%s'"},
      {"a lone %", "[Messages]\r\nKey=%\r\n", std::string("a"), "%",
       "Format '%' invalid or incompatible with argument"},
      {"% at the end", "[Messages]\r\nKey=100 %\r\n", 3, "100 %",
       "Format '100 %' invalid or incompatible with argument"},
      {"5,000 characters and %s", "[Messages]\r\nKey=" + longValue + "%s\r\n", std::string("a"),
       cut, cut},
      {"no sections", "Key=Cannot open file %s\r\n", std::string("/a.lng"), "Key", "Key"},
      {"huge width", "[Messages]\r\nKey=[%999999999s]\r\n", std::string("a"), "[%999999999s]",
       padded},
  };
  for (const auto& c : cases) {
    MemoryFileSystem fs;
    fs.Add("/p/x.lng", c.file);
    const std::string value = ReadIniString(fs, "/p/x.lng", "Messages", "Key", "Key");
    EXPECT_EQ(value, c.value) << c.name;

    std::string result;
    try {
      result = std::holds_alternative<int>(c.arg)
                   ? FormatMessage(value, std::get<int>(c.arg))
                   : FormatMessage(value, std::get<std::string>(c.arg));
    } catch (const FormatError& e) {
      result = e.what();
    }
    EXPECT_EQ(result, c.result) << c.name;

    // The key list of the language menu reads every such file.
    std::vector<std::string> keys;
    EXPECT_TRUE(ReadLanguageKeys(fs, "/p/x.lng", keys)) << c.name;
    EXPECT_EQ(keys.back(), "Key") << c.name;
  }
}

}  // namespace
}  // namespace versana
