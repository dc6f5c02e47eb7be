// Opening a module: the description file, its keys and the letter table.
#include "bible.h"

#include <algorithm>

#include "path_match.h"
#include "string_procs.h"
#include "text1251.h"

namespace versana {
namespace {

// Only "y" in any ASCII case is true; "yes" or "1" is false.
bool BoolValue(const std::string& value) { return LowerAscii(value) == "y"; }

int IntValue(const std::string& value) {
  int result = 0;
  // The exception leaves ReadDescription and Open unfinished; TryOpenModule turns it into a
  // message.
  if (!TryStrToInt(value, result)) throw IntegerValueError(value);
  return result;
}

// Folder part of a description path, up to and including its last "/".
std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  // Example: "mods/kjv/bibleqt.ini" gives "mods/kjv/"; a path with no slash gives empty.
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string Cp1251(const char* utf8) {
  std::string out;
  Utf8ToCp1251(utf8, out);
  return out;
}

}  // namespace

IntegerValueError::IntegerValueError(const std::string& value)
    : std::runtime_error(InvalidIntegerMessage(value)) {}

TBible::TBible(const FileSystem& fs) : fs_(&fs) {}

void TBible::Open(const std::string& path) {
  // Open resets these fields before each read. IsLoaded is assigned only when ReadDescription
  // returns, so an IntegerValueError thrown while reading leaves it as it was.
  IsBible = true;
  Kind = ModuleKind::Text;
  BookQty = 66;
  OldTestament = true;
  NewTestament = true;
  Apocrypha = false;
  ShowVerseNumbers = true;
  BibleName.clear();
  BibleShortName.clear();
  DesiredFontName.clear();
  DesiredFontPath.clear();
  DesiredFontCharset = 0;
  ParagraphSkips = 0;
  IsLoaded = ReadDescription(path);
  // The letter table is rebuilt only for a complete description, so a failed open keeps the
  // previous table.
  if (IsLoaded) BuildLetterTable();
}

ModuleTrial TryOpenModule(TBible& bible, const std::string& path) {
  ModuleTrial trial;
  try {
    bible.Open(path);
  } catch (const std::exception& error) {
    // Any std::exception is caught, not only IntegerValueError; IsLoaded is cleared so the trial
    // reports the module as not loaded.
    bible.IsLoaded = false;
    trial.Error = error.what();
  }
  trial.Loaded = bible.IsLoaded;
  trial.TooLarge = bible.DescriptionTooLarge;
  return trial;
}

bool TBible::ReadDescription(const std::string& path) {
  std::vector<std::string> lines;
  const ReadStatus status = ReadLines(*fs_, path, lines, kMaxDescriptionFileSize);
  // Set on every read, so a later successful read clears it again.
  DescriptionTooLarge = status == ReadStatus::TooLarge;
  if (status != ReadStatus::Ok) return false;
  // Without a BookQty line the count stays 0, so the description is complete only if it has no
  // PathName line either.
  BookQty = 0;
  ModuleFolder = FolderOf(path);
  ModuleFile = path;
  int declaredQty = 0;
  int book = 0;
  // Per-book lines belong to the book of the last PathName line; there is
  // none before the first one and no table entry past kMaxBooks.
  const auto currentBook = [&book] { return book >= 1 && book <= kMaxBooks; };

  for (const std::string& line : lines) {
    const std::string value = LineValue(line);
    // Lines holding "//", lines without "=", and keys with an empty value are all skipped, so an
    // empty value never overwrites a field.
    if (value.empty()) continue;
    const std::string key = LineKey(line);
    if (key == "BibleName") {
      BibleName = value;
    } else if (key == "BibleShortName") {
      BibleShortName = value;
    } else if (key == "Bible") {
      IsBible = BoolValue(value);
    } else if (key == "ModuleKind") {
      Kind = ModuleKindOf(value);
    } else if (key == "ShowVerseNumbers") {
      ShowVerseNumbers = BoolValue(value);
    } else if (key == "OldTestament") {
      OldTestament = BoolValue(value);
    } else if (key == "NewTestament") {
      NewTestament = BoolValue(value);
    } else if (key == "Apocrypha") {
      Apocrypha = BoolValue(value);
    } else if (key == "Alphabet") {
      Alphabet = value;
    } else if (key == "DesiredFontName") {
      DesiredFontName = value;
    } else if (key == "DesiredFontPath") {
      DesiredFontPath = value;
    } else if (key == "DesiredFontCharset") {
      DesiredFontCharset = IntValue(value);
    } else if (key == "ParagraphSkips") {
      ParagraphSkips = IntValue(value);
    } else if (key == "ChapterSign") {
      ChapterSign = value;
    } else if (key == "VerseSign") {
      VerseSign = value;
    } else if (key == "BookQty") {
      declaredQty = IntValue(value);
      // A negative count would make every "books 1 to BookQty" loop a
      // caller's problem; no number of PathName lines can match it anyway.
      BookQty = std::clamp(declaredQty, 0, kMaxBooks);
    } else if (key == "PathName") {
      // Each PathName line opens the next book: the first sets PathName[1], the third PathName[3],
      // and the FullName, ShortName and ChapterQty lines after it fill that book's entries.
      if (book <= kMaxBooks) ++book;
      if (currentBook()) PathName[book] = value;
    } else if (key == "FullName") {
      if (currentBook()) FullName[book] = value;
    } else if (key == "ShortName") {
      if (currentBook()) ShortName[book] = value;
    } else if (currentBook()) {
      FirstShortName[book] = FirstWord(ShortName[book]);
      if (key == "ChapterQty") ChapterQty[book] = IntValue(value);
    }
  }
  // `book` stops at kMaxBooks + 1, which no accepted BookQty equals.
  return declaredQty <= kMaxBooks && book == declaredQty;
}

void TBible::BuildLetterTable() {
  // Bytes not in Alphabet fold to a blank and each Alphabet byte to itself; NUL is skipped, so
  // byte 0 folds to a blank too.
  LetterTable.fill(' ');
  for (unsigned char c : Alphabet) {
    if (c != 0) LetterTable[c] = c;
  }
}

std::string TBible::BookPath(int book) const {
  // A book outside 1..kMaxBooks, or a PathName leading out of the modules folder, yields empty
  // before any file lookup.
  if (book < 1 || book > kMaxBooks || LeavesModulesFolder(PathName[book])) return std::string();
  return ResolveModulePath(*fs_, ModuleFolder, PathName[book], TextCodePage());
}

std::string TBible::DesiredFontFile() const {
  if (DesiredFontPath.empty() || FontOutsideModules()) return std::string();
  const std::string path = ResolveModulePath(*fs_, ModuleFolder, DesiredFontPath, TextCodePage());
  // Only a path to an existing file is returned; otherwise empty.
  return fs_->FileExists(path) ? path : std::string();
}

std::vector<int> TBible::BooksOutsideModules() const {
  std::vector<int> books;
  for (int book = 1; book <= std::min(BookQty, kMaxBooks); ++book) {
    if (LeavesModulesFolder(PathName[book])) books.push_back(book);
  }
  return books;
}

bool TBible::FontOutsideModules() const {
  return !DesiredFontPath.empty() && LeavesModulesFolder(DesiredFontPath);
}

bool TBible::BookTooLarge(int book) const {
  std::uint64_t size = 0;
  // When FileSize fails, the book is not counted as too large.
  return fs_->FileSize(BookPath(book), size) && size > kMaxBookFileSize;
}

std::string TBible::FoldText(const std::string& text) const {
  std::string out(text);
  // The cast to unsigned char keeps bytes 128 to 255 as table indexes 128 to 255 rather than
  // negative ones.
  for (char& c : out) c = static_cast<char>(LetterTable[static_cast<unsigned char>(c)]);
  return out;
}

std::string LineKey(const std::string& line) {
  const auto eq = line.find('=');
  return eq == std::string::npos ? line : Trim(line.substr(0, eq));
}

std::string LineValue(const std::string& line) {
  // Any "//" in the line empties the value, even one inside it: "Name = a//b" gives empty.
  if (line.find("//") != std::string::npos) return std::string();
  const auto eq = line.find('=');
  return eq == std::string::npos ? std::string() : Trim(line.substr(eq + 1));
}

std::string ReadModuleName(const std::string& path, const FileSystem& fs) {
  return ReadModuleTitle(path, fs).Name;
}

ModuleKind ModuleKindOf(const std::string& value) {
  return SameText1251(value, "Commentary") ? ModuleKind::Commentary : ModuleKind::Text;
}

ModuleTitle ReadModuleTitle(const std::string& path, const FileSystem& fs) {
  ModuleTitle title;
  // Placeholder, converted to 1251 like module text; returned as is when the file is unreadable or
  // has no BibleName line.
  title.Name = Cp1251("<неправильная информация>");
  std::vector<std::string> lines;
  const ReadStatus status = ReadLines(fs, path, lines, kMaxDescriptionFileSize);
  title.TooLarge = status == ReadStatus::TooLarge;
  if (status != ReadStatus::Ok) return title;
  bool named = false;
  for (const std::string& line : lines) {
    const std::string key = LineKey(line);
    // The first BibleName wins; for DesiredFontCharset and ModuleKind the last line wins.
    if (key == "BibleName" && !named) {
      title.Name = LineValue(line);
      named = true;
    } else if (key == "DesiredFontCharset") {
      int charset = 0;
      // A non-integer charset is ignored here, while Open throws for it.
      if (TryStrToInt(LineValue(line), charset)) title.Charset = charset;
    } else if (key == "ModuleKind") {
      title.Kind = ModuleKindOf(LineValue(line));
    }
  }
  return title;
}

int FindBookByShortName(const TBible& bible, const std::string& name) {
  const CodePage& page = bible.TextCodePage();
  // Blanks on both sides make only whole abbreviations match: "ин" is found in " иоан ин " but "и"
  // is not.
  const std::string wanted = " " + page.Lower(name) + " ";
  const int last = std::min(bible.BookQty, kMaxBooks);
  for (int book = 1; book <= last; ++book) {
    const std::string list = " " + page.Lower(bible.ShortName[book]) + " ";
    if (list.find(wanted) != std::string::npos) return book;
  }
  return 0;
}

namespace {

// ParseReference and the book lookup; when they find nothing and the text
// begins with a number and a blank, the number and the next word together
// as the book name ("3 John", else "3John").
int ReadReference(const TBible& bible, const std::string& text, ParsedReference& out) {
  if (ParseReference(text, out)) {
    if (const int book = FindBookByShortName(bible, out.BookName)) return book;
  }
  std::size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  std::size_t rest = digits;
  while (rest < text.size() && text[rest] == ' ') ++rest;
  // Nothing to join: no leading digits, no blank after them, or nothing after the blanks.
  if (digits == 0 || rest == digits || rest == text.size()) return 0;
  ParsedReference named;
  if (!ParseReference(text.substr(rest), named) || named.BookName.empty()) return 0;
  for (const char* joint : {" ", ""}) {
    // Example: "3 John 4" fails the first lookup; digits = 1, rest = 2, "John 4" parses with
    // BookName "John", and "3 John" is tried before "3John".
    if (const int book = FindBookByShortName(bible, text.substr(0, digits) + joint + named.BookName)) {
      out = named;
      out.BookName = text.substr(0, digits) + joint + named.BookName;
      return book;
    }
  }
  return 0;
}

}  // namespace

int FindReference(const TBible& bible, const std::string& typed, ParsedReference& out) {
  const std::string text = Trim(typed);
  ParsedReference plain;
  const int book = ReadReference(bible, text, plain);
  // Without a colon, a number after a one-chapter book's name that names no
  // chapter of it is a verse of its only chapter: read the text as if "1:"
  // stood before the number. "Obad 1" stays the whole (only) chapter, which
  // holds verse 1 at its top.
  const auto blank = text.find_last_of(' ');
  // Example: "Jude 3" has no colon, so "Jude 1:3" is also read, and that verse wins when Jude's
  // ChapterQty is 1. "Gen 3" reads "Gen 1:3" as well, but when Gen's ChapterQty is not 1 the plain
  // chapter 3 stays.
  const bool wholeFirstChapter = book != 0 && plain.Chapter == 1 && plain.ToVerse == kWholeChapter;
  if (text.find(':') == std::string::npos && blank != std::string::npos && !wholeFirstChapter) {
    ParsedReference verse;
    const int only = ReadReference(bible, text.substr(0, blank) + " 1:" + text.substr(blank + 1), verse);
    // The rewritten text must find the same book as the plain one, or the plain one found none, so
    // the rewrite never changes the book.
    if (only >= 1 && only <= kMaxBooks && bible.ChapterQty[only] == 1 && (book == 0 || book == only)) {
      out = verse;
      return only;
    }
  }
  // `out` is written only when a book is found.
  if (book != 0) out = plain;
  return book;
}

}  // namespace versana
