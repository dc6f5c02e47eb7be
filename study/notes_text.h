// The notes file's text: UTF-8, one entry a line, readable and editable in
// any text editor.
//
//   # Versana notes 1
//   note<TAB>John.3.16<TAB>For God so loved\nthe world
//   note<TAB>Gen.1.1-Gen.1.3<TAB>...
//   highlight<TAB>John.3.17<TAB>2
//
// The first line names the format and its version. Places are OSIS
// references (place.h), colours 1..5. In a note's text a backslash, a line
// break, a carriage return and a tab are written \\ \n \r \t, and every
// other control character \xHH. Any line not read as an entry (a comment,
// a misspelt place, an empty note, ...) is kept as it is, a CR at its end
// too, and written back after the entry it followed; a second entry for
// one place is kept so right after the first, so it stays the second. Lines
// end in LF; CRLF and a leading byte order mark are read as well.
#pragma once

#include <cstddef>
#include <string>

#include "study_notes.h"

namespace versana {

// The first line of every notes file this version writes.
extern const char kNotesHeader[];

enum class NotesTextStatus {
  Read,
  InvalidUtf8,    // a byte sequence that is no UTF-8: the file is someone else's
  NewerVersion,   // the header names a later version of the format
};

struct TNotesTextResult {
  NotesTextStatus Status = NotesTextStatus::Read;
  int Line = 0;              // where the fault is (from 1), for the two faults
  int UnknownLines = 0;      // lines kept as they are, when read
};

// Reads the file's bytes into `notes` (which must be empty). On a fault
// `notes` is left empty and the caller must not write the file.
TNotesTextResult ParseNotesText(const std::string& bytes, TStudyNotes& notes);

// The whole file for `notes`: the header, then the entries in Bible order
// with the unknown lines after the entries they followed.
std::string FormatNotesText(const TStudyNotes& notes);

// A note's text as written in the file, and back; UnescapeNoteText is false
// for an unknown escape, a \xHH of no control character, or a lone
// backslash at the end.
std::string EscapeNoteText(const std::string& text);
bool UnescapeNoteText(const std::string& escaped, std::string& text);

// Whether `bytes` is well-formed UTF-8 (no overlong forms, surrogates or
// code points past U+10FFFF); `badOffset` gets the first bad byte's offset.
bool IsValidUtf8(const std::string& bytes, std::size_t& badOffset);

}  // namespace versana
