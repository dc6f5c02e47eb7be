/*
 * Builds a Bible module as files in memory and then puts them on disk. BuildModuleFiles places the
 * canonical books first and encodes each book into 1251 lines with chapter and verse signs. It
 * also collects the versana.ini description, with one block per book, and takes the alphabet from
 * the finished texts through BuildAlphabet. CheckImportTarget decides whether a folder may receive
 * a module. WriteModuleFiles writes every file, synced, into a hidden folder beside the target,
 * then renames or exchanges that folder into place, so the target holds either the whole old
 * module or the whole new one. WriteFileWhole does the same for a single file.
 */
#include "module_writer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "book_names.h"
#include "text1251.h"

namespace versana::import {
namespace {

constexpr const char* kLineEnd = "\n";

// Treats ASCII white space and the UTF-8 no-break space C2 A0 as blank, and sets `width` to the
// number of bytes to skip; `i` must lie inside `text`.
bool IsBlankAt(const std::string& text, std::size_t i, std::size_t& width) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
    width = 1;
    return true;
  }
  if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0) {
    width = 2;  // no-break space
    return true;
  }
  return false;
}

// A 1251 byte counts as a letter when its upper and lower case differ, so a byte without a case
// pair is left out.
bool IsLetter1251(unsigned char c) { return UpperChar1251(c) != LowerChar1251(c); }

// Pads to at least two digits: 9 gives "09", while 100 stays "100".
std::string TwoDigits(std::size_t number) {
  std::string text = std::to_string(number);
  return text.size() < 2 ? "0" + text : text;
}

std::string YesNo(bool value) { return value ? "Y" : "N"; }

// File names carry only letters, digits and "_" whatever the OSIS name holds.
std::string SafeFileName(const std::string& osis) {
  // Any byte that isalnum rejects becomes "_": "Add Esth" gives "Add_Esth".
  std::string name;
  for (const char c : osis) {
    name += (std::isalnum(static_cast<unsigned char>(c)) != 0) ? c : '_';
  }
  return name;
}

}  // namespace

// Turns every run of blanks into one space and drops leading and trailing runs: " a\n\n b " gives
// "a b". A pending blank is written only before the next non-blank character, and never while
// `out` is still empty.
std::string JoinVerseLines(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  bool pendingBlank = false;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t width = 0;
    if (IsBlankAt(text, i, width)) {
      pendingBlank = true;
      i += width;
      continue;
    }
    if (pendingBlank && !out.empty()) out += ' ';
    pendingBlank = false;
    out += text[i++];
  }
  return out;
}

// Canonical books are sorted by their canonical number; stable_sort keeps the source order among
// equal numbers. Books whose number is not positive follow, in source order. The pointers point
// into module.Books, so they are valid only while `module` lives unchanged.
std::vector<const SourceBook*> OrderBooks(const SourceModule& module) {
  std::vector<const SourceBook*> canon;
  std::vector<const SourceBook*> others;
  for (const SourceBook& book : module.Books) {
    (CanonicalBookNumber(book.Osis) > 0 ? canon : others).push_back(&book);
  }
  std::stable_sort(canon.begin(), canon.end(), [](const SourceBook* a, const SourceBook* b) {
    return CanonicalBookNumber(a->Osis) < CanonicalBookNumber(b->Osis);
  });
  canon.insert(canon.end(), others.begin(), others.end());
  return canon;
}

std::string BibleName(const SourceModule& module) {
  // Only a Russian-named module can get a different name: a description that already holds
  // Cyrillic is kept, and any other one is wrapped, for example "KJV" gives "Библия (KJV)".
  if (NamesForLanguage(module.Language) != NameLanguage::Russian) return module.Description;
  // Cyrillic letters are U+0400 to U+04FF: lead bytes 0xD0 to 0xD3 in UTF-8.
  const bool cyrillic = std::any_of(module.Description.begin(), module.Description.end(), [](char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    // UTF-8 continuation bytes lie in 0x80 to 0xBF, so only a lead byte can fall in this range.
    return b >= 0xD0 && b <= 0xD3;
  });
  if (cyrillic) return module.Description;
  const std::string bible = "Библия";
  if (module.Description.empty()) return bible;
  return bible + " (" + module.Description + ")";
}

