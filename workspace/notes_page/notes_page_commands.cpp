// The window's side of the notes page: opening it in the current tab as a
// jump like any other, laying it where the main text is while its tab shows
// it, and opening the passage of a listed note.
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>

#include "Message.h"
#include "jump_recorder.h"
#include "main_form.h"
#include "message_box.h"
#include "module_places.h"
#include "notes_layer.h"
#include "notes_page.h"
#include "notes_page_rows.h"
#include "qt1251.h"
#include "shown_path.h"
#include "text1251.h"

namespace versana {
namespace {

// What holds the main text in its panel: the parallel view's splitter, or
// the text itself.
QWidget* MainTextHolder(TColorMemo* memo, QWidget* panel) {
  QWidget* holder = memo;
  while (holder->parentWidget() != nullptr && holder->parentWidget() != panel)
    holder = holder->parentWidget();
  return holder;
}

}  // namespace

void TMainForm::BuildNotesPage() {
  TNotesPageHost& host = *this;  // a private base: named here, where it is reachable
  notesPage_ = new TNotesPage(this, MainPanel, host);
  auto* row = static_cast<QHBoxLayout*>(MainPanel->layout());
  row->insertWidget(row->indexOf(MainTextHolder(MainMemo, MainPanel)) + 1, notesPage_->View(), 1);
  // With the tab commands: the page is a kind of tab.
  const QList<QAction*> pageItems = PageMenu->actions();
  const qsizetype after = pageItems.indexOf(PrevPageMenu);
  PageMenu->insertAction(after >= 0 && after + 1 < pageItems.size() ? pageItems[after + 1] : nullptr,
                         notesPage_->OpenPageAction());
  FileMenu->insertAction(ExitMenu, notesPage_->ExportAction());
  FileMenu->insertSeparator(ExitMenu);
  connect(notesPage_, &TNotesPage::OpenPageRequested, this, &TMainForm::OpenNotesPage);
  connect(notesPage_, &TNotesPage::OpenRequested, this, &TMainForm::OpenNotePlace);
}

const TStudyNotes& TMainForm::StudyNotes() const { return notes_->Notes(); }

void TMainForm::OpenNotesPage() {
  if (Busy) return;
  const TJumpRecorder jump(*this);
  SaveCurrentPage();
  TBiblePage& page = Page();
  page.Text.clear();
  page.Address.clear();
  MemoPages->setTabText(CurrentPage, ToQt(Message("NotesPageCaption")));
  ShowPageContent(pmNotes, false);
}

void TMainForm::ShowNotesPage(bool shown) {
  QWidget* text = MainTextHolder(MainMemo, MainPanel);
  if (!shown) {
    notesPage_->Hide();
    text->show();
    return;
  }
  text->hide();
  const TBiblePage& page = Page();
  notesPage_->Show(page.NotesFilter, page.NotesKinds < kNotesShownChoices
                                         ? static_cast<NotesShown>(page.NotesKinds)
                                         : NotesShown::Both);
}

void TMainForm::KeepNotesPageFilter() {
  TBiblePage& page = Page();
  if (page.Mode != pmNotes) return;
  page.NotesFilter = notesPage_->Filter();
  page.NotesKinds = static_cast<std::uint8_t>(notesPage_->ShownKinds());
}

void TMainForm::OpenNotePlace(const TPlace& place) {
  if (Busy) return;
  const int book = ModuleBook(Bible, place.Book);
  // The place's chapter is looked for first: a module without it leaves the
  // page as it is and says so.
  TModulePlaceTexts texts(Bible);
  std::string firstVerse;
  if (book == 0 || (!texts.Verses(TPlace::Verse(place.Book, place.Chapter, 1), firstVerse) &&
                    firstVerse.empty())) {
    std::string reference;
    if (!Utf8ToCp1251(EnglishReference(place), reference)) reference = FormatOsisPlace(place);
    ShowFormattedMessage("NotePlaceMissing", reference);
    return;
  }
  const TJumpRecorder jump(*this);
  SetHourglass(true);
  ShowPassage(book, place.Chapter, 1, kWholeChapter);
  SetHourglass(false);
  if (Page().Mode != pmPassage) return;
  ScrollToVerse(place.FromVerse);
  MainMemo->setFocus();
}

void TMainForm::ApplyNotesPageLanguage(const std::string& oldCaption) {
  notesPage_->ApplyTexts();
  const QString caption = ToQt(Message("NotesPageCaption"));
  for (int i = 0; i < MemoPages->count() && i < kMaxPages; ++i) {
    if (Pages[i] != nullptr && Pages[i]->Mode == pmNotes &&
        MemoPages->tabText(i) == ToQt(oldCaption))
      MemoPages->setTabText(i, caption);
  }
}

}  // namespace versana
