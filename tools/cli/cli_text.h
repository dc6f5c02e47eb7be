// The command line speaks UTF-8 with LF line ends; the core speaks 1251 with
// CR LF.
#pragma once

#include <string>

namespace versana::cli {

// 1251 text as UTF-8, every CR LF turned into LF.
std::string ToOutput(const std::string& cp1251);

// A UTF-8 argument as 1251. False when it is not valid UTF-8 or holds a
// character 1251 cannot hold.
bool FromArgument(const std::string& utf8, std::string& cp1251);

}  // namespace versana::cli
