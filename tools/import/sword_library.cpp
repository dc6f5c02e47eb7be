/*
 * Reads installed SWORD modules through one library manager into the importer's own structures.
 * The constructor sets the global options before any module is read. Each reader looks a module up
 * by name, checks its type string, and either fills its output or returns false with a message in
 * `error`. Verse-keyed modules are walked with ForEachVerse, which moves the module's key to each
 * verse and hands the visitor the key and the raw entry; topical dictionaries are walked by their
 * own keys. ReadCommentary first checks a compressed commentary's index files and may reopen the
 * module with a driver that fits them.
 */
#include "sword_library.h"

#include <listkey.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>
#include <versificationmgr.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "book_names.h"
#include "commentary_text.h"
#include "osis_notes.h"
#include "reference_sources.h"
#include "verse_index.h"

namespace versana::import {
namespace {

// The library's manager, with its way to open a module by a driver of our
// choosing in reach (a .conf may name the wrong one).
class Manager : public sword::SWMgr {
 public:
  using sword::SWMgr::createModule;
};

// These are the type strings as getType reports them; each reader compares against them to accept
// or reject a module.
constexpr const char* kBibleType = "Biblical Texts";
constexpr const char* kCommentaryType = "Commentaries";
constexpr const char* kDictionaryType = "Lexicons / Dictionaries";

// A key the .conf lacks comes back as null and is turned into an empty string, so callers only
// test for emptiness.
std::string ConfigEntry(const sword::SWModule& module, const char* key) {
  const char* value = module.getConfigEntry(key);
  return value != nullptr ? value : "";
}

// Runs `visit(key, raw)` for every verse of the module's versification, in
// the library's order; book and chapter introductions are skipped.
template <typename Visit>
void ForEachVerse(sword::SWModule& module, Visit visit) {
  std::unique_ptr<sword::SWKey> key(module.createKey());
  auto* verse = dynamic_cast<sword::VerseKey*>(key.get());
  // A module whose key is no VerseKey, such as a dictionary, visits nothing.
  if (verse == nullptr) return;
  verse->setIntros(false);
  // The walk ends when popError reports the error set by stepping past the last verse.
  for (verse->setPosition(sword::TOP); !verse->popError(); verse->increment()) {
    // The module's key is moved first, so getRawEntry returns this verse's entry.
    module.setKey(*verse);
    visit(*verse, std::string(module.getRawEntry()));
  }
}

}  // namespace

// The KJV system is looked up once and kept. If it is missing, every place is rejected. Otherwise
// the book must be one of the first 66, and the chapter and verse must lie within that book's
// counts.
bool IsKjvVerse(const XrefPlace& place) {
  static const sword::VersificationMgr::System* kjv =
      sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem("KJV");
  if (kjv == nullptr) return false;
  const int number = kjv->getBookNumberByOSISName(place.Osis.c_str());  // from 1
  if (number < 1 || number > 66) return false;
  const sword::VersificationMgr::Book* book = kjv->getBook(number - 1);
  return book != nullptr && place.Chapter >= 1 && place.Chapter <= book->getChapterMax() &&
         place.Verse >= 1 && place.Verse <= book->getVerseMax(place.Chapter);
}

SwordLibrary::SwordLibrary() : manager_(std::make_unique<Manager>()) {
  // Each option is set to "Off" when it offers that value or has no values; otherwise it gets its
  // first value.
  for (const sword::SWBuf& option : manager_->getGlobalOptions()) {
    const sword::StringList values = manager_->getGlobalOptionValues(option.c_str());
    const bool hasOff = std::find(values.begin(), values.end(), sword::SWBuf("Off")) != values.end();
    manager_->setGlobalOption(option.c_str(),
                              hasOff || values.empty() ? "Off" : values.begin()->c_str());
  }
}

SwordLibrary::~SwordLibrary() = default;

// The names are sorted; FindBible lists them in its message when a name is not found.
std::vector<std::string> SwordLibrary::BibleModules() const {
  std::vector<std::string> names;
  for (const auto& entry : manager_->getModules()) {
    if (std::string(entry.second->getType()) == kBibleType) names.emplace_back(entry.first.c_str());
  }
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

// Returns null with `error` set when no module has this name (the message lists the installed
// Bibles) or when the module is no Bible.
sword::SWModule* FindBible(sword::SWMgr& manager, const std::vector<std::string>& bibles,
                           const std::string& name, std::string& error) {
  sword::SWModule* module = manager.getModule(name.c_str());
  if (module == nullptr) {
    error = "no SWORD module named \"" + name + "\" is installed";
    if (bibles.empty()) {
      error += " (no Bible module is installed at all; on Debian: apt install sword-text-kjv)";
    } else {
      error += " (installed Bibles:";
      for (const std::string& bible : bibles) error += " " + bible;
      error += ")";
    }
    return nullptr;
  }
  if (std::string(module->getType()) != kBibleType) {
    error = "the SWORD module \"" + name + "\" is not a Bible (its type is \"" +
            module->getType() + "\")";
    return nullptr;
  }
  return module;
}

}  // namespace

bool SwordLibrary::ReadBible(const std::string& name, SourceModule& source, std::string& error) {
  sword::SWModule* module = FindBible(*manager_, BibleModules(), name, error);
  if (module == nullptr) return false;

  // `source` is reset first so nothing from an earlier read remains. The abbreviation falls back
  // to the module name.
  source = SourceModule();
  source.Name = module->getName();
  source.Description = module->getDescription() != nullptr ? module->getDescription() : "";
  source.Abbreviation = ConfigEntry(*module, "Abbreviation");
  if (source.Abbreviation.empty()) source.Abbreviation = source.Name;
  source.Language = module->getLanguage() != nullptr ? module->getLanguage() : "";

  // bookIndex maps an OSIS name to its place in source.Books, so books keep the order in which
  // they are first met. hasText runs in parallel with source.Books.
  std::map<std::string, std::size_t> bookIndex;
  std::vector<bool> hasText;
  ForEachVerse(*module, [&](sword::VerseKey& key, const std::string& raw) {
    const std::string osis = key.getOSISBookName();
    auto found = bookIndex.find(osis);
    if (found == bookIndex.end()) {
      SourceBook book;
      book.Osis = osis;
      book.Name = key.getBookName();
      // Chapters are sized from the versification up front, so a chapter the text leaves out still
      // has an empty slot.
      book.Chapters.resize(static_cast<std::size_t>(std::max(0, key.getChapterMax())));
      found = bookIndex.emplace(osis, source.Books.size()).first;
      source.Books.push_back(std::move(book));
      hasText.push_back(false);
    }
    SourceBook& book = source.Books[found->second];
    const int chapter = key.getChapter();
    const int verse = key.getVerse();
    if (chapter < 1 || verse < 1) return;
    if (static_cast<std::size_t>(chapter) > book.Chapters.size()) book.Chapters.resize(chapter);
    auto& verses = book.Chapters[chapter - 1];
    // A chapter is sized to getVerseMax at its first verse. The next line grows it only when a
    // verse number exceeds that.
    if (verses.empty()) verses.resize(static_cast<std::size_t>(std::max(verse, key.getVerseMax())));
    if (static_cast<std::size_t>(verse) > verses.size()) verses.resize(verse);

    std::string text;
    if (!raw.empty()) {
      // Notes become marks before stripText removes the markup, so CloseNoteGaps can still see
      // where a note sat between two words.
      const std::string marked = ReplaceNotes(raw, nullptr);
      text = CloseNoteGaps(module->stripText(marked.c_str(), static_cast<int>(marked.size())));
    }
    // A verse holding only blanks, tabs and line breaks does not count as text.
    if (text.find_first_not_of(" \t\r\n") != std::string::npos) hasText[found->second] = true;
    verses[verse - 1] = std::move(text);
  });

  // Books without any verse of text are dropped; the rest keep their order.
  std::vector<SourceBook> withText;
  for (std::size_t i = 0; i < source.Books.size(); ++i) {
    if (hasText[i]) withText.push_back(std::move(source.Books[i]));
  }
  source.Books = std::move(withText);
  if (source.Books.empty()) {
    error = "the SWORD module \"" + name + "\" holds no verse text";
    return false;
  }
  return true;
}

// Appends to `pairs` without clearing it. `unparsed` is reset and then counts the crossReference
// bodies that yield no place.
bool SwordLibrary::ReadCrossRefs(const std::string& name, std::vector<XrefPair>& pairs,
                                 long& unparsed, std::string& error) {
  sword::SWModule* module = FindBible(*manager_, BibleModules(), name, error);
  if (module == nullptr) return false;
  unparsed = 0;
  ForEachVerse(*module, [&](sword::VerseKey& key, const std::string& raw) {
    // A plain substring test skips the verses that cannot hold a cross-reference note before
    // ReplaceNotes runs.
    if (raw.find("crossReference") == std::string::npos) return;
    std::vector<std::string> bodies;
    ReplaceNotes(raw, &bodies);
    const XrefPlace from{key.getOSISBookName(), key.getChapter(), key.getVerse()};
    for (const std::string& body : bodies) {
      const std::string text = CrossRefNoteText(body);
      // The parser reads book names in the module's versification, takes
      // "5:1" or "verse 3" relative to the note's own place and lists every
      // verse of a range, so "Psalm 91:11-12" gives two places.
      sword::VerseKey parser(key);
      // The verse's own text is the context for relative references, and the third argument
      // expands each range into single verses.
      sword::ListKey places = parser.parseVerseList(text.c_str(), key.getText(), true);
      int found = 0;
      for (places.setPosition(sword::TOP); !places.popError(); places.increment()) {
        const auto* place = dynamic_cast<const sword::VerseKey*>(places.getElement());
        if (place == nullptr) continue;
        pairs.push_back({from, {place->getOSISBookName(), place->getChapter(), place->getVerse()}});
        ++found;
      }
      // A body counts as unparsed only when it gave no place at all.
      if (found == 0) ++unparsed;
    }
  });
  return true;
}

}  // namespace versana::import

