// Finding a module's files the way Windows names them: an arbitrary
// PathName against arbitrary folder entries, in an arbitrary code page; and
// the code pages' conversions on arbitrary bytes and UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>

#include "code_page.h"
#include "fuzz_input.h"
#include "path_match.h"
#include "text_file.h"

using namespace versana;

namespace {

// The code pages a module can name, symbol first.
constexpr int kCharsets[] = {2, 0, 161, 162, 163, 177, 178, 186, 222, 238};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  const int charset = kCharsets[in.Byte() % (sizeof kCharsets / sizeof kCharsets[0])];
  const CodePage& page = ModuleCodePage(charset);
  const std::string pathName = in.Field();
  // The files on "disk": one path a line, below /m/.
  MemoryFileSystem fs;
  std::string files = in.Rest();
  for (std::size_t start = 0; start < files.size();) {
    const std::size_t end = std::min(files.find('\n', start), files.size());
    fs.Add("/m/" + files.substr(start, end - start), "x");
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

  // Every byte string survives a trip through UTF-8; arbitrary UTF-8 is
  // refused or converted, never more.
  std::string back;
  if (!page.FromUtf8(page.ToUtf8(pathName), back) || back != pathName)
    fuzz::Fail("bytes did not survive a round trip through UTF-8");
  page.FromUtf8(files, back);
  if (page.Lower(pathName).size() != pathName.size()) fuzz::Fail("casing changed the length");
  return 0;
}
