// versana-cli notes: the reader's notes (study/) from the command line,
// through the same safe file as the reader.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "bible.h"

namespace versana::cli {

// Runs "notes ..." (`args` from the word "notes" on). `bible` is the
// --module module, null without one: references are then read in English
// and OSIS names, and no verse texts are shown. `usageError` reports a bad
// argument and gives the exit code. The notes file is looked for in
// `notesFolder` (empty: none can be found).
int NotesCommand(const std::vector<std::string>& args, TBible* bible,
                 const std::string& notesFolder, std::ostream& out, std::ostream& err,
                 const std::function<int(const std::string&)>& usageError);

}  // namespace versana::cli
