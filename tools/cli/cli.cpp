#include "cli.h"

#include <functional>

#include "bible.h"
#include "book_list.h"
#include "cli_text.h"
#include "crossref.h"
#include "module_list.h"
#include "string_procs.h"
#include "text1251.h"

namespace versana::cli {
namespace {

const char kUsage[] =
    "usage:\n"
    "  versana-cli [--module FILE] passage BOOK CHAPTER FROM TO\n"
    "  versana-cli [--module FILE] ref TEXT...\n"
    "  versana-cli [--module FILE] search [--phrase] [--whole] [--case] [--exclude TEXT]\n"
    "                                     [--books LIST] TERM...\n"
    "  versana-cli [--module FILE] [--xref FILE] xref BOOK CHAPTER\n"
    "  versana-cli modules [FOLDER]\n"
    "  versana-cli --help\n";

const char kHelp[] =
    "\n"
    "Reads Versana modules from the command line. Arguments are UTF-8; output is\n"
    "UTF-8 with LF line ends.\n"
    "\n"
    "  --module FILE  the module's versana.ini; default: russian/versana.ini beside\n"
    "                 this program, else the first module folder beside it by name\n"
    "  --xref FILE    the cross-reference file; default: xref.dat beside this program\n"
    "\n"
    "  passage   prints verses FROM to TO (TO 1000: to the end of the chapter) as a\n"
    "            reading page holds them: the passage, then \"(\" reference \")\".\n"
    "            BOOK is a number from 1 or an abbreviation. The marker \"---\" (no\n"
    "            module or book file) or a text ending in \"???\" (no such chapter) is\n"
    "            printed as it is, exit 1; a first verse that does not exist: exit 1.\n"
    "  ref       reads TEXT as the address line does ('Ин 3:16', 'Быт 1', '1 Кор. 13:4-7')\n"
    "            and prints it like passage. TEXT beginning with \"?\" searches for the\n"
    "            rest with the default options. Unreadable TEXT or no such book: exit 1.\n"
    "  search    one line per found verse: reference, TAB, verse text with its number;\n"
    "            then \"N verses found\" on stderr. The words of TERM must all occur.\n"
    "            --phrase   in the order typed     --whole  as whole words\n"
    "            --case     with matching case     --exclude TEXT  words that must not occur\n"
    "            --books LIST  book numbers and ranges, e.g. 1-39,45\n"
    "            Exit 0 when found, 1 when nothing, 2 when the search is refused.\n"
    "  xref      the cross-references of a chapter: one line per verse, its parallels\n"
    "            under it indented by two blanks; exit 1 when the chapter has none.\n"
    "  modules   one line per module folder of FOLDER (default: beside this program):\n"
    "            title, TAB, path of its versana.ini.\n"
    "\n"
    "Exit codes: 0 success, 1 nothing found or the request failed, 2 bad arguments.\n";

struct Context {
  std::string moduleFile;
  std::string xrefFile;
  std::string programFolder;
  std::ostream& out;
  std::ostream& err;
};

int UsageError(Context& c, const std::string& problem) {
  c.err << "versana-cli: " << problem << "\n" << kUsage;
  return kExitUsage;
}

int Failure(Context& c, const std::string& message) {
  c.err << "versana-cli: " << message << "\n";
  return kExitNothing;
}

bool Number(const std::string& text, int& value) {
  return TryStrToInt(text, value);
}

// Opens the module; false (with the reason on stderr) when it is not
// loaded.
bool OpenModule(Context& c, TBible& bible) {
  const std::string path =
      c.moduleFile.empty() ? DefaultModuleFile(c.programFolder) : c.moduleFile;
  try {
    bible.Open(path);
  } catch (const IntegerValueError& error) {
    c.err << "versana-cli: " << path << ": " << ToOutput(error.what()) << "\n";
    return false;
  }
  if (!bible.IsLoaded) {
    c.err << "versana-cli: cannot load the module " << path
          << " (missing, unreadable or incomplete)\n";
  }
  return bible.IsLoaded;
}

// A book given as a number or as one of its abbreviations; 0 when neither.
bool BookArgument(Context& c, const TBible& bible, const std::string& text, int& book) {
  if (Number(text, book)) return true;
  std::string name;
  if (!FromArgument(text, name)) return false;
  book = FindBookByShortName(bible, name);
  if (book == 0) c.err << "versana-cli: no book is called " << text << "\n";
  return book != 0;
}

// What a reading page holds after ShowPassage: the passage and its
// reference line, or the marker of a failed request.
int ShowPassage(Context& c, TBible& bible, int book, int chapter, int from, int to) {
  std::string reference, text;
  bible.GetPassage(bible.ShowVerseNumbers, book, chapter, from, to, reference, text);
  const bool failed = text.size() >= 3 && text.find("???") == text.size() - 3;
  if (text == "---" || failed) {
    c.out << ToOutput(text) << "\n";
    return kExitNothing;
  }
  if (text.empty()) {
    const std::string name = book >= 1 && book <= kMaxBooks ? bible.FullName[book] : "";
    return Failure(c, "the passage does not exist: " + ToOutput(name) + " " +
                          std::to_string(chapter) + ":" + std::to_string(from) + "-" +
                          std::to_string(to));
  }
  c.out << ToOutput(text + "\r\n(" + reference + ")") << "\n";
  return kExitOk;
}

struct SearchRequest {
  std::string term;     // 1251
  std::string exclude;  // 1251
  bool phrase = false;
  bool whole = false;
  bool caseSensitive = false;
  std::string books;  // empty: all
};

// The verse text of a found place, as GetPassage gives it with verse
// numbers, cut from the book already read.
std::string FoundVerseText(TBible& bible, const TBookText& bookText, int book, int code) {
  int b, chapter, verse;
  SplitVerseCode(code, b, chapter, verse);
  std::string text;
  if (b != book) {  // numbers past 255 wrap in the code; read what it names
    std::string reference;
    bible.GetPassage(true, b, chapter, verse, verse, reference, text);
    return text;
  }
  int to = verse;
  int read = 0;
  switch (bible.CutPassage(bookText, true, chapter, verse, to, text, read)) {
    case PassageStatus::Read:
      return text;
    case PassageStatus::NoChapter:
      return bible.FailureText(b, chapter, verse, to);
    case PassageStatus::NoFirstVerse:
      break;
  }
  return std::string();
}

int RunSearch(Context& c, TBible& bible, const SearchRequest& request) {
  std::vector<TSearchRecord> words;
  switch (PrepareSearchWords(bible, request.term, request.exclude, request.caseSensitive, words)) {
    case SearchTermStatus::EmptyTerm:
      c.err << "versana-cli: the search term holds no letters of the module's alphabet\n";
      return kExitUsage;
    case SearchTermStatus::TooManyWords:
      c.err << "versana-cli: a search takes at most " << kMaxSearchWords
            << " words (wanted and unwanted together)\n";
      return kExitUsage;
    case SearchTermStatus::Ok:
      break;
  }
  std::vector<int> books;
  if (request.books.empty()) {
    for (int b = 1; b <= bible.BookQty; ++b) books.push_back(b);
  } else {
    std::string error;
    if (!ParseBookList(request.books, bible.BookQty, books, error)) {
      return UsageError(c, "--books: " + error);
    }
  }
  int total = 0;
  std::vector<int> found;
  TBookText bookText;
  bible.Searching = true;
  for (int book : books) {
    if (!bible.Searching) break;
    found.clear();
    total += bible.SearchBook(book, words, static_cast<int>(words.size()), request.phrase,
                              request.whole, request.caseSensitive, found);
    if (!bible.Searching) {
      c.err << "versana-cli: the search stopped in book " << book << " ("
            << ToOutput(bible.FullName[book])
            << "): its file cannot be read or a found verse has no number\n";
    }
    if (found.empty() || !bible.ReadBookText(book, bookText)) continue;
    // One book's lines are gathered in 1251 and converted at once.
    std::string lines;
    for (int code : found) {
      int b, chapter, verse;
      SplitVerseCode(code, b, chapter, verse);
      std::string text = FoundVerseText(bible, bookText, book, code);
      // Paragraph breaks would split the one line a verse gets.
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      lines += bible.FirstShortName[b] + std::to_string(chapter) + ":" + std::to_string(verse);
      lines += '\t';
      lines += text;
      lines += '\n';
    }
    c.out << ToOutput(lines);
  }
  bible.Searching = false;
  c.out.flush();
  c.err << total << (total == 1 ? " verse found\n" : " verses found\n");
  return total > 0 ? kExitOk : kExitNothing;
}

// Joins arguments with blanks and converts them to 1251.
bool JoinArguments(Context& c, const std::vector<std::string>& args, std::size_t from,
                   std::string& text, int& exitCode) {
  std::string utf8;
  for (std::size_t i = from; i < args.size(); ++i) utf8 += (i > from ? " " : "") + args[i];
  if (!FromArgument(utf8, text)) {
    exitCode = UsageError(c, "'" + utf8 + "' is not UTF-8 text that Windows-1251 can hold");
    return false;
  }
  return true;
}

int PassageCommand(Context& c, const std::vector<std::string>& args) {
  if (args.size() != 5) return UsageError(c, "passage takes BOOK CHAPTER FROM TO");
  int chapter, from, to;
  if (!Number(args[2], chapter) || !Number(args[3], from) || !Number(args[4], to)) {
    return UsageError(c, "CHAPTER, FROM and TO must be numbers");
  }
  TBible bible;
  const bool loaded = OpenModule(c, bible);
  // Without a module GetPassage gives its "---" marker, as a page would.
  int book = 0;
  if (loaded) {
    if (!BookArgument(c, bible, args[1], book)) return kExitNothing;
  } else {
    Number(args[1], book);
  }
  return ShowPassage(c, bible, book, chapter, from, to);
}

int RefCommand(Context& c, const std::vector<std::string>& args) {
  if (args.size() < 2) return UsageError(c, "ref takes a reference");
  std::string text;
  int code = kExitUsage;
  if (!JoinArguments(c, args, 1, text, code)) return code;
  TBible bible;
  if (!OpenModule(c, bible)) return kExitNothing;
  text = Trim(text);
  if (!text.empty() && text[0] == '?') {
    SearchRequest request;
    request.term = text.substr(1);
    return RunSearch(c, bible, request);
  }
  ParsedReference ref;
  const bool parsed = ParseReference(text, ref);
  const int book = parsed ? FindBookByShortName(bible, ref.BookName) : 0;
  if (book == 0) {
    return Failure(c, "'" + ToOutput(text) + "' is no reference to a book of this module");
  }
  return ShowPassage(c, bible, book, ref.Chapter, ref.FromVerse, ref.ToVerse);
}

int SearchCommand(Context& c, const std::vector<std::string>& args) {
  SearchRequest request;
  std::size_t i = 1;
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--") {
      ++i;
      break;
    }
    if (a.rfind("--", 0) != 0) break;
    if (a == "--phrase") {
      request.phrase = true;
    } else if (a == "--whole") {
      request.whole = true;
    } else if (a == "--case") {
      request.caseSensitive = true;
    } else if (a == "--exclude" || a == "--books") {
      if (i + 1 >= args.size()) return UsageError(c, a + " needs a value");
      if (a == "--books") {
        request.books = args[++i];
      } else if (!FromArgument(args[++i], request.exclude)) {
        return UsageError(c, "--exclude: not UTF-8 text that Windows-1251 can hold");
      }
    } else {
      return UsageError(c, "unknown search option " + a);
    }
  }
  if (i >= args.size()) return UsageError(c, "search takes at least one TERM");
  int code = kExitUsage;
  if (!JoinArguments(c, args, i, request.term, code)) return code;
  TBible bible;
  if (!OpenModule(c, bible)) return kExitNothing;
  return RunSearch(c, bible, request);
}

