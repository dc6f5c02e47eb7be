/*
 * Turns an export choice into the exported document and its file name. The choice's book becomes a
 * place scope (0: every note) whose notes ExportNotes writes, and the format decides the
 * extension.
 */
#include "notes_export_choice.h"

#include "bible_books.h"

namespace versana {
namespace {

const char* Extension(ExportFormat format) {
  return format == ExportFormat::Markdown ? ".md" : ".txt";
}

}  // namespace

std::string NotesExportDocument(const TStudyNotes& notes, const TNotesExportChoice& choice,
                                const TExportSource& source) {
  TPlaceScope scope;
  scope.Book = choice.Book;
  return ExportNotes(NotesInScope(notes, scope), choice.Format, source);
}

std::string SuggestedExportName(const TNotesExportChoice& choice) {
  std::string name = "notes";
  const std::string book = OsisBookId(choice.Book);
  if (!book.empty()) name += "-" + book;
  return name + Extension(choice.Format);
}

std::string WithExportExtension(const std::string& path, ExportFormat format) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  // "a/b.md" has an extension; "a/.md" and "a.b/c" do not, so these get one added.
  const bool hasExtension =
      dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  return hasExtension || path.empty() ? path : path + Extension(format);
}

}  // namespace versana
