// The widget boundary: the core keeps 1251 bytes, Qt keeps Unicode.
#pragma once

#include <QString>
#include <string>

namespace versana {

// 1251 bytes as a QString.
QString ToQt(const std::string& text1251);

// A QString as 1251 bytes; a character 1251 cannot hold becomes "?".
std::string FromQt(const QString& text);

}  // namespace versana
