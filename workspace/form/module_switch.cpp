// Switching the module of the current page through the module picker.
#include "Message.h"
#include "jump_recorder.h"
#include "main_form.h"
#include "message_box.h"
#include "pickbible.h"
#include "qt1251.h"
#include "shown_path.h"

namespace versana {
namespace {

// The "WrongBibleINIFile" text for `path`, with the reason when one is known.
void ReportUnreadableDescription(const std::string& path, const std::string& reason) {
  std::string text = FormatMessageOrAsIs(Message("WrongBibleINIFile"), ShownPath(path));
  if (!reason.empty()) text += ": " + reason;
  ShowMessageBox(text, BoxKind::Error);
}

// The "FileTooLarge" text for `path`.
std::string TooLargeText(const std::string& path) {
  return FormatMessageOrAsIs(Message("FileTooLarge"), ShownPath(path));
}

// Names the book and font files of `bible` that lie outside the modules'
// folder: they are never read, and the reader should know why.
void ReportFilesOutsideModules(const TBible& bible) {
  std::string files;
  for (int book : bible.BooksOutsideModules()) files += (files.empty() ? "" : ", ") + bible.PathName[book];
  if (bible.FontOutsideModules()) files += (files.empty() ? "" : ", ") + bible.DesiredFontPath;
  if (!files.empty()) ShowFormattedMessage("ModuleFilesOutside", files);
}

// Whether `book`, `chapter` is a place of the module.
bool HasPlace(const TBible& bible, int book, int chapter) {
  return book >= 1 && book <= bible.BookQty && book <= kMaxBooks && chapter >= 1 &&
         chapter <= bible.ChapterQty[book];
}

}  // namespace

void TMainForm::PickBibleButtonClick() {
  // While a search runs, the module is the search's.
  if (Busy || PickBibleForm == nullptr || PickBibleForm->exec() != QDialog::Accepted) return;
  const TJumpRecorder jump(*this);
  if (PickBibleForm->NewPageCheckBox->isChecked()) AddWindowButtonClick();

  const std::string path = PickBibleForm->ChosenModuleFile;
  {
    // Tried on a module of its own first, so a description that cannot be
    // read leaves the shared module and the page as they were.
    TBible trial;
    const ModuleTrial outcome = TryOpenModule(trial, path);
    if (!outcome.Loaded) {
      ReportUnreadableDescription(path, outcome.TooLarge ? TooLargeText(path) : outcome.Error);
      return;
    }
    ReportFilesOutsideModules(trial);
  }

  const int book = Bible.CurBook;
  const int chapter = Bible.CurChapter;
  OpenModule(path);
  if (AlwaysUseDesiredFont) {
    QFont font = MainMemo->font();
    if (!Bible.DesiredFontName.empty()) {
      font.setFamily(ToQt(Bible.DesiredFontName));
      Page().UseDesiredFont = true;
    } else {
      Page().UseDesiredFont = false;
      font.setFamily(ToQt(MemoFontName));
    }
    MainMemo->setFont(font);
    MainMemo->FontCharset = Bible.DesiredFontCharset & 0xFF;
  }
  if (HasPlace(Bible, book, chapter))
    ShowPassage(book, chapter, 1, kWholeChapter);
  else
    ShowPassage(1, 1, 1, kWholeChapter);
}

}  // namespace versana
