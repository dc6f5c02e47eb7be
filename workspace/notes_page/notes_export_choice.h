// What the export of notes writes, decided without a window: which notes
// (all, or those of one book), in which form, under which file name.
#pragma once

#include <string>

#include "notes_export.h"
#include "study_notes.h"

namespace versana {

struct TNotesExportChoice {
  int Book = 0;  // a standard book; 0: every note
  ExportFormat Format = ExportFormat::Markdown;
};

// The document of the notes `choice` names, UTF-8 (see ExportNotes).
std::string NotesExportDocument(const TStudyNotes& notes, const TNotesExportChoice& choice,
                                const TExportSource& source);

// The file name offered in the save dialog: "notes.md" or "notes.txt", with
// the book's OSIS identifier for one book ("notes-John.md").
std::string SuggestedExportName(const TNotesExportChoice& choice);

// `path` with the extension of `format` added when it has none, as a save
// dialog left to the reader may hand it back.
std::string WithExportExtension(const std::string& path, ExportFormat format);

}  // namespace versana
