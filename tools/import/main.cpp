// versana-import: turns an installed SWORD Bible or commentary into a
// Versana module folder, builds xref.dat from the cross-references of SWORD
// modules, or the topics file from a topical dictionary.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "commentary_writer.h"
#include "import_options.h"
#include "module_writer.h"
#include "sword_library.h"
#include "xref_builder.h"

namespace {

using namespace versana::import;

// Prints the message on stderr under the program's name and returns exit status 1, which every
// failed run uses; main keeps 2 for a command line it cannot parse.
int Fail(const std::string& message) {
  std::cerr << "versana-import: " << message << "\n";
  return 1;
}

// Prints one name per line, in the order SwordLibrary::BibleModules gives them, and always exits
// 0.
int ListBibles() {
  SwordLibrary library;
  for (const std::string& name : library.BibleModules()) std::cout << name << "\n";
  return 0;
}

// Says what the encoding did: transliterations on stdout, characters
// without an equivalent on stderr.
void ReportEncoding(const EncodeReport& report) {
  if (report.TransliteratedCount() > 0) {
    std::cout << "transliterated " << report.TransliteratedCount()
              << " characters that code page 1251 cannot hold: " << report.DescribeTransliterated()
              << "\n";
  }
  // UnmappedCount includes bytes that were not UTF-8, so a text whose only problem is bad bytes
  // still warns here.
  if (report.UnmappedCount() > 0) {
    std::cerr << "versana-import: warning: " << report.UnmappedCount()
              << " characters have no equivalent in code page 1251 and were written as \"?\": "
              << report.DescribeUnmapped() << "\n";
  }
}

// ImportModule calls this after the target has passed CheckImportTarget and this same library has
// found the module to be a commentary.
int ImportCommentary(SwordLibrary& library, const ImportOptions& options) {
  std::string error;
  std::string notice;
  SourceCommentary source;
  std::vector<int> chapters;
  if (!library.ReadCommentary(options.Module, source, chapters, notice, error)) return Fail(error);
  // A notice is only printed on stdout; only `error` stops the import.
  if (!notice.empty()) std::cout << notice << "\n";
  EncodeReport report;
  const ModuleFiles files = BuildCommentaryFiles(source, chapters, report);
  // The files are built in memory first, so --strict can count every character that would change;
  // refusing here, before WriteModuleFiles, leaves the target untouched.
  if (options.Strict && !report.Clean()) {
    return Fail("refused (--strict): " +
                std::to_string(report.TransliteratedCount() + report.UnmappedCount()) +
                " characters cannot be written in code page 1251; nothing was written");
  }
  if (!WriteModuleFiles(files, options.Target, error, options.Replace)) return Fail(error);
  std::cout << source.Name << " -> " << options.Target << ": commentary, " << files.Books.size()
            << " books, " << files.VerseCount << " comments\n";
  ReportEncoding(report);
  return 0;
}

int ImportTopics(const ImportOptions& options) {
  std::string error;
  const std::filesystem::path target(options.Target);
  // A bare file name has no parent path, so "." is checked: "topics.dat" checks ".", and
  // "out/topics.dat" checks "out". Checking before ReadTopics makes a bad path fail before the
  // module is read.
  const std::string parent = target.has_parent_path() ? target.parent_path().string() : ".";
  if (!CheckFolderWritable(parent, error)) return Fail("cannot write " + options.Target + ": " + error);
  SwordLibrary library;
  std::vector<SourceTopic> topics;
  long leftOut = 0;
  if (!library.ReadTopics(options.Module, topics, leftOut, error)) return Fail(error);
  EncodeReport report;
  long written = 0;
  const std::string bytes = BuildTopicsFile(topics, report, written);
  // When no entry names a verse, nothing is written, so any file already at Target stays as it
  // was.
  if (written == 0) return Fail("the SWORD module \"" + options.Module + "\" names no verse in any entry");
  if (!WriteFileWhole(options.Target, bytes, error)) return Fail(error);
  std::cout << options.Target << ": " << written << " topics of " << topics.size() << " entries";
  if (leftOut > 0) std::cout << "; " << leftOut << " references naming no verse of the 66 books left out";
  std::cout << "\n";
  ReportEncoding(report);
  return 0;
}

int ImportModule(const ImportOptions& options) {
  std::string error;
  // The target is checked before the module is read, so an unusable folder fails early;
  // WriteModuleFiles checks it again just before writing.
  if (!CheckImportTarget(options.Target, options.Replace, error)) return Fail(error);
  SwordLibrary library;
  // A commentary takes its own path and reuses this library; any other module is read as a Bible.
  if (library.IsCommentary(options.Module)) return ImportCommentary(library, options);
  SourceModule source;
  if (!library.ReadBible(options.Module, source, error)) return Fail(error);

  EncodeReport report;
  const ModuleFiles files = BuildModuleFiles(source, report);
  if (options.Strict && !report.Clean()) {
    std::string detail = report.DescribeTransliterated();
    const std::string unmapped = report.DescribeUnmapped();
    // The two descriptions are joined with "; " only when both are non-empty, so the message never
    // has a stray separator.
    if (!unmapped.empty()) detail += (detail.empty() ? "" : "; ") + unmapped;
    return Fail("refused (--strict): " +
                std::to_string(report.TransliteratedCount() + report.UnmappedCount()) +
                " characters cannot be written in code page 1251 (" + detail +
                "); nothing was written. Without --strict they are transliterated.");
  }
  if (!WriteModuleFiles(files, options.Target, error, options.Replace)) return Fail(error);

  long chapters = 0;
  // Chapters are summed over every source book, canonical or not, because BuildModuleFiles writes
  // a file for each of them.
  for (const SourceBook& book : source.Books) chapters += static_cast<long>(book.Chapters.size());
  std::cout << source.Name << " -> " << options.Target << ": " << files.Books.size()
            << " books, " << chapters << " chapters, " << files.VerseCount << " verses\n";
  ReportEncoding(report);
  return 0;
}

// A topical line of more places than this lists a broad theme, not
// parallels: its pairs would bury the few real ones.
constexpr std::size_t kMaxTopicPlaces = 8;

// Reads the pairs of one source into `pairs`, leaving out places that are
// no verse of the 66 books, and writes a line about it to `report`:
// what it gives alone and how many chapters of it `covered` did not hold.
bool AddSource(SwordLibrary& library, const std::string& source, std::vector<XrefPair>& pairs,
               std::set<std::pair<int, int>>& covered, std::ostream& report, std::string& error) {
  // The pairs go into a list of their own first, so the counts for this source are kept apart from
  // those of the other sources.
  std::vector<XrefPair> sourcePairs;
  SwordLibrary::SourceCounts counts;
  if (!library.ReadSourcePairs(source, kMaxTopicPlaces, sourcePairs, counts, error)) return false;
  // `read` is taken before filtering, so `outside` is the number of pairs whose From or To is not
  // accepted by IsKjvVerse.
  const std::size_t read = sourcePairs.size();
  sourcePairs.erase(std::remove_if(sourcePairs.begin(), sourcePairs.end(),
                                   [](const XrefPair& pair) {
                                     return !IsKjvVerse(pair.From) || !IsKjvVerse(pair.To);
                                   }),
                    sourcePairs.end());
  const std::size_t outside = read - sourcePairs.size();
  // This source is built into records on its own only to count the chapters it reaches; the merged
  // build over all sources happens in BuildCrossRefs.
  const XrefBuild alone = BuildCrossRefRecords(sourcePairs);
  const std::set<std::pair<int, int>> chapters = RecordChapters(alone.Records);
  std::size_t added = 0;
  // insert reports whether a chapter was new to `covered`, which is shared across sources in
  // command-line order. A chapter reached by both the first and the second source counts as "not
  // covered before" only for the first.
  for (const auto& chapter : chapters) added += covered.insert(chapter).second ? 1 : 0;
  report << "  " << source << " (" << counts.Kind << "): " << sourcePairs.size() << " pairs, "
         << alone.Records.size() << " records, " << chapters.size() << " chapters, " << added
         << " not covered before";
  if (outside > 0) report << "; " << outside << " pairs naming no verse of the 66 books left out";
  if (counts.LongLines > 0) {
    report << "; " << counts.LongLines << " lines of more than " << kMaxTopicPlaces
           << " places left out";
  }
  if (counts.Unparsed > 0) report << "; " << counts.Unparsed << " references named no place";
  report << "\n";
  pairs.insert(pairs.end(), sourcePairs.begin(), sourcePairs.end());
  return true;
}

int BuildCrossRefs(const ImportOptions& options) {
  std::string error;
  const std::filesystem::path target(options.Target);
  const std::string parent = target.has_parent_path() ? target.parent_path().string() : ".";
  if (!CheckFolderWritable(parent, error)) return Fail("cannot write " + options.Target + ": " + error);
  SwordLibrary library;
  std::vector<XrefPair> pairs;
  std::set<std::pair<int, int>> covered;
  std::ostringstream report;
  // Sources are read in the order given, and that order decides the "not covered before" counts.
  // The first source that fails stops the run before anything is written.
  for (const std::string& source : options.Sources) {
    if (!AddSource(library, source, pairs, covered, report, error)) return Fail(error);
  }
  // Records are built once, over the pairs of all sources together. The per-source lines collected
  // in `report` are printed after the summary line below.
  const XrefBuild build = BuildCrossRefRecords(pairs);
  const std::string bytes = CrossRefFileBytes(build.Records);

  if (!WriteFileWhole(options.Target, bytes, error)) return Fail(error);

  std::cout << options.Target << ": " << build.Records.size() << " records (both directions, "
            << build.Duplicates << " duplicates merged), " << RecordChapters(build.Records).size()
            << " chapters with cross-references\n"
            << report.str();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  ImportOptions options;
  std::string error;
  if (!ParseImportOptions(args, options, error)) {
    // A command line that matches no usage form gets exit status 2 and the usage text, unlike the
    // status 1 of a run that failed.
    std::cerr << "versana-import: " << error << "\n" << kUsage;
    return 2;
  }
  switch (options.Action) {
    case Command::Help:
      std::cout << kUsage
                << "\nMODULE is the name of an installed SWORD Bible (see --list), e.g. "
                   "engKJV2006eb.\nFOLDER receives versana.ini and one 1251 text file per book; "
                   "the module is\nbuilt beside it and put in place only when complete. A FOLDER "
                   "that already holds\na module is replaced only with --replace.\n"
                   "--strict refuses a text with characters code page 1251 cannot hold instead "
                   "of transliterating them.\n--xref writes the cross-references of the MODULEs to "
                   "FILE (xref.dat): a Bible's\ncross-reference notes, a topical dictionary's lines "
                   "(e.g. Nave), a commentary's\nreferences (e.g. Scofield).\n"
                   "A MODULE that is a SWORD commentary (e.g. Scofield, TDavid, MHCC) becomes a\n"
                   "commentary module: 66 books, one line per comment, references as hot spots.\n"
                   "--topics writes the topics of a topical dictionary (e.g. Nave) to FILE\n"
                   "(topics.dat).\n";
      return 0;
    case Command::List:
      return ListBibles();
    case Command::CrossRefs:
      return BuildCrossRefs(options);
    case Command::Topics:
      return ImportTopics(options);
    case Command::Import:
      return ImportModule(options);
  }
  // Each Command value returns inside the switch; this return only covers a value outside the
  // enum.
  return 2;
}
