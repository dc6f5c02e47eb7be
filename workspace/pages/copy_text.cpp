/*
 * Builds the clipboard text: the shown lines flattened when nothing is selected, and Unicode with
 * LF breaks.
 */
#include "copy_text.h"

#include "qt1251.h"
#include "text1251.h"

namespace versana {

std::string FlattenedCopyText(const std::vector<std::string>& displayLines) {
  const int count = static_cast<int>(displayLines.size());
  const int examined = kCopySkippedTrailingLines + 1;
  bool blankEnd = true;
  // Checks the last 21 lines (all when fewer) and stops at the first one that is not blank.
  for (int i = count > examined ? count - examined : 0; i < count && blankEnd; ++i)
    blankEnd = Trim(displayLines[i]).empty();
  // With fewer than 20 lines, all blank, copied goes negative: 5 blank lines give -15, and nothing
  // is copied.
  const int copied = blankEnd ? count - kCopySkippedTrailingLines : count;
  std::string text;
  for (int i = 0; i < copied; ++i) text += Trim(displayLines[i]) + " ";
  return text;
}

QString ClipboardText(const std::string& bytes, const CodePage& page) {
  QString text = ToQt(bytes, page);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace versana
