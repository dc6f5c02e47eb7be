// A settings store of arbitrary bytes: the lines kept are lines of the
// input, each one readable again as a whole, and the store's groups.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "store_lines.h"

using namespace versana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const TStoreLines lines = ReadableStoreLines(bytes);
  if (lines.Readable.size() > bytes.size() + 1) fuzz::Fail("lines grew");
  if (lines.Readable.find('\0') != std::string::npos) fuzz::Fail("a NUL kept");
  if (lines.Readable.find('\r') != std::string::npos) fuzz::Fail("a CR kept");
  // What is kept is whole: reading it again leaves it as it is.
  const TStoreLines again = ReadableStoreLines(lines.Readable);
  if (again.Damaged || again.Readable != lines.Readable) fuzz::Fail("kept lines not readable");
  // Every name has a group, and a tab's number is what its name says.
  const std::size_t equals = bytes.find('=');
  const std::string name = bytes.substr(0, equals == std::string::npos ? bytes.size() : equals);
  (void)StoreGroupOf(name);
  int number = 0;
  if (IsTabName(name, number) && (number < 1 || std::to_string(number) != name.substr(3)))
    fuzz::Fail("tab number");
  return 0;
}
