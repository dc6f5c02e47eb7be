// A language file of arbitrary bytes: the key list, every value lookup (by
// a walk of the file and from its section read once) and the message
// formats filled from those values, with text and a number.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Message.h"
#include "fuzz_input.h"
#include "ini_file.h"
#include "integer_text.h"
#include "language_keys.h"
#include "text_file.h"

using namespace versana;

namespace {

void Format(const std::string& format) {
  try {
    FormatMessage(format, std::string("/p/russian.lng"));
  } catch (const FormatError&) {
  }
  try {
    FormatMessage(format, -2147483647 - 1);
  } catch (const FormatError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  MemoryFileSystem fs;
  fs.Add("/p/x.lng", bytes);

  std::vector<std::string> keys;
  if (!ReadLanguageKeys(fs, "/p/x.lng", keys)) fuzz::Fail("language file not read");
  // Enough keys to reach every kind of line; a huge file adds nothing new.
  if (keys.size() > 24) keys.resize(24);
  keys.push_back("NoSuchKey");
  const TIniSection messages(bytes, "Messages");
  const TIniSection translations(bytes, "Translations");
  for (const std::string& key : keys) {
    for (const char* section : {"Messages", "Translations"}) {
      const std::string value = ReadIniString(fs, "/p/x.lng", section, key, key);
      if (value.size() > kIniValueLimit) fuzz::Fail("value longer than the limit");
      // A section read once finds what a walk of the file finds.
      const TIniSection& once = section[0] == 'M' ? messages : translations;
      if (once.Find(key, key) != value) fuzz::Fail("section read once differs");
      Format(value);
      int number = 0;
      ParseInteger(value, number);
    }
  }
  // The whole file as one message text, as a hand-edited value might be.
  Format(bytes);
  return 0;
}