int XrefCommand(Context& c, const std::vector<std::string>& args) {
  if (args.size() != 3) return UsageError(c, "xref takes BOOK CHAPTER");
  int chapter;
  if (!Number(args[2], chapter)) return UsageError(c, "CHAPTER must be a number");
  TBible bible;
  if (!OpenModule(c, bible)) return kExitNothing;
  int book;
  if (!BookArgument(c, bible, args[1], book)) return kExitNothing;
  if (!bible.IsBible || !bible.OldTestament) {
    return Failure(c, "cross-references need a Bible module with the Old Testament");
  }
  CrossRefTable table;
  table.LoadCrossRefFile(c.xrefFile.empty() ? c.programFolder + "xref.dat" : c.xrefFile,
                         [&c](const std::string& message) { Failure(c, message); });
  const std::vector<TCrossRef> records = table.ChapterRecords(book, chapter);
  const auto place = [&bible](int b, int ch, int v) {
    return ToOutput(bible.FirstShortName[b] + std::to_string(ch) + ":" + std::to_string(v));
  };
  int root = -1;
  for (const TCrossRef& r : records) {
    const int code = MakeVerseCode(r.FromBook, r.FromChapter, r.FromVerse);
    if (code != root) {
      c.out << place(r.FromBook, r.FromChapter, r.FromVerse) << "\n";
      root = code;
    }
    c.out << "  " << place(r.ToBook, r.ToChapter, r.ToVerse) << "\n";
  }
  if (records.empty()) {
    const std::string name = book >= 1 && book <= kMaxBooks ? bible.FullName[book] : "";
    return Failure(c, "no cross-references for " + ToOutput(name) + ", " +
                          std::to_string(chapter));
  }
  return kExitOk;
}