std::string DescriptionValue(const std::string& text) {
  std::string value = JoinVerseLines(text);
  std::size_t at;
  while ((at = value.find("//")) != std::string::npos) value.erase(at, 1);
  return value;
}

ModuleFiles BuildModuleFiles(const SourceModule& module, EncodeReport& report) {
  ModuleFiles files;
  const std::vector<const SourceBook*> books = OrderBooks(module);
  bool oldTestament = false;
  bool newTestament = false;
  bool apocrypha = false;
  std::string bookLines;
  const NameLanguage language = NamesForLanguage(module.Language);
  // File numbers follow the position in `books`, so non-canonical books get the numbers after the
  // canonical ones; for example, the third book "Lev" becomes "03_Lev.txt".
  for (std::size_t i = 0; i < books.size(); ++i) {
    const SourceBook& book = *books[i];
    const int canonical = CanonicalBookNumber(book.Osis);
    // Canonical numbers 1 to 39 mark the Old Testament, 40 and up the New, and 0 a book outside
    // the canon.
    oldTestament |= canonical >= 1 && canonical <= 39;
    newTestament |= canonical >= 40;
    apocrypha |= canonical == 0;

    const BookNames* names = FindBookNames(book.Osis, language);
    // When no name is known for the language, the source's own book name is used.
    const std::string fullName = names != nullptr ? names->FullName : book.Name;
    const std::string fileName = TwoDigits(i + 1) + "_" + SafeFileName(book.Osis) + ".txt";

    std::string text = "<h2>" + EncodeCp1251(fullName, report) + "</h2>" + kLineEnd;
    for (std::size_t c = 0; c < book.Chapters.size(); ++c) {
      text += std::string(kChapterSign) + EncodeCp1251(fullName, report) + " " +
              std::to_string(c + 1) + "</h4>" + kLineEnd;
      const auto& verses = book.Chapters[c];
      for (std::size_t v = 0; v < verses.size(); ++v) {
        // An empty verse keeps its line, so the verses after it keep their
        // numbers and the search can still read this one's.
        text += std::string(kVerseSign) + std::to_string(v + 1) + " " +
                EncodeCp1251(JoinVerseLines(verses[v]), report) + kLineEnd;
        // Empty verses are counted too, since each one gets a line.
        ++files.VerseCount;
      }
    }
    files.Books.emplace_back(fileName, std::move(text));

    // Each book's block in the description starts with a blank line.
    bookLines += kLineEnd;
    bookLines += "PathName=" + fileName + kLineEnd;
    bookLines += "FullName=" + EncodeCp1251(DescriptionValue(fullName), report) + kLineEnd;
    bookLines += "ShortName=" +
                 EncodeCp1251(DescriptionValue(ShortNameList(book.Osis, book.Name, language)), report) +
                 kLineEnd;
    bookLines += "ChapterQty=" + std::to_string(book.Chapters.size()) + kLineEnd;
  }

  std::string& ini = files.Description;
  ini += "// Versana module description, made by versana-import from the SWORD module " +
         DescriptionValue(module.Name) + kLineEnd;
  ini += kLineEnd;
  ini += "BibleName=" + EncodeCp1251(DescriptionValue(BibleName(module)), report) + kLineEnd;
  ini += "BibleShortName=" + EncodeCp1251(DescriptionValue(module.Abbreviation), report) + kLineEnd;
  ini += std::string("Bible=Y") + kLineEnd;
  ini += "OldTestament=" + YesNo(oldTestament) + kLineEnd;
  ini += "NewTestament=" + YesNo(newTestament) + kLineEnd;
  ini += "Apocrypha=" + YesNo(apocrypha) + kLineEnd;
  // BuildAlphabet reads the finished book texts in files.Books, so it must run after the loop
  // above.
  ini += "Alphabet=" + BuildAlphabet(module.Language, files) + kLineEnd;
  ini += std::string("ChapterSign=") + kChapterSign + kLineEnd;
  ini += std::string("VerseSign=") + kVerseSign + kLineEnd;
  // BookQty counts every book written, non-canonical books included.
  ini += "BookQty=" + std::to_string(books.size()) + kLineEnd;
  ini += bookLines;
  return files;
}

