// The history of a text box of the search dialog: newest first, without two
// entries that differ only in letter case.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace versana {

// Puts `text` (1251) at the top of `history`, first removing an entry equal
// to it without regard to case by 1251 rules. An empty text is kept like any
// other. No length limit.
void PushHistory(std::vector<std::string>& history, const std::string& text);

// The same with Unicode entries of any script, compared without regard to
// case by Unicode rules (which agree with the 1251 ones on 1251 text).
void PushHistory(QStringList& history, const QString& text);

}  // namespace versana
