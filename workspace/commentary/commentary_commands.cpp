// The window's side of the commentary pane: where it sits, the verse it
// follows, and the commands it asks for.
#include <QTextBlock>

#include "commentary_pane.h"
#include "commentary_text.h"
#include "jump_recorder.h"
#include "main_form.h"
#include "parallel_view.h"
#include "passage_lines.h"
#include "qt1251.h"
#include "strip_note.h"

namespace versana {

void TMainForm::BuildCommentaryPane() {
  TCommentaryPanePlaces places;
  // Beside the text and the parallel view's second text alike: the
  // splitter that holds both when the view has put one around the text.
  QWidget* holder = MainMemo->parentWidget();
  places.Text = holder != nullptr && holder != MainPanel ? holder : MainMemo;
  places.MainMemo = MainMemo;
  places.Menu = ActionMenu;
  places.MenuBefore = ConfigMenu;
  places.Toolbar = Toolbar;
  auto* parallelButton = Toolbar->findChild<QToolButton*>("ParallelButton");
  places.ButtonAfter = parallelButton != nullptr ? parallelButton : CrossRefButton;
  TCommentaryHost& host = *this;  // a private base: named here, where it is reachable
  commentary_ = new TCommentaryPane(host, places, this);
  connect(commentary_, &TCommentaryPane::ToggleAsked, this, &TMainForm::CommentaryMenuClick);
  connect(commentary_, &TCommentaryPane::ReferenceAsked, this, &TMainForm::OpenCommentReference);
  connect(commentary_, &TCommentaryPane::Changed, this, &TMainForm::KeepSoon);
}

void TMainForm::CommentaryMenuClick() {
  if (Busy) return;
  commentary_->Toggle();
  KeepSoon();
}

void TMainForm::OpenCommentReference(int book, int chapter, int fromVerse, int toVerse) {
  if (Busy) return;
  const TJumpRecorder jump(*this);
  SaveCurrentPage();
  ShowPassage(book, chapter, fromVerse, toVerse);
}

void TMainForm::CommentaryNote(const std::string& text) {
  ShowStripNote(MessagePanel, ToQt(text), SearchEndStripMs);
}

bool TMainForm::CaretVerse(int& book, int& chapter, int& verse) {
  const TBiblePage& page = Page();
  if (page.Mode != pmPassage || page.Book < 1 || !Bible.IsLoaded) return false;
  // A passage ends with its reference line in brackets; a new page's
  // notice is no passage.
  const QTextDocument* document = MainMemo->document();
  QTextBlock last = document->lastBlock();
  while (last.isValid() && last.text().trimmed().isEmpty()) last = last.previous();
  if (!last.isValid() || !last.text().startsWith('(') || !last.text().endsWith(')'))
    return false;
  book = page.Book;
  chapter = page.Chapter;
  if (parallel_->Shown()) {
    // The rows of the first text are its verses, from the first shown.
    int row = 0;
    int column = 0;
    parallel_->Caret(row, column);
    verse = page.FromVerse + row;
  } else {
    const TPassageLines lines = PassageLinesOf(page.Text, page.FromVerse, Bible.ParagraphSkips);
    verse = std::max(VerseOfLine(lines, MainMemo->textCursor().blockNumber()), page.FromVerse);
  }
  return true;
}

}  // namespace versana