// ASCII letters are always included. A Cyrillic language code adds the whole range 0xC0 to 0xFF
// plus Ё and ё. Any other letter above 0x7F found in the texts adds both its cases. The result
// lists the bytes in ascending order, so "A" to "Z" come before "a" to "z".
std::string BuildAlphabet(const std::string& language, const ModuleFiles& files) {
  std::array<bool, 256> letter{};
  for (int c = 'A'; c <= 'Z'; ++c) letter[c] = letter[c + 32] = true;
  static const std::set<std::string> kCyrillic = {"ru", "uk", "be", "bg", "sr", "mk"};
  // substr on a code shorter than two characters simply returns it whole, so an empty language
  // adds nothing here.
  if (kCyrillic.count(language.substr(0, 2)) != 0) {
    for (int c = 0xC0; c <= 0xFF; ++c) letter[c] = true;
    letter[0xA8] = letter[0xB8] = true;  // Ё ё
  }
  for (const auto& book : files.Books) {
    for (const char ch : book.second) {
      const unsigned char c = static_cast<unsigned char>(ch);
      if (c >= 0x80 && IsLetter1251(c)) {
        letter[UpperChar1251(c)] = true;
        letter[LowerChar1251(c)] = true;
      }
    }
  }
  std::string alphabet;
  for (int c = 1; c < 256; ++c) {
    if (letter[c]) alphabet += static_cast<char>(c);
  }
  return alphabet;
}

bool CheckFolderWritable(const std::string& folder, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Walks up to the nearest ancestor that exists, and checks that ancestor: for "/data/new/mod"
  // where only /data exists, /data must be a writable folder.
  fs::path existing = fs::absolute(fs::path(folder), ec);
  while (!existing.empty() && !fs::exists(existing, ec)) {
    // The root is its own parent, so the walk stops there instead of looping.
    if (existing == existing.parent_path()) break;
    existing = existing.parent_path();
  }
  if (!fs::is_directory(existing, ec)) {
    error = "cannot create the folder " + folder + ": " + existing.string() + " is not a folder";
    return false;
  }
  if (::access(existing.c_str(), W_OK) != 0) {
    error = "cannot create the folder " + folder + ": " + existing.string() + " is not writable";
    return false;
  }
  return true;
}

namespace {

namespace fs = std::filesystem;

// The folder `path` lies in ("." for a bare name).
fs::path ParentOf(const fs::path& path) {
  // A trailing slash leaves no filename, so that level is dropped first: "out/mod/" and "out/mod"
  // both give "out", and a bare "mod" gives ".".
  const fs::path trimmed = path.has_filename() ? path : path.parent_path();
  return trimmed.has_parent_path() ? trimmed.parent_path() : fs::path(".");
}

// Writes and flushes one file to disk.
bool WriteSynced(const fs::path& path, const std::string& bytes, std::string& error) {
  // A write interrupted by a signal is retried; a write that returns 0 counts as a failure, so the
  // loop cannot spin. fsync runs before close, so the data is on disk before any rename that
  // follows.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  bool ok = fd >= 0;
  for (std::size_t done = 0; ok && done < bytes.size();) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    ok = wrote > 0;
    if (ok) done += static_cast<std::size_t>(wrote);
  }
  ok = ok && ::fsync(fd) == 0;
  if (fd >= 0) ok = ::close(fd) == 0 && ok;
  // The message uses errno from the call that failed last.
  if (!ok) error = "cannot write " + path.string() + ": " + std::strerror(errno);
  return ok;
}

// `mode` less the process's umask: temporary files and folders are made
// private, and get the mode a plain create would have given once complete.
mode_t UnderUmask(mode_t mode) {
  // umask can only be read by setting it, so it is set to 0 and put back at once. With a mask of
  // 022, 0777 gives 0755 and 0666 gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mode & ~mask;
}

// Whether `folder` holds a module description (its name in any case).
bool HoldsModule(const fs::path& folder) {
  // A folder that cannot be read ends the loop with no entries, so it counts as holding no module.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name == "versana.ini") return true;
  }
  return false;
}

}  // namespace

