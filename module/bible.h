// One loaded module: its description, per-book tables, letter table, the
// place of the last passage read, and the search over its book files.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "code_page.h"
#include "string_procs.h"
#include "text_file.h"

namespace versana {

// Books 1 to 300; the per-book tables are indexed by book number directly
// (entry 0 is unused).
constexpr int kMaxBooks = 300;
// A reading page holds at most this many search words, wanted and unwanted.
constexpr int kMaxSearchWords = 100;
// A last verse of 1000 asks for the rest of the chapter.
constexpr int kWholeChapter = 1000;
// GetPassage writes at most this many extra line breaks after a verse, so a
// description asking for millions cannot exhaust memory.
constexpr int kMaxParagraphSkips = 100;

// Raised by TBible::Open for a description value that must be an integer
// and is not. what() is "'<value>' is not a valid integer value".
class IntegerValueError : public std::runtime_error {
 public:
  explicit IntegerValueError(const std::string& value);
};

// One search word: never empty, never holds a blank.
struct TSearchRecord {
  std::string Word;
  bool Wanted = false;
};

// A book file read once, with its chapter lines located, so that several
// passages can be cut from one read (the search results of the command-line
// tool). GetPassage itself reads the file anew on every call.
struct TBookText {
  std::vector<std::string> Lines;
  // Index in Lines of every line that holds the chapter sign, in file order.
  std::vector<std::size_t> ChapterLines;
  // Index of every other line that holds the verse sign, in file order.
  std::vector<std::size_t> VerseLines;
};

// A verse line that SearchBookText found, by offsets in the text it scanned.
struct TFoundLine {
  std::size_t Start;         // the line's first byte
  std::size_t ChapterStart;  // the line after its chapter line; 0 before the first one
  int Chapter;               // the chapter lines before it, not wrapped as in a verse code
};

// How cutting a passage out of a book ended.
enum class PassageStatus {
  Read,        // verses were read
  NoChapter,   // no such chapter, or its chapter line is the file's last line
  NoFirstVerse // the chapter exists, its first verse asked for does not
};

// What a module holds: a text to read, or comments on the verses of one
// (its description's ModuleKind line; a module without one is a text).
enum class ModuleKind { Text, Commentary };

// The kind a ModuleKind value names: Commentary for "Commentary" in any
// case, Text for anything else, so a kind this program does not know is
// read as it was before kinds existed.
ModuleKind ModuleKindOf(const std::string& value);

class TBible {
 public:
  // Create(): every string empty, every number 0, every flag false, the
  // letter table all code 0. Files are read through `fs`, which must
  // outlive the module.
  explicit TBible(const FileSystem& fs = DefaultFileSystem());

  // Sets the defaults, reads the description at `path` and, when it is
  // complete, builds the letter table. The outcome is in IsLoaded. A
  // description with more than kMaxBooks books, or a negative BookQty, is
  // refused (IsLoaded false); BookQty stays within 0..kMaxBooks.
  // Throws IntegerValueError for a non-integer BookQty, ChapterQty,
  // ParagraphSkips or DesiredFontCharset; the lines before it stay applied
  // and IsLoaded keeps its previous value. A description larger than
  // kMaxDescriptionFileSize is not read (IsLoaded false, DescriptionTooLarge
  // set).
  void Open(const std::string& path);

  // The parser behind Open: true when the file was read and is complete.
  // Per-book lines before the first PathName, or past book kMaxBooks, are
  // ignored.
  bool ReadDescription(const std::string& path);

  // The last ReadDescription found the file larger than
  // kMaxDescriptionFileSize and did not read it.
  bool DescriptionTooLarge = false;

  void BuildLetterTable();

  // The code page of the module's text, named by DesiredFontCharset.
  const CodePage& TextCodePage() const { return ModuleCodePage(DesiredFontCharset); }

  // The file of `book` (1 to kMaxBooks): ModuleFolder and PathName, found
  // the way ResolveModulePath finds a module's files. Empty when PathName
  // leads out of the folder that holds the modules (LeavesModulesFolder).
  std::string BookPath(int book) const;

