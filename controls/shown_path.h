// Paths between the file system and Qt. A path that comes from the system
// (the program folder, HOME, a path the user's files keep) is file-system
// bytes and stays so for every open(); only a path put into text the user
// reads is converted, into the interface's code page.
#pragma once

#include <QString>
#include <string>

namespace versana {

// `path` (file-system bytes) for Qt's file classes.
QString PathToQt(const std::string& path);
// A path Qt gives (a folder listing, the application's folder) as
// file-system bytes.
std::string PathFromQt(const QString& path);
// `path` as 1251 text for a message; characters 1251 lacks become '?'.
std::string ShownPath(const std::string& path);

}  // namespace versana
