#include "notes_text.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace versana {

const char kNotesHeader[] = "# Versana notes 1";

namespace {

const char kHeaderStart[] = "# Versana notes ";
const int kFormatVersion = 1;
const char kNoteWord[] = "note";
const char kHighlightWord[] = "highlight";
const char kHexDigits[] = "0123456789ABCDEF";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The line's fields between tabs, when it has exactly three.
bool ThreeFields(const std::string& line, std::string& a, std::string& b, std::string& c) {
  const std::size_t first = line.find('\t');
  if (first == std::string::npos) return false;
  const std::size_t second = line.find('\t', first + 1);
  if (second == std::string::npos || line.find('\t', second + 1) != std::string::npos) return false;
  a = line.substr(0, first);
  b = line.substr(first + 1, second - first - 1);
  c = line.substr(second + 1);
  return true;
}

// The version a header line names; 0 when the line is no header.
int HeaderVersion(const std::string& line) {
  const std::string start = kHeaderStart;
  if (line.compare(0, start.size(), start) != 0 || line.size() == start.size() ||
      line.size() > start.size() + 6)
    return 0;
  int version = 0;
  for (std::size_t i = start.size(); i < line.size(); ++i) {
    if (line[i] < '0' || line[i] > '9') return 0;
    version = version * 10 + (line[i] - '0');
  }
  return version;
}

enum class LineRead { Entry, Duplicate, NotEntry };

// Reads one line as an entry and adds it. Duplicate: an entry for a place
// that already has one of its kind, not added; `key` is then its place's.
LineRead AddEntry(const std::string& line, TStudyNotes& notes, TEntryKey& key) {
  std::string kind, placeText, value;
  if (!ThreeFields(line, kind, placeText, value)) return LineRead::NotEntry;
  TPlace place;
  if (!ParseOsisPlace(placeText, place)) return LineRead::NotEntry;
  if (kind == kNoteWord) {
    std::string text;
    // An empty note is none: the line stays as it is.
    if (!UnescapeNoteText(value, text) || text.empty()) return LineRead::NotEntry;
    key = TEntryKey{place, EntryKind::Note};
    return notes.AddReadNote(place, std::move(text)) ? LineRead::Entry : LineRead::Duplicate;
  }
  if (kind == kHighlightWord) {
    if (!place.IsOneVerse() || value.size() != 1 || value[0] < '1' ||
        value[0] > '0' + kHighlightColours)
      return LineRead::NotEntry;
    key = TEntryKey{place, EntryKind::Highlight};
    return notes.AddReadHighlight(place, value[0] - '0') ? LineRead::Entry : LineRead::Duplicate;
  }
  return LineRead::NotEntry;
}

}  // namespace

namespace {

void AppendEscaped(std::string& escaped, const std::string& text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F && c != '\\') {
      escaped += c;
      continue;
    }
    switch (c) {
      case '\\': escaped += "\\\\"; break;
      case '\n': escaped += "\\n"; break;
      case '\r': escaped += "\\r"; break;
      case '\t': escaped += "\\t"; break;
      default:
        escaped += "\\x";
        escaped += kHexDigits[byte >> 4];
        escaped += kHexDigits[byte & 0xF];
    }
  }
}

}  // namespace

std::string EscapeNoteText(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size() + text.size() / 16);
  AppendEscaped(escaped, text);
  return escaped;
}

bool UnescapeNoteText(const std::string& escaped, std::string& text) {
  text.clear();
  text.reserve(escaped.size());
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] != '\\') {
      text += escaped[i];
      continue;
    }
    if (++i == escaped.size()) return false;
    switch (escaped[i]) {
      case '\\': text += '\\'; break;
      case 'n': text += '\n'; break;
      case 'r': text += '\r'; break;
      case 't': text += '\t'; break;
      case 'x': {
        if (i + 2 >= escaped.size()) return false;
        const int high = HexValue(escaped[i + 1]);
        const int low = HexValue(escaped[i + 2]);
        const int byte = high * 16 + low;
        // Control characters only: any other byte could break the UTF-8
        // the file must stay.
        if (high < 0 || low < 0 || (byte >= 0x20 && byte != 0x7F)) return false;
        text += static_cast<char>(byte);
        i += 2;
        break;
      }
      default: return false;
    }
  }
  return true;
}