  // The font file DesiredFontPath names, inside the module folder (found as
  // BookPath finds a book). Empty when there is no such file or the path
  // leads out of the folder that holds the modules.
  std::string DesiredFontFile() const;

  // The books whose PathName, and whether DesiredFontPath, lead out of the
  // folder that holds the modules: such files are never read. The reader
  // and the command-line tool name them when the module is opened.
  std::vector<int> BooksOutsideModules() const;
  bool FontOutsideModules() const;

  // True when the file of `book` exists and is larger than
  // kMaxBookFileSize, so that it is not read.
  bool BookTooLarge(int book) const;

  // `text` with every character replaced by its LetterTable entry.
  std::string FoldText(const std::string& text) const;

  // Reads verses fromVerse..toVerse of a chapter (toVerse 1000: the rest of
  // it). On success `text` is the passage, `reference` the reference line and
  // Cur* the place asked for. Otherwise `text` is "---" (not loaded, no such
  // book or file), a failure text ending in "???" (no such chapter, read
  // error), or empty (no such first verse), and `reference` and Cur* stay.
  void GetPassage(bool showVerseNumbers, int book, int chapter, int fromVerse, int toVerse,
                  std::string& reference, std::string& text);

  // Reads the file of `book` whole and locates its chapter lines. Returns
  // false when the module is not loaded, `book` is outside 1..BookQty, or
  // the file is missing or unreadable.
  bool ReadBookText(int book, TBookText& out) const;
  // The same for a book file already read whole into `bytes`.
  void SplitBookText(const std::string& bytes, TBookText& out) const;

  // The verses GetPassage would assemble from `book`, without touching the
  // recorded place. `toVerse` is raised to `fromVerse` when below it.
  // On Read, `text` is the passage and `versesRead` its verse count;
  // otherwise `text` is empty.
  PassageStatus CutPassage(const TBookText& book, bool showVerseNumbers, int chapter,
                           int fromVerse, int& toVerse, std::string& text, int& versesRead) const;

  // The reference line of `versesRead` verses from `fromVerse` on:
  // FirstShortName, chapter, ":" and the verses ("Быт1:1", "Быт1:1,2",
  // "Быт1:1-31").
  std::string ReferenceLine(int book, int chapter, int fromVerse, int versesRead) const;

  // The text GetPassage gives for a chapter that cannot be read:
  // "Быт 3 ???" when toVerse is 1000, else "Быт3:2-5 ???".
  std::string FailureText(int book, int chapter, int fromVerse, int toVerse) const;

  // Appends to `found` the verse code of every verse line of `book` that
  // passes the first `count` words, and returns how many it appended.
  // Returns 0 at once unless IsLoaded and Searching; calls ProcessEvents
  // between lines and stops as soon as Searching is clear. A book that
  // cannot be read, or a found line without a readable verse number, clears
  // Searching and returns what was appended so far.
  int SearchBook(int book, const std::vector<TSearchRecord>& words, int count, bool phraseSearch,
                 bool wholeWords, bool caseSensitive, std::vector<std::int64_t>& found);

  // SearchBook over a book file already read whole (`size` bytes at
  // `text`), for a caller that goes on to cut the found verses from the same
  // bytes. `lines`, when given, receives one entry for every code appended.
  int SearchBookText(int book, const char* text, std::size_t size,
                     const std::vector<TSearchRecord>& words, int count, bool phraseSearch,
                     bool wholeWords, bool caseSensitive, std::vector<std::int64_t>& found,
                     std::vector<TFoundLine>* lines = nullptr);

  // True when `line` passes every one of the first `count` words.
  bool VerseMatches(const std::string& line, const std::vector<TSearchRecord>& words, int count,
                    bool phraseSearch, bool wholeWords) const;

  // Lets the user interface run its pending events during a search. May be
  // empty (the command-line tool). Called often enough that a cleared
  // Searching is seen within a few milliseconds.
  std::function<void()> ProcessEvents;

