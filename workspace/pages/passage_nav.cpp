// Showing a place in the current page, and stepping chapter by chapter.
#include "Message.h"
#include "chapter_step.h"
#include "jump_recorder.h"
#include "main_form.h"
#include "message_box.h"
#include "passage.h"
#include "qt1251.h"
#include "shown_path.h"

namespace versana {
namespace {

bool EndsWithFailureMark(const std::string& text) {
  return text.size() >= 3 && text.find("???") == text.size() - 3;
}

std::string BookFullName(const TBible& bible, int book) {
  return (book >= 1 && book <= kMaxBooks) ? bible.FullName[book] : std::string();
}

}  // namespace

// Fetches the passage from the module. On a failure mark it reports the error and shows the
// module's Cur* place instead. The page stores the place the module reports, not the one
// requested.
void TMainForm::ShowPassage(int book, int chapter, int fromVerse, int toVerse) {
  std::string text;
  Bible.GetPassage(Bible.ShowVerseNumbers, book, chapter, fromVerse, toVerse, CurrentReference,
                   text);
  if (EndsWithFailureMark(text)) {
    // A book file refused for its size says so, not only that the request failed.
    const std::string tooLarge = Bible.BookTooLarge(book) ? Bible.BookPath(book) : std::string();
    // Captures by value, because the message runs only once the interface language is applied.
    ShowWhenLanguageApplied([text, tooLarge] {
      std::string reason;
      if (!tooLarge.empty())
        reason = "\r\n" + FormatMessageOrAsIs(Message("FileTooLarge"), ShownPath(tooLarge));
      ShowMessageBox(Message("ErrorRequest") + ": " + text + reason);
    });
    // Fetches the module's Cur* place again, so the page still gets text after a failed request.
    Bible.GetPassage(Bible.ShowVerseNumbers, Bible.CurBook, Bible.CurChapter, Bible.CurFromVerse,
                     Bible.CurToVerse, CurrentReference, text);
  }
  // With no text at all, the page and the control keep what they had.
  if (text.empty()) {
    const std::string place = BookFullName(Bible, book) + " " + std::to_string(chapter) + ":" +
                              std::to_string(fromVerse) + "-" + std::to_string(toVerse);
    ShowWhenLanguageApplied([place] { ShowFormattedMessage("PassageDoesNotExist", place); });
    return;
  }
  // The tag is 1 only when a whole chapter was asked for.
  MainMemo->Tag = toVerse == kWholeChapter ? 1 : 0;
  SetPageCaption(CurrentReference);
  TBiblePage& page = Page();
  page.Book = Bible.CurBook;
  page.Chapter = Bible.CurChapter;
  page.FromVerse = Bible.CurFromVerse;
  page.ToVerse = Bible.CurToVerse;
  // The reference in parentheses is the page's last line. PassageLinesOf takes it as the reference
  // line.
  page.Text = text + "\r\n(" + CurrentReference + ")";
  page.Address = CurrentReference;
  ShowPageContent(pmPassage, page.UseDesiredFont);
}

void TMainForm::PassageButtonClick() {
  if (Busy || PassageForm == nullptr) return;
  const TJumpRecorder jump(*this);
  // Busy stays set while the modal dialog runs its own event loop, so the handlers that check it
  // do nothing meanwhile.
  Busy = true;
  PassageForm->Book = Page().Book;
  PassageForm->Chapter = Page().Chapter;
  // An OK with no book of the module chosen hands back no book: nothing is
  // shown then.
  const bool accepted = PassageForm->exec() == QDialog::Accepted;
  if (accepted && PassageForm->Book >= 1 && PassageForm->Book <= Bible.BookQty) {
    SetHourglass(true);
    ShowPassage(PassageForm->Book, PassageForm->Chapter, PassageForm->StartVerse,
                PassageForm->FinishVerse);
    SetHourglass(false);
    MainMemo->setFocus();
    // Shows the page again in its own mode without touching the font. After a failed ShowPassage,
    // this redraws the page as it was.
    ShowPageContent(Page().Mode, false);
  }
  Busy = false;
}

namespace {

enum class StepDirection { Back, Forward };

// Moves a passage or cross-reference page one chapter and always fetches the whole chapter from
// verse 1.
void StepChapterInPage(TMainForm& form, StepDirection direction) {
  if (form.Busy) return;
  TBiblePage& page = form.Page();
  if (page.Mode != pmPassage && page.Mode != pmCrossRefs) return;
  if (page.Book < 1) return;
  const bool forward = direction == StepDirection::Forward;
  int book = page.Book;
  int chapter = page.Chapter;
  // StepChapter leaves book and chapter unchanged when it fails, so the page is not touched.
  if (!StepChapter(form.Bible, forward, book, chapter)) {
    ShowMessageKey(forward ? "ReachedEndOfModule" : "ReachedStartOfModule");
    return;
  }
  page.Book = book;
  page.Chapter = chapter;
  page.FromVerse = 1;
  page.ToVerse = kWholeChapter;
  std::string reference;
  std::string text;
  form.Bible.GetPassage(form.Bible.ShowVerseNumbers, book, chapter, 1, kWholeChapter, reference,
                        text);
  page.Text = text;
  form.SetPageCaption(reference);
  page.Address = reference;
  form.AddressEdit->setText(ToQt(reference, form.ModuleTextPage()));
  // A passage page gets its reference line and a full redraw. A cross-reference page only gets new
  // control text, headed by the book's name and chapter, while its tree stays as built.
  if (page.Mode == pmPassage) {
    page.Text += "\r\n(" + reference + ")";
    form.ShowPageContent(pmPassage, false);
  } else {
    // The heading goes only to the control: page.Text keeps the chapter without it.
    form.MainMemo->SetText(BookFullName(form.Bible, book) + ", " + std::to_string(chapter) + "\r\n" + page.Text);
    form.MainMemo->SetCaretLine(0);
    form.MainMemo->SetCaretColumn(0);
    form.MainMemo->setFocus();
  }
}

}  // namespace

void TMainForm::ChapterBackButtonClick() {
  const TJumpRecorder jump(*this);
  StepChapterInPage(*this, StepDirection::Back);
}

void TMainForm::ChapterForwardButtonClick() {
  const TJumpRecorder jump(*this);
  StepChapterInPage(*this, StepDirection::Forward);
}

}  // namespace versana
