// versana-import: turns an installed SWORD Bible into a Versana module
// folder, or builds xref.dat from a module's cross-reference notes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "import_options.h"
#include "module_writer.h"
#include "sword_library.h"
#include "xref_builder.h"

namespace {

using namespace versana::import;

int Fail(const std::string& message) {
  std::cerr << "versana-import: " << message << "\n";
  return 1;
}

int ListBibles() {
  SwordLibrary library;
  for (const std::string& name : library.BibleModules()) std::cout << name << "\n";
  return 0;
}

int ImportModule(const ImportOptions& options) {
  std::string error;
  if (!CheckFolderWritable(options.Target, error)) return Fail(error);
  SwordLibrary library;
  SourceModule source;
  if (!library.ReadBible(options.Module, source, error)) return Fail(error);

  EncodeReport report;
  const ModuleFiles files = BuildModuleFiles(source, report);
  if (options.Strict && !report.Clean()) {
    std::string detail = report.DescribeTransliterated();
    const std::string unmapped = report.DescribeUnmapped();
    if (!unmapped.empty()) detail += (detail.empty() ? "" : "; ") + unmapped;
    return Fail("refused (--strict): " +
                std::to_string(report.TransliteratedCount() + report.UnmappedCount()) +
                " characters cannot be written in code page 1251 (" + detail +
                "); nothing was written. Without --strict they are transliterated.");
  }
  if (!WriteModuleFiles(files, options.Target, error)) return Fail(error);

  long chapters = 0;
  for (const SourceBook& book : source.Books) chapters += static_cast<long>(book.Chapters.size());
  std::cout << source.Name << " -> " << options.Target << ": " << files.Books.size()
            << " books, " << chapters << " chapters, " << files.VerseCount << " verses\n";
  if (report.TransliteratedCount() > 0) {
    std::cout << "transliterated " << report.TransliteratedCount()
              << " characters that code page 1251 cannot hold: " << report.DescribeTransliterated()
              << "\n";
  }
  if (report.UnmappedCount() > 0) {
    std::cerr << "versana-import: warning: " << report.UnmappedCount()
              << " characters have no equivalent in code page 1251 and were written as \"?\": "
              << report.DescribeUnmapped() << "\n";
  }
  return 0;
}

int BuildCrossRefs(const ImportOptions& options) {
  std::string error;
  const std::filesystem::path target(options.Target);
  const std::string parent = target.has_parent_path() ? target.parent_path().string() : ".";
  if (!CheckFolderWritable(parent, error)) return Fail("cannot write " + options.Target + ": " + error);
  SwordLibrary library;
  std::vector<XrefPair> pairs;
  long unparsed = 0;
  if (!library.ReadCrossRefs(options.Module, pairs, unparsed, error)) return Fail(error);
  const XrefBuild build = BuildCrossRefRecords(pairs);
  const std::string bytes = CrossRefFileBytes(build.Records);

  if (target.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
  }
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) return Fail("cannot write " + options.Target);

  const long kept = static_cast<long>(pairs.size()) - build.Dropped;
  std::cout << options.Module << " -> " << options.Target << ": " << kept
            << " cross-reference pairs within the 66 books, " << build.Records.size()
            << " records (both directions, " << build.Duplicates << " duplicates merged); dropped "
            << build.Dropped << " pairs outside the 66 books";
  if (unparsed > 0) std::cout << "; " << unparsed << " notes named no place";
  std::cout << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  ImportOptions options;
  std::string error;
  if (!ParseImportOptions(args, options, error)) {
    std::cerr << "versana-import: " << error << "\n" << kUsage;
    return 2;
  }
  switch (options.Action) {
    case Command::Help:
      std::cout << kUsage
                << "\nMODULE is the name of an installed SWORD Bible (see --list), e.g. "
                   "engKJV2006eb.\nFOLDER receives versana.ini and one 1251 text file per book.\n"
                   "--strict refuses a text with characters code page 1251 cannot hold instead "
                   "of transliterating them.\n--xref writes the cross-reference notes of MODULE "
                   "to FILE (xref.dat).\n";
      return 0;
    case Command::List:
      return ListBibles();
    case Command::CrossRefs:
      return BuildCrossRefs(options);
    case Command::Import:
      return ImportModule(options);
  }
  return 2;
}