  std::string ModuleFolder;
  std::string ModuleFile;
  std::string BibleName;
  std::string BibleShortName;
  std::string ChapterSign;
  std::string VerseSign;
  int BookQty = 0;
  std::array<int, kMaxBooks + 1> ChapterQty{};
  std::array<std::string, kMaxBooks + 1> FullName;
  std::array<std::string, kMaxBooks + 1> ShortName;
  std::array<std::string, kMaxBooks + 1> FirstShortName;
  std::array<std::string, kMaxBooks + 1> PathName;
  std::string Alphabet;
  std::array<unsigned char, 256> LetterTable{};
  std::string DesiredFontName;
  std::string DesiredFontPath;
  int DesiredFontCharset = 0;
  bool IsBible = false;
  ModuleKind Kind = ModuleKind::Text;
  bool OldTestament = false;
  bool NewTestament = false;
  bool Apocrypha = false;
  bool ShowVerseNumbers = false;
  int ParagraphSkips = 0;
  int CurBook = 0;
  int CurChapter = 0;
  int CurFromVerse = 0;
  int CurToVerse = 0;
  bool Searching = false;
  bool IsLoaded = false;

 private:
  const FileSystem* fs_;
  // Reused by SearchBook so a whole-module search allocates once, not once
  // per book. A nested search (from inside ProcessEvents) gets fresh ones.
  std::string searchText_;
  std::string searchScratch_;
};

// The key of a description line: the text before its first "=", trimmed; the
// whole line, untrimmed, when it has no "=".
std::string LineKey(const std::string& line);

// The value of a description line: empty when it holds "//" or no "=";
// otherwise the text after the first "=", trimmed.
std::string LineValue(const std::string& line);

// The title of a module without loading it; "<неправильная информация>" (in
// 1251) when the file cannot be read or has no BibleName line.
std::string ReadModuleName(const std::string& path, const FileSystem& fs = DefaultFileSystem());

// What the module picker shows of a module without loading it.
struct ModuleTitle {
  // As ReadModuleName gives it.
  std::string Name;
  // The DesiredFontCharset the description names (its last line with an
  // integer value); 0 when none. Name is in ModuleCodePage(Charset).
  int Charset = 0;
  // The description is larger than kMaxDescriptionFileSize and was not read.
  bool TooLarge = false;
  // Its ModuleKind line; Text when the description cannot be read.
  ModuleKind Kind = ModuleKind::Text;
};
ModuleTitle ReadModuleTitle(const std::string& path, const FileSystem& fs = DefaultFileSystem());

enum class SearchTermStatus { Ok, EmptyTerm, TooManyWords };

// Turns the search and exclusion terms into search words: folded through
// the module's letter table, lower-cased unless caseSensitive, trimmed;
// wanted words first, then unwanted ones; an empty exclusion becomes the
// unwanted word "???". EmptyTerm when nothing is left of the search term;
// TooManyWords when there would be more than kMaxSearchWords words.
SearchTermStatus PrepareSearchWords(const TBible& bible, const std::string& searchTerm,
                                    const std::string& excludeTerm, bool caseSensitive,
                                    std::vector<TSearchRecord>& words);

// The first book, 1 to BookQty, one of whose ShortName abbreviations (or
// several adjacent ones with their blanks) equals `name` without regard to
// case; 0 when none does.
int FindBookByShortName(const TBible& bible, const std::string& name);

// A typed reference read against the module's books, as the address line
// reads it: ParseReference and FindBookByShortName, and beyond them the
// forms people write that the bare grammar does not read: a numbered book
// with a blank ("3 John 1:4", "1 Кор 13:4"), and the verse of a one-chapter
// book alone ("Jude 3", "3 John 4", "Philem 4-6" open those verses of its
// only chapter; "Obad 1" is its whole chapter, as "Book 1" is for every
// book). Returns the book, 0 when none is found or the numbers do not
// convert; `out` is meaningful only for a book found.
int FindReference(const TBible& bible, const std::string& typed, ParsedReference& out);

// Opens `path` into `bible` and says why it did not load, without letting
// the description's error escape: every command that switches to another
// module tries it on a module object of its own first, so a module that
// cannot be read leaves the one in use as it was.
struct ModuleTrial {
  bool Loaded = false;
  bool TooLarge = false;     // the description is over kMaxDescriptionFileSize
  std::string Error;         // the value that did not convert, when one did not
};
ModuleTrial TryOpenModule(TBible& bible, const std::string& path);

}  // namespace versana
