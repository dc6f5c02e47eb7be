/*
 * Reduces an X11 display name to a canonical host:number form, so that equivalent spellings
 * compare equal.
 */
#include "display_name.h"

namespace versana {

QString NormalizedX11Display(const QString& display) {
  // The split is at the last colon, so the host part may itself contain colons.
  const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
  if (colon < 0) return display;
  QString host = display.left(colon);
  const QString rest = display.mid(colon + 1);
  const qsizetype dot = rest.indexOf(QLatin1Char('.'));
  const QString number = dot < 0 ? rest : rest.left(dot);
  const QString screen = dot < 0 ? QString() : rest.mid(dot + 1);
  const auto allDigits = [](const QString& text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
      if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    }
    return true;
  };
  // Anything not of the form host:digits[.digits] comes back unchanged.
  if (!allDigits(number) || (dot >= 0 && !allDigits(screen))) return display;
  if (host == QLatin1String("unix")) host.clear();
  qsizetype firstDigit = 0;
  while (firstDigit + 1 < number.size() && number[firstDigit] == QLatin1Char('0')) ++firstDigit;
  return host + QLatin1Char(':') + number.mid(firstDigit);
}

}  // namespace versana