bool IsValidUtf8(const std::string& bytes, std::size_t& badOffset) {
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = s[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's bounds
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      if (c == 0xE0) low = 0xA0;   // overlong
      if (c == 0xED) high = 0x9F;  // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      if (c == 0xF0) low = 0x90;   // overlong
      if (c == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
      badOffset = i;
      return false;
    }
    if (i + static_cast<std::size_t>(length) > n || s[i + 1] < low || s[i + 1] > high) {
      badOffset = i;
      return false;
    }
    for (int k = 2; k < length; ++k) {
      if ((s[i + static_cast<std::size_t>(k)] & 0xC0) != 0x80) {
        badOffset = i;
        return false;
      }
    }
    i += static_cast<std::size_t>(length);
  }
  return true;
}

TNotesTextResult ParseNotesText(const std::string& bytes, TStudyNotes& notes) {
  TNotesTextResult result;
  std::size_t bad = 0;
  if (!IsValidUtf8(bytes, bad)) {
    result.Status = NotesTextStatus::InvalidUtf8;
    result.Line = 1 + static_cast<int>(std::count(bytes.begin(), std::next(bytes.begin(), static_cast<std::ptrdiff_t>(bad)), '\n'));
    return result;
  }
  const std::string bom = "\xEF\xBB\xBF";
  std::size_t pos = bytes.compare(0, bom.size(), bom) == 0 ? bom.size() : 0;
  TEntryKey previous;  // Book 0: before every entry
  int lineNumber = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string::npos) end = bytes.size();
    // A line kept as it is keeps its CR too, so that a file with CR LF
    // line ends is written back with them on the lines not understood.
    const std::string line = bytes.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    const bool crLf = !line.empty() && line.back() == '\r';
    const std::string content = crLf ? line.substr(0, line.size() - 1) : line;
    if (lineNumber == 1) {
      const int version = HeaderVersion(content);
      if (version > kFormatVersion) {
        notes = TStudyNotes();
        result.Status = NotesTextStatus::NewerVersion;
        result.Line = 1;
        return result;
      }
      if (version != 0) continue;  // written anew by FormatNotesText
    }
    TEntryKey key;
    switch (AddEntry(content, notes, key)) {
      case LineRead::Entry:
        previous = key;
        break;
      case LineRead::Duplicate:
        // Right after the entry it repeats, so that it stays the second one
        // read however the entries are ordered.
        notes.AddUnknownLine(key, line);
        ++result.UnknownLines;
        break;
      case LineRead::NotEntry:
        notes.AddUnknownLine(previous, line);
        ++result.UnknownLines;
        break;
    }
  }
  return result;
}

std::string FormatNotesText(const TStudyNotes& notes) {
  std::string text = kNotesHeader;
  text += '\n';
  // The unknown lines by the entry each followed, in their order among
  // those with the same entry.
  std::vector<const TStudyNotes::UnknownLine*> unknown;
  unknown.reserve(notes.UnknownLines().size());
  for (const auto& line : notes.UnknownLines()) unknown.push_back(&line);
  std::stable_sort(unknown.begin(), unknown.end(),
                   [](const auto* a, const auto* b) { return a->first < b->first; });
  std::size_t nextUnknown = 0;
  auto note = notes.AllNotes().begin();
  auto highlight = notes.AllHighlights().begin();
  const auto noteEnd = notes.AllNotes().end();
  const auto highlightEnd = notes.AllHighlights().end();
  while (true) {
    // The next entry in Bible order.
    const bool haveNote = note != noteEnd;
    const bool haveHighlight = highlight != highlightEnd;
    TEntryKey key;
    if (haveNote && (!haveHighlight || !(highlight->first < note->first))) {
      key = TEntryKey{note->first, EntryKind::Note};
    } else if (haveHighlight) {
      key = TEntryKey{highlight->first, EntryKind::Highlight};
    }
    // Each unknown line once the entry it followed is written, or would
    // have been (all that are left at the end).
    while (nextUnknown < unknown.size() &&
           ((!haveNote && !haveHighlight) || unknown[nextUnknown]->first < key)) {
      text += unknown[nextUnknown]->second;
      text += '\n';
      ++nextUnknown;
    }
    if (!haveNote && !haveHighlight) break;
    if (key.Kind == EntryKind::Note) {
      text += kNoteWord;
      text += '\t';
      AppendOsisPlace(text, key.Place);
      text += '\t';
      AppendEscaped(text, note->second);
      ++note;
    } else {
      text += kHighlightWord;
      text += '\t';
      AppendOsisPlace(text, key.Place);
      text += '\t';
      text += static_cast<char>('0' + highlight->second);
      ++highlight;
    }
    text += '\n';
  }
  return text;
}

}  // namespace versana