namespace versana::import {
namespace {

XrefPlace PlaceOf(const sword::VerseKey& key) {
  return {key.getOSISBookName(), key.getChapter(), key.getVerse()};
}

// Each line's references are parsed, and one that ParseOsisRef rejects counts in Unparsed and is
// left out of the line.
void ReadTopicalLines(sword::SWModule& module, std::size_t maxPlaces, std::vector<XrefPair>& pairs,
                      SwordLibrary::SourceCounts& counts) {
  for (module.setPosition(sword::TOP); !module.popError(); module.increment()) {
    for (const auto& line : TopicLineRefs(std::string(module.getRawEntry()))) {
      std::vector<XrefPlace> places;
      for (const std::string& ref : line) {
        XrefPlace place;
        if (ParseOsisRef(ref, place)) {
          places.push_back(place);
        } else {
          ++counts.Unparsed;
        }
      }
      const std::vector<XrefPair> linePairs = TopicLinePairs(places, maxPlaces);
      // A line with no pairs counts as long only when it listed more than maxPlaces places, so
      // lines of a single place are not counted.
      if (linePairs.empty() && places.size() > maxPlaces) ++counts.LongLines;
      pairs.insert(pairs.end(), linePairs.begin(), linePairs.end());
    }
  }
}

void ReadCommentaryNotes(sword::SWModule& module, std::vector<XrefPair>& pairs,
                         SwordLibrary::SourceCounts& counts) {
  std::string previous;
  ForEachVerse(module, [&](sword::VerseKey& key, const std::string& raw) {
    // Verses linked to one note all return its text; the note belongs to
    // the first of them.
    if (raw.empty() || raw == previous) return;
    previous = raw;
    const XrefPlace from = PlaceOf(key);
    for (const std::string& ref : CommentaryRefs(raw)) {
      sword::VerseKey parser(key);
      // Unlike ReadCrossRefs, ranges are not expanded here. A range comes back as one bounded key
      // and is paired by its lower bound, so "lu 15:4-6" gives Luke 15:4 only.
      sword::ListKey places = parser.parseVerseList(ref.c_str(), key.getText(), false);
      int found = 0;
      for (places.setPosition(sword::TOP); !places.popError(); places.increment()) {
        const auto* place = dynamic_cast<const sword::VerseKey*>(places.getElement());
        if (place == nullptr) continue;
        pairs.push_back({from, PlaceOf(place->isBoundSet() ? place->getLowerBound() : *place)});
        ++found;
      }
      if (found == 0) ++counts.Unparsed;
    }
  });
}

}  // namespace

// `counts` is reset, then the module's type picks the reader and sets Kind. A Bible's
// unparsed-note count goes straight into counts.Unparsed. Any other type fails.
bool SwordLibrary::ReadSourcePairs(const std::string& name, std::size_t maxTopicPlaces,
                                   std::vector<XrefPair>& pairs, SourceCounts& counts,
                                   std::string& error) {
  counts = SourceCounts();
  sword::SWModule* module = manager_->getModule(name.c_str());
  if (module == nullptr) {
    error = "no SWORD module named \"" + name + "\" is installed";
    return false;
  }
  const std::string type = module->getType();
  if (type == kBibleType) {
    counts.Kind = "cross-reference notes";
    return ReadCrossRefs(name, pairs, counts.Unparsed, error);
  }
  if (type == kDictionaryType) {
    counts.Kind = "topical lines";
    ReadTopicalLines(*module, maxTopicPlaces, pairs, counts);
    return true;
  }
  if (type == kCommentaryType) {
    counts.Kind = "commentary notes";
    ReadCommentaryNotes(*module, pairs, counts);
    return true;
  }
  error = "the SWORD module \"" + name + "\" gives no cross-references (its type is \"" + type +
          "\"; a Bible, a commentary or a topical dictionary does)";
  return false;
}

}  // namespace versana::import

