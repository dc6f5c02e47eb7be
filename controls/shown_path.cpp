/*
 * Passes paths between file-system bytes and Qt through Qt's file-name codec, and turns a path
 * into 1251 text for messages.
 */
#include "shown_path.h"

#include <QFile>

#include "qt1251.h"

namespace versana {

QString PathToQt(const std::string& path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string PathFromQt(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::string ShownPath(const std::string& path) { return FromQt(PathToQt(path)); }

}  // namespace versana
