// The installed SWORD library, read through libsword. This is the only part
// of Versana that includes the library's headers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commentary_writer.h"
#include "source_module.h"
#include "topics_builder.h"
#include "xref_builder.h"

namespace sword {
class SWMgr;
}

namespace versana::import {

// Whether `place` is a verse of the King James versification, whose 66
// books and chapters xref.dat and the shipped modules follow. Sources hold
// a few references to chapters no book has (Nave's "Col 8:16").
bool IsKjvVerse(const XrefPlace& place);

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

  // Whether `name` is an installed commentary module.
  bool IsCommentary(const std::string& name) const;

  // Reads every comment of the commentary module `name` as paragraphs of
  // plain UTF-8 text (FlattenComment), a comment the library links over
  // several verses once, on its first verse with its last one noted.
  // `chapters` receives the chapter count of each of the 66 books in the
  // module's versification. The index of a compressed module is checked
  // against its files first (CheckVerseIndex): when the files have the
  // other entry width than the .conf's driver names, they are read with
  // the driver of their width and `notice` says so; when they fit neither,
  // returns false. Returns false with a message in `error` when no module
  // has that name, it is no commentary, or its data cannot be read soundly.
  bool ReadCommentary(const std::string& name, SourceCommentary& commentary,
                      std::vector<int>& chapters, std::string& notice, std::string& error);

  // Reads every entry of the topical dictionary `name` (Nave's) as a topic:
  // its key and the places its references name that are verses of the KJV.
  // `leftOut` counts references that named no such place. Fails as
  // ReadCommentary for a module that is missing or no dictionary.
  bool ReadTopics(const std::string& name, std::vector<SourceTopic>& topics, long& leftOut,
                  std::string& error);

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

  // What one source gave besides its pairs.
  struct SourceCounts {
    std::string Kind;     // "cross-reference notes", "topical lines", "commentary notes"
    long Unparsed = 0;    // notes or references in which no place was recognised
    long LongLines = 0;   // topical lines left out for listing too many places
  };

  // Appends to `pairs` the cross-reference pairs of source module `name`,
  // made by its type: a Bible's crossReference notes (as ReadCrossRefs); a
  // dictionary's topical lines, the places of one line paired with each
  // other, lines of more than `maxTopicPlaces` places left out; a
  // commentary's notes, each reference of a note paired with the note's
  // verse. A reference to a range stands for its first verse. Returns false
  // with a message in `error` when no module has that name or it is of
  // another type.
  bool ReadSourcePairs(const std::string& name, std::size_t maxTopicPlaces,
                       std::vector<XrefPair>& pairs, SourceCounts& counts, std::string& error);

 private:
  std::unique_ptr<sword::SWMgr> manager_;
};

}  // namespace versana::import
