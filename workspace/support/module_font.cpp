#include "module_font.h"

#include <QFile>
#include <QFontDatabase>
#include <map>

namespace versana {

bool LoadModuleFont(const TBible& bible) {
  const std::string path = bible.DesiredFontFile();
  if (path.empty()) return false;
  // The module is opened again on every change of page; its font is read
  // the first time only.
  static std::map<std::string, bool> loaded;
  const auto known = loaded.find(path);
  if (known != loaded.end()) return known->second;
  const int id = QFontDatabase::addApplicationFont(
      QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size()))));
  return loaded[path] = id >= 0;
}

}  // namespace versana
