/*
 * Maps the standard book numbers 1..66 to OSIS identifiers and English names, and back again. The
 * table's order gives the numbers, with entry i being book i + 1. Numbers 67 through
 * kMaxStandardPlaceBook have only the synthetic "Book"+number forms. Parsing typed English
 * compares folded forms: exact names, OSIS identifiers and abbreviations first, then a unique
 * start of a full name.
 */
#include "bible_books.h"

#include <array>
#include <cctype>
#include <unordered_map>

namespace versana {
namespace {

struct BookNames {
  const char* Osis;
  const char* English;
  // Further abbreviations, blank-separated, in the folded form Fold gives.
  const char* Abbreviations;
};

// The position in this table is the standard number, so the entries must stay in canon order and
// number exactly kStandardBooks.
const std::array<BookNames, kStandardBooks> kBooks = {{
    {"Gen", "Genesis", "gn ge"},
    {"Exod", "Exodus", "ex exo"},
    {"Lev", "Leviticus", "lv le"},
    {"Num", "Numbers", "nm nu"},
    {"Deut", "Deuteronomy", "dt"},
    {"Josh", "Joshua", "jos jsh"},
    {"Judg", "Judges", "jdg jg"},
    {"Ruth", "Ruth", "rth ru"},
    {"1Sam", "1 Samuel", "1sa 1sm"},
    {"2Sam", "2 Samuel", "2sa 2sm"},
    {"1Kgs", "1 Kings", "1ki 1kg"},
    {"2Kgs", "2 Kings", "2ki 2kg"},
    {"1Chr", "1 Chronicles", "1ch"},
    {"2Chr", "2 Chronicles", "2ch"},
    {"Ezra", "Ezra", "ezr"},
    {"Neh", "Nehemiah", "ne"},
    {"Esth", "Esther", "est es"},
    {"Job", "Job", "jb"},
    {"Ps", "Psalms", "psalm psa pss"},
    {"Prov", "Proverbs", "pr prv"},
    {"Eccl", "Ecclesiastes", "ecc ec qoh"},
    {"Song", "Song of Solomon", "songofsongs sos canticles"},
    {"Isa", "Isaiah", "is"},
    {"Jer", "Jeremiah", "je jr"},
    {"Lam", "Lamentations", "la"},
    {"Ezek", "Ezekiel", "eze ezk"},
    {"Dan", "Daniel", "dn da"},
    {"Hos", "Hosea", "ho"},
    {"Joel", "Joel", "jl"},
    {"Amos", "Amos", "am"},
    {"Obad", "Obadiah", "ob"},
    {"Jonah", "Jonah", "jon jnh"},
    {"Mic", "Micah", "mc"},
    {"Nah", "Nahum", "na"},
    {"Hab", "Habakkuk", "hb"},
    {"Zeph", "Zephaniah", "zep zp"},
    {"Hag", "Haggai", "hg"},
    {"Zech", "Zechariah", "zec zc"},
    {"Mal", "Malachi", "ml"},
    {"Matt", "Matthew", "mt"},
    {"Mark", "Mark", "mk mr"},
    {"Luke", "Luke", "lk"},
    {"John", "John", "jn jhn"},
    {"Acts", "Acts", "ac"},
    {"Rom", "Romans", "ro rm"},
    {"1Cor", "1 Corinthians", "1co"},
    {"2Cor", "2 Corinthians", "2co"},
    {"Gal", "Galatians", "ga"},
    {"Eph", "Ephesians", "ep"},
    {"Phil", "Philippians", "php pp"},
    {"Col", "Colossians", "cl"},
    {"1Thess", "1 Thessalonians", "1th 1thes"},
    {"2Thess", "2 Thessalonians", "2th 2thes"},
    {"1Tim", "1 Timothy", "1ti 1tm"},
    {"2Tim", "2 Timothy", "2ti 2tm"},
    {"Titus", "Titus", "tit ti"},
    {"Phlm", "Philemon", "phm philem"},
    {"Heb", "Hebrews", "he"},
    {"Jas", "James", "jm"},
    {"1Pet", "1 Peter", "1pe 1pt"},
    {"2Pet", "2 Peter", "2pe 2pt"},
    {"1John", "1 John", "1jn 1jo"},
    {"2John", "2 John", "2jn 2jo"},
    {"3John", "3 John", "3jn 3jo"},
    {"Jude", "Jude", "jd"},
    {"Rev", "Revelation", "rv re apocalypse revelations"},
}};

const char kFurtherBookPrefix[] = "Book";

// Lower-case ASCII letters and digits, without blanks and a final ".", so
// that "1 Cor." and "1cor" read alike.
std::string Fold(const std::string& name) {
  std::string folded;
  for (char c : name) {
    if (c == ' ' || c == '\t') continue;
    // Only blanks and TABs are dropped, so "1 Cor." becomes "1cor"; a '.' inside the name stays.
    folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (!folded.empty() && folded.back() == '.') folded.pop_back();
  return folded;
}

bool HasWord(const char* words, const std::string& word) {
  // Padding both the list and the word with blanks matches whole words only: "ex" is found in " ex
  // exo " as " ex ", but "e" is not.
  const std::string list = std::string(" ") + words + " ";
  return list.find(" " + word + " ") != std::string::npos;
}

// The number after "Book" (67 and on); 0 when `text` is not that.
int FurtherBook(const std::string& text, bool ignoreCase) {
  // FindEnglishBook passes text already folded, so the prefix is folded to "book" to match;
  // BookOfOsisId passes raw text and needs "Book" exactly.
  const std::string prefix = ignoreCase ? Fold(kFurtherBookPrefix) : kFurtherBookPrefix;
  // Accepts one to three digits after the prefix with no leading zero, so "Book67" gives 67, while
  // "Book067" and "Book1000" give 0.
  if (text.size() <= prefix.size() || text.size() > prefix.size() + 3 ||
      text.compare(0, prefix.size(), prefix) != 0 || text[prefix.size()] == '0')
    return 0;
  int book = 0;
  for (std::size_t i = prefix.size(); i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    book = book * 10 + (text[i] - '0');
  }
  // "Book5" gives 0, as do numbers past kMaxStandardPlaceBook, so only the numbers past the 66
  // books read this way.
  return book > kStandardBooks && book <= kMaxStandardPlaceBook ? book : 0;
}

}  // namespace

std::string OsisBookId(int book) {
  if (book >= 1 && book <= kStandardBooks) return kBooks[static_cast<std::size_t>(book - 1)].Osis;
  if (book > kStandardBooks && book <= kMaxStandardPlaceBook)
    return kFurtherBookPrefix + std::to_string(book);
  return std::string();
}

int BookOfOsisId(const std::string& id) {
  // Asked for every line of the notes file.
  static const std::unordered_map<std::string, int> books = [] {
    std::unordered_map<std::string, int> byId;
    for (int b = 1; b <= kStandardBooks; ++b) byId.emplace(kBooks[static_cast<std::size_t>(b - 1)].Osis, b);
    return byId;
  }();
  const auto found = books.find(id);
  // Lookups are case-sensitive: "gen" and "book67" give 0.
  return found != books.end() ? found->second : FurtherBook(id, false);
}

std::string EnglishBookName(int book) {
  if (book >= 1 && book <= kStandardBooks)
    return kBooks[static_cast<std::size_t>(book - 1)].English;
  if (book > kStandardBooks && book <= kMaxStandardPlaceBook)
    return std::string(kFurtherBookPrefix) + " " + std::to_string(book);
  return std::string();
}

int FindEnglishBook(const std::string& name) {
  const std::string folded = Fold(name);
  if (folded.empty()) return 0;
  // Exact matches are tried for every book before any prefix, so "ex" finds Exodus by its
  // abbreviation even if it also starts another name.
  for (int b = 1; b <= kStandardBooks; ++b) {
    const BookNames& names = kBooks[static_cast<std::size_t>(b - 1)];
    if (folded == Fold(names.English) || folded == Fold(names.Osis) ||
        HasWord(names.Abbreviations, folded))
      return b;
  }
  // A typed "book 70" folds to "book70" and reads as 70.
  if (const int further = FurtherBook(folded, true)) return further;
  // A start of one full name only: a number alone ("1") starts none.
  if (folded.size() < 2 || (folded.size() == 1 && std::isdigit(static_cast<unsigned char>(folded[0]))))
    return 0;
  int found = 0;
  // Prefix matches run on the folded full names: "genes" starts only "genesis"; "jud" starts
  // "judges" and "jude", so the second hit returns 0.
  for (int b = 1; b <= kStandardBooks; ++b) {
    if (Fold(kBooks[static_cast<std::size_t>(b - 1)].English).compare(0, folded.size(), folded) == 0) {
      if (found != 0) return 0;
      found = b;
    }
  }
  return found;
}

}  // namespace versana
