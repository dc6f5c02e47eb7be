/*
 * Turns a tab's page into one text line of fields joined by '|' and reads such lines back, so open
 * tabs can be kept between runs. KeptTabOf takes from a page what a tab needs, EncodeKeptTab
 * writes it with every text field percent-escaped, and DecodeKeptTab splits, unescapes and
 * range-checks a line, refusing any line it cannot take whole. KeptStartOf decodes a list of
 * stored lines and keeps only those that decode. SetPendingPage gives a page its undecoded line,
 * and KeptLineOf hands that line back as it stands while the page holds it, encoding the page
 * afresh otherwise.
 */
#include "kept_tab.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace versana {
namespace {

// The first field of every line; DecodeKeptTab refuses a line whose first field is anything else.
constexpr char kFormat[] = "1";
constexpr char kSeparator = '|';
constexpr char kListSeparator = ',';
constexpr std::size_t kFieldCount = 18;
// Lines written before the commentary pane's two fields were added.
constexpr std::size_t kFieldCountWithoutCommentary = 16;
// The last of a notes page's choices of entries (highlights only).
constexpr int kLastNotesKinds = 2;

// '|', ',' and '%' are not plain, so after escaping no field can contain a separator and every '%'
// starts an escape; bytes of 0x80 and above are escaped one by one.
bool Plain(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         c == '-' || c == '_' || c == '.' || c == '/' || c == ':';
}

std::string Escaped(const std::string& bytes) {
  std::string out;
  for (const unsigned char c : bytes) {
    if (Plain(c)) {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      // Example: a space, byte 0x20, becomes "%20"; the four bytes of hex hold the three
      // characters and the terminator.
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool Unescaped(const std::string& text, std::string& bytes) {
  bytes.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      bytes += text[i];
      continue;
    }
    // A '%' needs two characters after it: for "a%2" (size 3) the '%' is at 1 and 1 + 2 >= 3, so
    // the text is refused. Lower-case hex digits are read too, though Escaped writes only upper
    // case.
    if (i + 2 >= text.size()) return false;
    const int high = HexDigit(text[i + 1]);
    const int low = HexDigit(text[i + 2]);
    if (high < 0 || low < 0) return false;
    bytes += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return true;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  // Starts with one empty part, so empty text gives one empty string and n separators give n + 1
  // parts, e.g. "a||b" gives "a", "", "b"; callers test for an empty list field before splitting
  // it.
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

bool Number(const std::string& text, int low, int high, int& value) {
  // Only unsigned decimal text of one to nine digits is taken, so atoi cannot overflow an int.
  if (text.empty() || text.size() > 9) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  // value is written before the range test, so on an out-of-range number it holds that number
  // while false is returned.
  value = std::atoi(text.c_str());
  return value >= low && value <= high;
}

// The notice text, or a text-file page with no file, marks a page that has shown nothing of its
// own.
bool IsNewPageNotice(const TBiblePage& page) {
  return page.Text == NewPageNotice() ||
         (page.Mode == pmTextFile && page.TextFile.empty());
}

}  // namespace

bool TKeptTab::operator==(const TKeptTab& other) const {
  return What == other.What && ModuleFile == other.ModuleFile && Book == other.Book &&
         Chapter == other.Chapter && FromVerse == other.FromVerse && ToVerse == other.ToVerse &&
         CaretLine == other.CaretLine && CaretColumn == other.CaretColumn &&
         UseDesiredFont == other.UseDesiredFont && Search == other.Search &&
         TextFile == other.TextFile && Caption == other.Caption && Address == other.Address &&
         ParallelModuleFile == other.ParallelModuleFile &&
         CommentaryShown == other.CommentaryShown && CommentaryFile == other.CommentaryFile &&
         TopicName == other.TopicName && NotesKinds == other.NotesKinds;
}

// Modes not listed come back as Text; Topic is never made here, as KeptTabOf makes it from
// Results.
TKeptTab::Kind KeptTabKindOf(std::uint8_t mode) {
  switch (mode) {
    case pmPassage:
      return TKeptTab::Passage;
    case pmSearchResults:
      return TKeptTab::Results;
    case pmCrossRefs:
      return TKeptTab::CrossRefs;
    case pmNotes:
      return TKeptTab::Notes;
    default:
      return TKeptTab::Text;
  }
}

// Results and Topic both reopen as search results; Passage, Empty and any other kind as a passage.
std::uint8_t PageModeOf(TKeptTab::Kind kind) {
  switch (kind) {
    case TKeptTab::Results:
    case TKeptTab::Topic:
      return pmSearchResults;
    case TKeptTab::CrossRefs:
      return pmCrossRefs;
    case TKeptTab::Text:
      return pmTextFile;
    case TKeptTab::Notes:
      return pmNotes;
    default:
      return pmPassage;
  }
}

TKeptTab KeptTabOf(const TBiblePage& page, const std::string& caption) {
  TKeptTab tab;
  tab.ModuleFile = page.ModuleFile;
  tab.Caption = caption;
  tab.CommentaryShown = page.CommentaryShown;
  tab.CommentaryFile = page.CommentaryFile;
  // For the notice page only the module, caption and commentary pane are kept; everything else
  // keeps the defaults of a new TKeptTab.
  if (IsNewPageNotice(page)) return tab;
  tab.What = KeptTabKindOf(page.Mode);
  tab.Book = page.Book;
  tab.Chapter = page.Chapter;
  tab.FromVerse = page.FromVerse;
  tab.ToVerse = page.ToVerse;
  tab.CaretLine = page.CaretLine;
  tab.CaretColumn = page.CaretColumn;
  tab.UseDesiredFont = page.UseDesiredFont;
  // A results page with a topic is kept as Topic, so the check below leaves its search words out
  // of the line.
  if (tab.What == TKeptTab::Results && !page.Topic.empty()) {
    tab.What = TKeptTab::Topic;
    tab.TopicName = page.Topic;
  }
  if (tab.What == TKeptTab::Results) tab.Search = page.Search;
  if (tab.What == TKeptTab::Text) tab.TextFile = page.TextFile;
  // A notes page keeps its notes filter in the address field, which every other kind uses for its
  // address line.
  tab.Address = tab.What == TKeptTab::Notes ? page.NotesFilter : page.Address;
  if (tab.What == TKeptTab::Notes) tab.NotesKinds = page.NotesKinds;
  if (tab.What == TKeptTab::Passage) tab.ParallelModuleFile = page.ParallelModuleFile;
  tab.CommentaryShown = page.CommentaryShown;
  tab.CommentaryFile = page.CommentaryFile;
  return tab;
}

std::string EncodeKeptTab(const TKeptTab& tab) {
  std::string words;
  for (const TSearchRecord& word : tab.Search.Words) {
    if (!words.empty()) words += kListSeparator;
    // Example: wanted "a b" and unwanted "c" give "+a%20b,-c"; a ',' inside a word is escaped, so
    // the list splits cleanly.
    words += (word.Wanted ? "+" : "-") + Escaped(word.Word);
  }
  std::string books;
  for (const int book : tab.Search.Books) {
    if (!books.empty()) books += kListSeparator;
    books += std::to_string(book);
  }
  const auto flag = [](bool on) { return on ? '1' : '0'; };
  // Four characters in a fixed order: desired font, phrase search, whole words, case sensitive.
  const std::string flags = {flag(tab.UseDesiredFont), flag(tab.Search.PhraseSearch),
                             flag(tab.Search.WholeWords), flag(tab.Search.CaseSensitive)};
  const std::string fields[kFieldCount] = {
      kFormat, std::to_string(static_cast<int>(tab.What)), Escaped(tab.ModuleFile),
      std::to_string(tab.Book), std::to_string(tab.Chapter), std::to_string(tab.FromVerse),
      std::to_string(tab.ToVerse), std::to_string(tab.CaretLine),
      std::to_string(tab.CaretColumn), flags, words, books, Escaped(tab.TextFile),
      Escaped(tab.Caption), Escaped(tab.Address), Escaped(tab.ParallelModuleFile),
      std::string(1, flag(tab.CommentaryShown)), Escaped(tab.CommentaryFile)};
  // A tab that never had the commentary pane is written as before the
  // pane existed, so an earlier version still reads it.
  const bool withCommentary = tab.CommentaryShown || !tab.CommentaryFile.empty();
  // Example: a passage tab without the commentary pane gives 16 fields; a topic tab with it gives
  // 18 plus the topic, 19.
  const std::size_t count = withCommentary ? kFieldCount : kFieldCountWithoutCommentary;
  std::string line;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) line += kSeparator;
    line += fields[i];
  }
  // Only a topic's page has one field more, and a notes page listing less
  // than both kinds: the lines of every other tab stay as earlier runs
  // wrote and read them.
  if (tab.What == TKeptTab::Topic) line += kSeparator + Escaped(tab.TopicName);
  if (tab.What == TKeptTab::Notes && tab.NotesKinds != 0)
    line += kSeparator + std::to_string(static_cast<int>(tab.NotesKinds));
  return line;
}

bool DecodeKeptTab(const std::string& line, TKeptTab& tab) {
  const std::vector<std::string> fields = Split(line, kSeparator);
  // Lines shorter than the earliest layout, 16 fields, are refused before any field is read.
  if (fields.size() < kFieldCountWithoutCommentary || fields[0] != kFormat) return false;
  tab = TKeptTab();
  int what = 0;
  // The kind must lie between Empty and Topic as numbers, so casting it to Kind gives a listed
  // value.
  if (!Number(fields[1], TKeptTab::Empty, TKeptTab::Topic, what)) return false;
  tab.What = static_cast<TKeptTab::Kind>(what);
  // A topic's page has its topic last, after the commentary pane's fields
  // when the tab has them; a notes page there has its choice of entries,
  // when it lists less than both kinds.
  const bool notesKinds = tab.What == TKeptTab::Notes &&
                          (fields.size() == kFieldCount + 1 ||
                           fields.size() == kFieldCountWithoutCommentary + 1);
  // Trace: a notes line of 17 fields has kinds and 16 fields before them; one of 18 has the
  // commentary fields and no kinds, since 17 can never be a layout of its own.
  const std::size_t lastField = tab.What == TKeptTab::Topic || notesKinds ? 1 : 0;
  const std::size_t withoutLast = fields.size() - lastField;
  // Any other field count, such as a passage line of 17 or 19, is refused.
  if (withoutLast != kFieldCount && withoutLast != kFieldCountWithoutCommentary) return false;
  if (tab.What == TKeptTab::Topic &&
      (!Unescaped(fields.back(), tab.TopicName) || tab.TopicName.empty()))
    return false;
  int kinds = 0;
  // Without the field kinds stays 0, the value EncodeKeptTab leaves unwritten; a written value
  // must lie between 1 and kLastNotesKinds.
  if (notesKinds && !Number(fields.back(), 1, kLastNotesKinds, kinds)) return false;
  tab.NotesKinds = static_cast<std::uint8_t>(kinds);
  if (!Unescaped(fields[2], tab.ModuleFile)) return false;
  if (!Number(fields[3], -1, kMaxBooks, tab.Book) || !Number(fields[4], 0, 10000, tab.Chapter) ||
      !Number(fields[5], 0, kWholeChapter, tab.FromVerse) ||
      !Number(fields[6], 0, kWholeChapter, tab.ToVerse) ||
      !Number(fields[7], 0, 100000000, tab.CaretLine) ||
      !Number(fields[8], 0, 100000000, tab.CaretColumn))
    return false;
  const std::string& flags = fields[9];
  if (flags.size() != 4 || flags.find_first_not_of("01") != std::string::npos) return false;
  tab.UseDesiredFont = flags[0] == '1';
  tab.Search.PhraseSearch = flags[1] == '1';
  tab.Search.WholeWords = flags[2] == '1';
  tab.Search.CaseSensitive = flags[3] == '1';
  // An empty field means no words; splitting it would give one empty item, which the check below
  // refuses.
  if (!fields[10].empty()) {
    for (const std::string& item : Split(fields[10], kListSeparator)) {
      TSearchRecord word;
      if (item.empty() || (item[0] != '+' && item[0] != '-')) return false;
      word.Wanted = item[0] == '+';
      if (!Unescaped(item.substr(1), word.Word) || word.Word.empty()) return false;
      tab.Search.Words.push_back(word);
    }
  }
  // More words than kMaxSearchWords makes the whole line unreadable, not just its word list.
  if (tab.Search.Words.size() > static_cast<std::size_t>(kMaxSearchWords)) return false;
  if (!fields[11].empty()) {
    for (const std::string& item : Split(fields[11], kListSeparator)) {
      int book = 0;
      if (!Number(item, 1, kMaxBooks, book)) return false;
      tab.Search.Books.push_back(book);
    }
  }
  if (!Unescaped(fields[12], tab.TextFile) || !Unescaped(fields[13], tab.Caption) ||
      !Unescaped(fields[14], tab.Address) || !Unescaped(fields[15], tab.ParallelModuleFile))
    return false;
  // Only 18-field layouts carry the pane's state; shorter lines keep the defaults from TKeptTab().
  if (withoutLast == kFieldCount) {
    if (fields[16] != "0" && fields[16] != "1") return false;
    tab.CommentaryShown = fields[16] == "1";
    if (!Unescaped(fields[17], tab.CommentaryFile)) return false;
  }
  // A results page with nothing to search for could not be shown again.
  if (tab.What == TKeptTab::Results && tab.Search.Words.empty()) return false;
  // A text tab without a file name is refused, as is a results tab with no words.
  if (tab.What == TKeptTab::Text && tab.TextFile.empty()) return false;
  return true;
}

std::string KeptLineOf(const TBiblePage& page, const std::string& caption,
                       const std::string& programFolder) {
  if (!page.PendingTab.empty()) return page.PendingTab;
  TKeptTab tab = KeptTabOf(page, caption);
  // A module path not starting with '/' is joined to programFolder as it stands, with no separator
  // added, so the line holds the longer path.
  if (!tab.ModuleFile.empty() && tab.ModuleFile[0] != '/')
    tab.ModuleFile = programFolder + tab.ModuleFile;
  return EncodeKeptTab(tab);
}

TKeptStart KeptStartOf(const std::vector<std::string>& lines, int current, std::size_t maxTabs) {
  TKeptStart start;
  // Decoding stops once maxTabs tabs are kept; the lines after that are not read.
  for (std::size_t i = 0; i < lines.size() && start.Tabs.size() < maxTabs; ++i) {
    TKeptTab tab;
    // A line the store mangled is left out; the others still come back.
    if (!DecodeKeptTab(lines[i], tab)) continue;
    if (static_cast<int>(i) == current) start.Current = static_cast<int>(start.Tabs.size());
    start.Tabs.push_back(tab);
    start.Lines.push_back(lines[i]);
  }
  return start;
}

void SetPendingPage(TBiblePage& page, const TKeptTab& tab, const std::string& line) {
  // Only the module, mode, commentary pane and the line are set; while PendingTab is not empty
  // KeptLineOf returns this line unchanged.
  page.ModuleFile = tab.ModuleFile;
  page.Mode = PageModeOf(tab.What);
  page.PendingTab = line;
  page.CommentaryShown = tab.CommentaryShown;
  page.CommentaryFile = tab.CommentaryFile;
}

}  // namespace versana
