// The importer's UTF-8 to 1251 encoder on arbitrary bytes: every input byte
// is copied, transliterated, or counted, and no "<" or ">" reaches a book
// file, where they would open markup.
#include <cstddef>
#include <cstdint>
#include <string>

#include "encode1251.h"
#include "fuzz_input.h"

using namespace versana::import;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string utf8(reinterpret_cast<const char*>(data), size);
  EncodeReport report;
  const std::string text = EncodeCp1251(utf8, report);
  if (text.find_first_of("<>") != std::string::npos) versana::fuzz::Fail("markup brackets in the 1251 text");
  if (utf8.empty() != text.empty() && report.Clean()) versana::fuzz::Fail("text lost without a report");
  if (report.InvalidBytes < 0 || report.InvalidBytes > static_cast<long>(size))
    versana::fuzz::Fail("more invalid bytes than bytes");
  report.DescribeTransliterated();
  report.DescribeUnmapped();
  return 0;
}
