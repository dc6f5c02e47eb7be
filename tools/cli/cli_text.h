// The command line speaks UTF-8 with LF line ends; the core speaks the
// module's code page (1251 unless its character set names another) with
// CR LF.
#pragma once

#include <cstdint>
#include <string>

#include "code_page.h"

namespace versana::cli {

// Text in `page` as UTF-8, every CR LF turned into LF.
std::string ToOutput(const std::string& text, const CodePage& page = Cp1251Page());

// A UTF-8 argument in `page`. False when it is not valid UTF-8 or holds a
// character the page cannot hold.
bool FromArgument(const std::string& utf8, std::string& text, const CodePage& page = Cp1251Page());

// "<what> is larger than N MiB, the most such a file may hold, and is not
// read": a file refused for its size.
std::string TooLargeText(const std::string& what, std::uint64_t limit);

}  // namespace versana::cli
