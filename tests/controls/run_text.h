// Runs written as text, so that a table of cases can state them and a
// failure shows them: "start-end:colour/level" plus "k" for keywords.
#pragma once

#include <string>

#include "key_descr.h"
#include "memo_core.h"

namespace versana {

inline std::string RunsText(const TColorMemoCore& core) {
  std::string out;
  for (int i = 0; i < core.RunCount(); ++i) {
    const TKeyDescr& r = core.KeyList()[i];
    if (!out.empty()) out += ' ';
    out += std::to_string(r.StartPos) + '-' + std::to_string(r.EndPos) + ':' +
           std::to_string(r.Color) + '/' + std::to_string(r.Level);
    if (r.IsKeyword) out += 'k';
  }
  return out;
}

}  // namespace versana
