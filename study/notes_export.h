// Notes as a document of their own: all of them, or those of a book,
// chapter or verses, in Bible order with their references and the verses'
// texts, in Markdown or plain text. Used by versana-cli and the reader's
// File menu alike.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "place.h"
#include "study_notes.h"

namespace versana {

// The notes with any verse in `scope`, in Bible order; all of them for a
// scope of Book 0.
std::vector<std::pair<TPlace, const std::string*>> NotesInScope(const TStudyNotes& notes,
                                                                const TPlaceScope& scope);

enum class ExportFormat { Markdown, PlainText };

struct TExportSource {
  // The title line of the document.
  std::string Title = "Notes";
  // A place's reference as the document shows it; EnglishReference when
  // unset.
  std::function<std::string(const TPlace&)> Reference;
  // The place's verses as UTF-8 text; empty (left out) when unset or when
  // the text is not to be had.
  std::function<std::string(const TPlace&)> VerseText;
};

// The document, UTF-8 with LF line ends.
std::string ExportNotes(const std::vector<std::pair<TPlace, const std::string*>>& notes,
                        ExportFormat format, const TExportSource& source);

}  // namespace versana