int ModulesCommand(Context& c, const std::vector<std::string>& args) {
  if (args.size() > 2) return UsageError(c, "modules takes at most one FOLDER");
  const std::string folder = args.size() == 2 ? args[1] : c.programFolder;
  const std::vector<std::string> files = ListModuleFiles(folder);
  for (const std::string& file : files) {
    c.out << ToOutput(ReadModuleName(file)) << '\t' << file << '\n';
  }
  if (files.empty()) return Failure(c, "no module folders in " + folder);
  return kExitOk;
}

}  // namespace

int Run(const std::vector<std::string>& args, const std::string& programFolder,
        std::ostream& out, std::ostream& err) {
  Context c{"", "", programFolder, out, err};
  std::size_t i = 0;
  for (; i < args.size() && args[i].rfind("--", 0) == 0; ++i) {
    const std::string& a = args[i];
    if (a == "--help") {
      out << kUsage << kHelp;
      return kExitOk;
    }
    if (a != "--module" && a != "--xref") return UsageError(c, "unknown option " + a);
    if (i + 1 >= args.size()) return UsageError(c, a + " needs a FILE");
    (a == "--module" ? c.moduleFile : c.xrefFile) = args[++i];
  }
  if (i >= args.size()) return UsageError(c, "no command given");
  const std::vector<std::string> command(args.begin() + static_cast<std::ptrdiff_t>(i),
                                         args.end());
  const std::string& name = command[0];
  using Handler = int (*)(Context&, const std::vector<std::string>&);
  const std::pair<const char*, Handler> handlers[] = {
      {"passage", PassageCommand}, {"ref", RefCommand},         {"search", SearchCommand},
      {"xref", XrefCommand},       {"modules", ModulesCommand},
  };
  for (const auto& [word, handler] : handlers) {
    if (name == word) return handler(c, command);
  }
  return UsageError(c, "unknown command " + name);
}

}  // namespace versana::cli
