/*
 * Builds the searchable notes list. Each note becomes a row holding its place, its shown reference
 * and a pointer into the TStudyNotes it came from. A case-folded copy of the reference and the
 * note is kept at the same index in folded_. Filtered folds the typed text the same way and does a
 * plain substring search on those copies, so both sides must go through FoldCase.
 */
#include "notes_list.h"

#include "code_page.h"

namespace versana {
namespace {

// The small letter of a capital; `code` itself for any other.
char32_t SmallLetter(char32_t code) {
  // Each range is shifted by a fixed offset, for example 0x0410 becomes 0x0430, and 0x0401 becomes
  // 0x0451 through the 0x50 shift.
  if (code >= U'A' && code <= U'Z') return code + 0x20;
  if (code >= 0x0410 && code <= 0x042F) return code + 0x20;  // А..Я
  if (code >= 0x0400 && code <= 0x040F) return code + 0x50;  // Ѐ..Џ, Ё among them
  if (code >= 0x00C0 && code <= 0x00DE && code != 0x00D7) return code + 0x20;  // À..Þ
  if (code >= 0x0391 && code <= 0x03A9 && code != 0x03A2) return code + 0x20;  // Α..Ω
  // Greek capitals with the tonos.
  if (code == 0x0386) return 0x03AC;
  if (code >= 0x0388 && code <= 0x038A) return code + 0x25;
  if (code == 0x038C) return 0x03CC;
  if (code == 0x038E || code == 0x038F) return code + 0x3F;
  return code;
}

}  // namespace

std::string FoldCase(const std::string& utf8) {
  std::string folded;
  folded.reserve(utf8.size());
  const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t n = utf8.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned char c = s[i];
    // Lead bytes 0x80..0xDF all count as two bytes here; the check below decides whether they are
    // decoded.
    std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (c < 0x80) {
      folded += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 0x20 : c);
      ++i;
      continue;
    }
    // Only two-byte letters have capitals here; the rest is copied as it is.
    if (length != 2 || i + 1 >= n || (s[i + 1] & 0xC0) != 0x80) {
      // Clamped so that a sequence cut short at the end of the string copies only the bytes that
      // are left.
      length = std::min(length, n - i);
      folded.append(utf8, i, length);
      i += length;
      continue;
    }
    // Decodes a two-byte letter, for example D0 94 gives (0x10 << 6) | 0x14 = 0x414, which folds
    // to 0x434 and is written back as D0 B4.
    const char32_t code = static_cast<char32_t>(((c & 0x1F) << 6) | (s[i + 1] & 0x3F));
    AppendUtf8(folded, SmallLetter(code));
    i += 2;
  }
  return folded;
}

TNotesList::TNotesList(const TStudyNotes& notes,
                       const std::function<std::string(const TPlace&)>& reference) {
  rows_.reserve(notes.AllNotes().size());
  folded_.reserve(notes.AllNotes().size());
  for (const auto& [place, note] : notes.AllNotes()) {
    // Without a `reference` function the English form is shown. `&note` points into `notes`, so
    // the rows are only good while it is unchanged.
    TNotesListRow row{place, reference ? reference(place) : EnglishReference(place), &note};
    // The line break between reference and note stops a match from running across both, unless the
    // typed text itself holds one.
    folded_.push_back(FoldCase(row.Reference + "\n" + note));
    rows_.push_back(std::move(row));
  }
}

std::vector<std::size_t> TNotesList::Filtered(const std::string& typed) const {
  const std::string wanted = FoldCase(typed);
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // An empty folded search keeps every index, so the list is unfiltered.
    if (wanted.empty() || folded_[i].find(wanted) != std::string::npos) found.push_back(i);
  }
  return found;
}

}  // namespace versana