bool CheckImportTarget(const std::string& folder, bool replace, std::string& error) {
  std::error_code ec;
  const fs::path target(folder);
  // symlink_status does not follow links, so a dangling link counts as existing, and a link, even
  // one to a folder, is refused below as no folder.
  if (!fs::exists(fs::symlink_status(target, ec))) return CheckFolderWritable(folder, error);
  if (!fs::is_directory(fs::symlink_status(target, ec))) {
    error = folder + " exists and is no folder; nothing was written";
    return false;
  }
  // An empty folder is itself checked as the place to write, because rename can replace it.
  if (fs::is_empty(target, ec)) return CheckFolderWritable(folder, error);
  if (!HoldsModule(target)) {
    error = folder + " holds files but no module (versana.ini); choose an empty or new folder. "
                     "Nothing was written";
    return false;
  }
  if (!replace) {
    error = folder + " already holds a module; add --replace to replace it with the new one. "
                     "Nothing was written";
    return false;
  }
  // Replacing swaps the target's entry in its parent folder, so that parent must be writable.
  return CheckFolderWritable(ParentOf(target).string(), error);
}

bool WriteModuleFiles(const ModuleFiles& files, const std::string& folder, std::string& error,
                      bool replace) {
  // The target is checked again here, because the folder may have changed since the caller checked
  // it.
  if (!CheckImportTarget(folder, replace, error)) return false;
  const fs::path target(folder);
  const fs::path parent = ParentOf(target);
  std::error_code ec;
  fs::create_directories(parent, ec);
  if (ec || !fs::is_directory(parent)) {
    error = "cannot create the folder " + parent.string() + (ec ? ": " + ec.message() : "");
    return false;
  }
  // Beside the target, so the final rename stays on one file system; a dot
  // name keeps the reader's module list from showing it meanwhile.
  std::string pattern = (parent / ("." + target.filename().string() + ".import-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    error = "cannot create a folder in " + parent.string() + ": " + std::strerror(errno);
    return false;
  }
  const fs::path temporary(pattern);
  // Every failure after the folder exists removes it with everything written into it, and returns
  // false for the caller.
  const auto fail = [&temporary, &ec] {
    fs::remove_all(temporary, ec);
    return false;
  };
  ::chmod(temporary.c_str(), UnderUmask(0777));
  for (const auto& [name, text] : files.Books) {
    if (!WriteSynced(temporary / name, text, error)) return fail();
  }
  // The description is written after all the book files.
  if (!WriteSynced(temporary / "versana.ini", files.Description, error)) return fail();

  if (fs::exists(fs::symlink_status(target, ec)) && !fs::is_empty(target, ec)) {
    // The old module and the new one change places in one step; the old
    // one, now in the temporary folder, goes after.
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) {
      error = "cannot put the new module in place of " + folder + ": " + std::strerror(errno) +
              "; the old module is unchanged";
      return fail();
    }
    // After the exchange, the temporary path holds the old module; failing to remove it does not
    // make the import fail.
    fs::remove_all(temporary, ec);
    return true;
  }
  // No module there (or an empty folder, which rename replaces).
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    error = "cannot put the new module in place as " + folder + ": " + std::strerror(errno);
    return fail();
  }
  return true;
}

bool WriteFileWhole(const std::string& path, const std::string& bytes, std::string& error) {
  const fs::path target(path);
  const fs::path parent = ParentOf(target);
  std::error_code ec;
  // If the parent cannot be created, the error is ignored here; mkstemp then fails and reports it.
  fs::create_directories(parent, ec);
  std::string pattern = (parent / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  ::close(fd);
  ::chmod(pattern.c_str(), UnderUmask(0666));
  if (!WriteSynced(pattern, bytes, error) || ::rename(pattern.c_str(), path.c_str()) != 0) {
    // WriteSynced fills `error` when it fails; an empty `error` here means the rename failed, so
    // its errno is reported instead.
    if (error.empty()) error = "cannot write " + path + ": " + std::strerror(errno);
    ::unlink(pattern.c_str());
    return false;
  }
  return true;
}

}  // namespace versana::import
