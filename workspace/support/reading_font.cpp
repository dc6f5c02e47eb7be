/*
 * Gives a reading font whose family is installed. InstalledReadingFont keeps the font when Qt
 * knows its family, and otherwise swaps in the family fontconfig resolves for "serif", keeping
 * size and style.
 */
#include "reading_font.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>

namespace versana {

QString SystemSerifFamily() {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("serif"));
  if (pattern == nullptr) return {};
  // The configuration's and the default substitutions are applied before matching, so the user's
  // serif preference takes part in the match.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  QString family;
  FcChar8* name = nullptr;
  if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
    family = QString::fromUtf8(reinterpret_cast<const char*>(name));
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return family;
}

QFont InstalledReadingFont(const QFont& font) {
  if (QFontDatabase::hasFamily(font.family())) return font;
  const QString serif = SystemSerifFamily();
  if (serif.isEmpty()) return font;
  QFont installed = font;
  installed.setFamily(serif);
  return installed;
}

QFont DesignedReadingFont() {
  QFont font("Times New Roman");
  font.setPixelSize(19);
  return font;
}

}  // namespace versana