namespace versana::import {
namespace {

// Reads the bytes in binary as they stand. Returns false when the file cannot be opened or a read
// fails badly.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// The verse slots of a testament (1 or 2) in versification `v11n`: the
// index of its last verse, counted with the module, book and chapter
// headings as the index files count them, plus one.
long TestamentSlots(const std::string& v11n, int testament) {
  // A versification the library does not know gives 0 slots.
  const sword::VersificationMgr::System* system =
      sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem(v11n.c_str());
  if (system == nullptr) return 0;
  sword::VerseKey key;
  key.setVersificationSystem(v11n.c_str());
  key.setIntros(true);
  key.setTestament(static_cast<char>(testament));
  // The key goes to the book numbered getBMAX()[testament - 1] within the testament, then to that
  // book's last chapter and that chapter's last verse.
  key.setBook(static_cast<char>(system->getBMAX()[testament - 1]));
  key.setChapter(key.getChapterMax());
  key.setVerse(key.getVerseMax());
  return key.getTestamentIndex() + 1;
}

// The driver for entries of `width` bytes in the family of `driver`.
std::string DriverForWidth(const std::string& driver, int width) {
  // A trailing '4' is dropped to get the base name, which gets it back only for 12-byte entries.
  // ("zCom", 12) gives "zCom4"; ("zCom4", 10) gives "zCom".
  std::string base = driver;
  if (!base.empty() && base.back() == '4') base.pop_back();
  return width == 12 ? base + "4" : base;
}

// The hot-spot forms of the places an osisRef names, read by the library's
// parser relative to `key` (Scofield writes "jer 4:23-27", " 45:18").
std::vector<std::string> HotForms(const std::string& ref, const sword::VerseKey& key) {
  std::vector<std::string> forms;
  sword::VerseKey parser(key);
  sword::ListKey places = parser.parseVerseList(ref.c_str(), key.getText(), true);
  std::string previous;
  for (places.setPosition(sword::TOP); !places.popError(); places.increment()) {
    const auto* place = dynamic_cast<const sword::VerseKey*>(places.getElement());
    if (place == nullptr) continue;
    const sword::VerseKey low = place->isBoundSet() ? place->getLowerBound() : *place;
    const sword::VerseKey high = place->isBoundSet() ? place->getUpperBound() : *place;
    // Places outside the canonical books, or at chapter 0, give no form.
    if (CanonicalBookNumber(low.getOSISBookName()) == 0 || low.getChapter() < 1) continue;
    // A range within one chapter keeps its last verse, and any wider range is cut to its first
    // verse. A verse 0 becomes 1.
    const bool oneChapter = low.getBook() == high.getBook() &&
                            low.getTestament() == high.getTestament() &&
                            low.getChapter() == high.getChapter();
    const int first = std::max(1, low.getVerse());
    std::string form = HotReference(low.getOSISBookName(), low.getChapter(), first,
                                    oneChapter ? high.getVerse() : first);
    // A range comes back once for each of its verses.
    if (form != previous) forms.push_back(form);
    previous = form;
  }
  return forms;
}

}  // namespace

// True only for an installed module whose type is the commentary type.
bool SwordLibrary::IsCommentary(const std::string& name) const {
  const sword::SWModule* module = manager_->getModule(name.c_str());
  return module != nullptr && std::string(module->getType()) == kCommentaryType;
}

bool SwordLibrary::ReadCommentary(const std::string& name, SourceCommentary& commentary,
                                  std::vector<int>& chapters, std::string& notice,
                                  std::string& error) {
  sword::SWModule* module = manager_->getModule(name.c_str());
  if (module == nullptr || std::string(module->getType()) != kCommentaryType) {
    error = module == nullptr ? "no SWORD module named \"" + name + "\" is installed"
                              : "the SWORD module \"" + name + "\" is not a commentary (its type is \"" +
                                    module->getType() + "\")";
    return false;
  }
  // When the .conf names no versification, KJV is used; TestamentSlots counts slots in it.
  std::string v11n = ConfigEntry(*module, "Versification");
  if (v11n.empty()) v11n = "KJV";
  const std::string driver = ConfigEntry(*module, "ModDrv");
  std::unique_ptr<sword::SWModule> rebuilt;
  // Only zCom and zCom4 modules get their index files checked; any other driver is read as
  // configured.
  if (driver == "zCom" || driver == "zCom4") {
    std::string folder = ConfigEntry(*module, "AbsoluteDataPath");
    // Without AbsoluteDataPath, the folder is the manager's prefix path plus DataPath, and a
    // trailing '/' is added if missing.
    if (folder.empty()) folder = std::string(manager_->prefixPath) + ConfigEntry(*module, "DataPath");
    if (!folder.empty() && folder.back() != '/') folder += '/';
    int width = 0;
    for (const auto& [testament, prefix] : {std::pair<int, const char*>{1, "ot"}, {2, "nt"}}) {
      std::string bzv, bzs;
      // ot is checked before nt. A testament without a .bzv is skipped, but one with a .bzv and no
      // .bzs fails.
      if (!ReadWholeFile(folder + prefix + ".bzv", bzv)) continue;  // a testament it lacks
      if (!ReadWholeFile(folder + prefix + ".bzs", bzs)) {
        error = "cannot read " + folder + prefix + ".bzs of the SWORD module \"" + name + "\"";
        return false;
      }
      const VerseIndexCheck check = CheckVerseIndex(bzv, bzs, TestamentSlots(v11n, testament));
      // A width of 0 means CheckVerseIndex rejected the index. Both testaments must also share one
      // width; either failure stops before any text is read.
      if (check.EntryWidth == 0 || (width != 0 && width != check.EntryWidth)) {
        error = "the SWORD module \"" + name + "\" cannot be read soundly: " + folder + prefix +
                ".bzv: " + (check.EntryWidth == 0 ? check.Problem : "its testaments differ in layout") +
                ". Nothing was written";
        return false;
      }
      width = check.EntryWidth;
    }
    const std::string fitting = DriverForWidth(driver, width);
    // The module is reopened only when a width was found and the named driver does not fit it.
    if (width != 0 && fitting != driver) {
      // The module keeps a pointer to its section: the manager's own one is
      // changed (in memory only), so it lives as long as the module.
      sword::ConfigEntMap& section = manager_->config->getSections()[name.c_str()];
      // The old ModDrv is erased first so the section holds only the fitting driver.
      section.erase("ModDrv");
      section.insert(sword::ConfigEntMap::value_type("ModDrv", fitting.c_str()));
      // The cast reaches createModule, which Manager makes public. `rebuilt` owns the new module,
      // and `module` points at it for the rest of the read.
      rebuilt.reset(static_cast<Manager&>(*manager_).createModule(name.c_str(), fitting.c_str(), section));
      if (rebuilt == nullptr) {
        error = "the SWORD module \"" + name + "\" cannot be opened with the driver " + fitting;
        return false;
      }
      module = rebuilt.get();
      // The named driver stands for the other width. Example: a 10-byte index under zCom4 gives a
      // notice of 12-byte entries, and the module is read with zCom.
      notice = "the .conf of " + name + " names the driver " + driver + " (" +
               std::to_string(width == 10 ? 12 : 10) + "-byte index entries), but its index files hold " +
               std::to_string(width) + "-byte entries, as " + fitting +
               " writes them; read with " + fitting;
    }
  }

  commentary = SourceCommentary();
  commentary.Name = module->getName();
  commentary.Description = module->getDescription() != nullptr ? module->getDescription() : "";
  commentary.Abbreviation = ConfigEntry(*module, "Abbreviation");
  if (commentary.Abbreviation.empty()) commentary.Abbreviation = commentary.Name;
  commentary.Language = module->getLanguage() != nullptr ? module->getLanguage() : "";

  // One slot per canonical book, left at 0 for books the module never reaches.
  chapters.assign(66, 0);
  std::map<std::string, std::size_t> bookIndex;
  std::unique_ptr<sword::SWKey> previousKey;
  SourceComment* open = nullptr;  // the comment later verses may be linked to
  ForEachVerse(*module, [&](sword::VerseKey& key, const std::string& raw) {
    const std::string osis = key.getOSISBookName();
    const int canon = CanonicalBookNumber(osis);
    if (canon == 0) return;
    chapters[static_cast<std::size_t>(canon) - 1] = key.getChapterMax();
    auto found = bookIndex.find(osis);
    if (found == bookIndex.end()) {
      SourceCommentBook book;
      book.Osis = osis;
      book.Chapters = key.getChapterMax();
      found = bookIndex.emplace(osis, commentary.Books.size()).first;
      commentary.Books.push_back(std::move(book));
      // A new book ends any open comment, so `open` only points into the current book's comments.
      open = nullptr;
    }
    SourceCommentBook& book = commentary.Books[found->second];
    // Linkage is tested against the previous visited verse before previousKey moves on, and it
    // only counts while a stored comment is open.
    const bool linked = open != nullptr && previousKey != nullptr &&
                        module->isLinked(previousKey.get(), &key);
    previousKey.reset(key.clone());
    if (raw.empty()) {
      open = nullptr;
      return;
    }
    // A linked verse adds no comment; it moves the end of the open one. A note on 3:16 linked
    // through 3:18 becomes one comment with Chapter 3, Verse 16 and ToVerse 18.
    if (linked) {
      open->ToChapter = key.getChapter();
      open->ToVerse = key.getVerse();
      return;
    }
    SourceComment comment;
    comment.Chapter = comment.ToChapter = key.getChapter();
    comment.Verse = comment.ToVerse = key.getVerse();
    // HotForms is bound to this verse's key, so a reference without a book is read relative to it.
    comment.Paragraphs = FlattenComment(
        raw, [&key](const std::string& ref) { return HotForms(ref, key); });
    // A comment that flattens to no paragraph is not stored, and it ends the open comment.
    if (comment.Paragraphs.empty()) {
      open = nullptr;
      return;
    }
    book.Comments.push_back(std::move(comment));
    open = &book.Comments.back();
  });
  std::size_t comments = 0;
  for (const SourceCommentBook& book : commentary.Books) comments += book.Comments.size();
  // The read fails when no canonical book got a comment, even if the module holds other entries.
  if (comments == 0) {
    error = "the SWORD module \"" + name + "\" holds no comment on any verse of the 66 books";
    return false;
  }
  return true;
}

// Makes one SourceTopic per dictionary entry, in key order, including entries without places.
// leftOut is reset, then given to EntryPlaces with IsKjvVerse for each entry.
bool SwordLibrary::ReadTopics(const std::string& name, std::vector<SourceTopic>& topics,
                              long& leftOut, std::string& error) {
  sword::SWModule* module = manager_->getModule(name.c_str());
  if (module == nullptr || std::string(module->getType()) != kDictionaryType) {
    error = module == nullptr ? "no SWORD module named \"" + name + "\" is installed"
                              : "the SWORD module \"" + name + "\" is no topical dictionary (its type is \"" +
                                    module->getType() + "\")";
    return false;
  }
  topics.clear();
  leftOut = 0;
  for (module->setPosition(sword::TOP); !module->popError(); module->increment()) {
    SourceTopic topic;
    topic.Name = module->getKeyText();
    topic.Places = EntryPlaces(std::string(module->getRawEntry()), IsKjvVerse, leftOut);
    topics.push_back(std::move(topic));
  }
  if (topics.empty()) {
    error = "the SWORD module \"" + name + "\" holds no entries";
    return false;
  }
  return true;
}

}  // namespace versana::import
