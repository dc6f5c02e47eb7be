#include "qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace versana {
namespace {

std::unique_ptr<QTranslator>& Installed() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

}  // namespace

bool UseQtTranslation(const std::string& code) {
  std::unique_ptr<QTranslator>& installed = Installed();
  if (installed) {
    QCoreApplication::removeTranslator(installed.get());
    installed.reset();
  }
  // Only plain language codes: the code comes from a language file and
  // becomes part of a file name.
  if (code.empty() || code.size() > 3) return false;
  for (char c : code) {
    if (c < 'a' || c > 'z') return false;
  }
  // qtbase holds every text of the widgets this program uses; the file is
  // mapped, not read, so a switch costs little.
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load("qtbase_" + QString::fromLatin1(code.c_str()),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  QCoreApplication::installTranslator(translator.get());
  installed = std::move(translator);
  return true;
}

}  // namespace versana
