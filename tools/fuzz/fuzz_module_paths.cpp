// Finding a module's files the way Windows names them: an arbitrary
// PathName against arbitrary folder entries (one a line, lines ending in
// LF, CR or both), in an arbitrary code page; every path a module resolves
// stays in the folder that holds the modules; files that claim any size
// (up to terabytes) are refused, never read; and the code pages'
// conversions on arbitrary bytes and UTF-8.
//
// Input: a control byte (its value modulo 10 picks the code page; 0x80:
// the book files claim 2 TB; 0x40: the description does), the PathName, a
// separator, then the files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bible.h"
#include "code_page.h"
#include "fuzz_input.h"
#include "path_match.h"
#include "text_file.h"

using namespace versana;

namespace {

// The code pages a module can name, symbol first.
constexpr int kCharsets[] = {2, 0, 161, 162, 163, 177, 178, 186, 222, 238};

// Files held in memory whose size may be claimed far beyond what they hold,
// as a sparse file's is: what the program decides from the size is tested
// without taking the memory.
class ClaimedSizeFileSystem : public MemoryFileSystem {
 public:
  std::string Description;       // the module description's path
  bool HugeDescription = false;  // it claims kHuge bytes
  bool HugeBooks = false;        // so does every other file
  static constexpr std::uint64_t kHuge = 2ull << 40;

  ReadStatus ReadFile(const std::string& path, std::string& bytes,
                      std::uint64_t limit) const override {
    std::uint64_t size = 0;
    if (FileSize(path, size) && size > limit) {
      bytes.clear();
      return ReadStatus::TooLarge;
    }
    return MemoryFileSystem::ReadFile(path, bytes, limit);
  }
  bool FileSize(const std::string& path, std::uint64_t& size) const override {
    if (!MemoryFileSystem::FileSize(path, size)) return false;
    if (path == Description ? HugeDescription : HugeBooks) size = kHuge;
    return true;
  }
};

// `path` with "." and ".." parts resolved on the text; false when a ".."
// climbs above the root.
bool Normalize(const std::string& path, std::string& out) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    if (part == "..") {
      if (parts.empty()) return false;
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  out.clear();
  for (const std::string& part : parts) out += "/" + part;
  return true;
}

// A path the module resolved must lie inside /m/, the folder that holds
// the module folder /m/mod/. `what` names the failure.
void CheckInsideModules(const std::string& path, const char* what) {
  if (path.empty()) return;
  std::string normal;
  if (!Normalize(path, normal) || (normal != "/m" && normal.compare(0, 3, "/m/") != 0)) {
    fuzz::Fail(what);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  const std::uint8_t control = in.Byte();
  const int charset = kCharsets[control % (sizeof kCharsets / sizeof kCharsets[0])];
  const CodePage& page = ModuleCodePage(charset);
  const std::string pathName = in.Field();
  // The files on "disk": one path a line, below /m/.
  ClaimedSizeFileSystem fs;
  std::string files = in.Rest();
  for (std::size_t start = 0; start < files.size();) {
    const std::size_t end = std::min(files.find_first_of("\r\n", start), files.size());
    fs.Add("/m/" + files.substr(start, end - start), "<h4>1\r<p>1 x\r");
    start = end + 1;
  }

  const std::string exact = [&] {
    std::string path = "/m/" + pathName;
    for (char& c : path) {
      if (c == '\\') c = '/';
    }
    return path;
  }();
  const std::string found = ResolveModulePath(fs, "/m/", pathName, page);
  if (found != exact && !fs.FileExists(found)) fuzz::Fail("resolved to a path that is no file");
  if (found.size() > 3 * pathName.size() + 3 + 16 * 1024) fuzz::Fail("resolved path grew wild");
  if (fs.FileExists(exact) && found != exact) fuzz::Fail("an existing exact path was not kept");

  const std::string description = FindDescriptionFile(fs, "/m/");
  if (!description.empty() && !fs.FileExists(description)) fuzz::Fail("description is no file");

  // The same PathName in a module of the collection under /m/, written
  // with lone-CR line ends, as its book and its font.
  fs.Add("/m/mod/versana.ini", "ChapterSign=<h4>\rVerseSign=<p>\rBookQty=1\rDesiredFontPath=" +
                                   pathName + "\rPathName=" + pathName + "\rChapterQty=1\r");
  fs.Description = "/m/mod/versana.ini";
  fs.HugeBooks = (control & 0x80) != 0;
  fs.HugeDescription = (control & 0x40) != 0;
  TBible bible(fs);
  try {
    bible.Open("/m/mod/versana.ini");
  } catch (const IntegerValueError&) {
    return 0;
  }
  if (bible.DescriptionTooLarge != ((control & 0x40) != 0)) fuzz::Fail("description size misjudged");
  if (bible.IsLoaded) {
    const std::string book = bible.BookPath(1);
    CheckInsideModules(book, "a book path left the modules' folder");
    CheckInsideModules(bible.DesiredFontFile(), "a font path left the modules' folder");
    if (LeavesModulesFolder(bible.PathName[1]) != book.empty()) fuzz::Fail("refusal misjudged");
    std::string reference, text;
    bible.GetPassage(true, 1, 1, 1, kWholeChapter, reference, text);
    // A PathName may name the description itself (matched without regard
    // to case), whose claimed size is its own.
    const bool hugeBook = fs.HugeBooks && book != fs.Description;
    if (hugeBook && text != "---" && text.find("???") == std::string::npos) {
      fuzz::Fail("a book of terabytes was read");
    }
    if (hugeBook && fs.FileExists(book) && !bible.BookTooLarge(1)) fuzz::Fail("size misjudged");
  }

  // Every byte string survives a trip through UTF-8; arbitrary UTF-8 is
  // refused or converted, never more.
  std::string back;
  if (!page.FromUtf8(page.ToUtf8(pathName), back) || back != pathName)
    fuzz::Fail("bytes did not survive a round trip through UTF-8");
  page.FromUtf8(files, back);
  if (page.Lower(pathName).size() != pathName.size()) fuzz::Fail("casing changed the length");
  return 0;
}
