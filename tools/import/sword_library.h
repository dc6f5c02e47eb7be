// The installed SWORD library, read through libsword. This is the only part
// of Versana that includes the library's headers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "source_module.h"
#include "xref_builder.h"

namespace sword {
class SWMgr;
}

namespace versana::import {

class SwordLibrary {
 public:
  // Opens the library where SWORD looks for it (SWORD_PATH, the user's
  // configuration, /usr/share/sword) and switches every global option
  // (notes, headings, Strong's numbers, red letters ...) off, so that
  // stripped text is the bare verse text.
  SwordLibrary();
  ~SwordLibrary();
  SwordLibrary(const SwordLibrary&) = delete;
  SwordLibrary& operator=(const SwordLibrary&) = delete;

  // Names of the installed Bible modules, in name order.
  std::vector<std::string> BibleModules() const;

  // Reads every verse of the Bible module `name` as plain UTF-8 text, with
  // the module's versification; books without any text are left out.
  // Returns false with a message for the user in `error` when no module has
  // that name or the module is no Bible.
  bool ReadBible(const std::string& name, SourceModule& module, std::string& error);

  // Collects the crossReference notes of module `name`: one pair from the
  // verse that holds a note to every verse the note names (each verse of a
  // range). `unparsed` counts notes in which no place was recognised.
  // Fails like ReadBible.
  bool ReadCrossRefs(const std::string& name, std::vector<XrefPair>& pairs, long& unparsed,
                     std::string& error);

 private:
  std::unique_ptr<sword::SWMgr> manager_;
};

}  // namespace versana::import
