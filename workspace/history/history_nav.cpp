// The window's side of the places read: what the current page is as a
// place, showing a place again, and the back and forward commands the
// histories ask for.
#include <QTreeWidgetItemIterator>
#include <algorithm>

#include "jump_recorder.h"
#include "page_histories.h"
#include "qt1251.h"

namespace versana {
namespace {

bool SamePlace(const THistoryPlace& a, const THistoryPlace& b) {
  return a.Page.ModuleFile == b.Page.ModuleFile && a.Page.Mode == b.Page.Mode &&
         a.Page.Book == b.Page.Book && a.Page.Chapter == b.Page.Chapter &&
         a.Caption == b.Caption && a.Page.Text == b.Page.Text;
}

// The same verses found in another module read otherwise: the lines count.
bool SameLines(const std::vector<ResultLine>& a, const std::vector<ResultLine>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const ResultLine& x, const ResultLine& y) {
                      return x.Code == y.Code && x.Text == y.Text;
                    });
}

}  // namespace

TJumpRecorder::TJumpRecorder(TMainForm& form) : form_(form) {
  active_ = form_.histories_->EnterJump() && !form_.Busy;
  if (!active_) return;
  page_ = form_.CurrentPage;
  left_ = form_.CurrentPlace();
}

TJumpRecorder::~TJumpRecorder() {
  form_.histories_->LeaveJump();
  if (!active_) return;
  form_.KeepSoon();
  if (form_.CurrentPage != page_) return;
  // A page never shown (the notice of a new window, a failed start) is no
  // place to come back to.
  if (left_.Page.Book < 1 && left_.Page.Mode == pmTextFile && left_.Page.Text.empty()) return;
  if (left_.Page.Text == NewPageNotice()) return;
  if (SamePlace(left_, form_.CurrentPlace())) return;
  form_.histories_->Of(page_).Record(std::move(left_));
  form_.histories_->ShowCommandsOf(page_);
}

THistoryPlace TMainForm::CurrentPlace() {
  SaveCurrentPage();
  TBiblePage& page = Page();
  // Clicking through the results of a large search records many places
  // of it: they share one copy of its found verses instead of one each.
  std::shared_ptr<const TFoundList>& found = histories_->Of(CurrentPage).SharedFound();
  if (page.FoundVerses.empty() && page.ResultLines.empty()) {
    found.reset();
  } else if (found == nullptr || found->FoundVerses != page.FoundVerses ||
             !SameLines(found->ResultLines, page.ResultLines)) {
    found = std::make_shared<const TFoundList>(TFoundList{page.FoundVerses, page.ResultLines});
  }
  THistoryPlace place;
  std::vector<VerseCode> foundVerses = std::move(page.FoundVerses);
  std::vector<ResultLine> resultLines = std::move(page.ResultLines);
  place.Page = page;
  page.FoundVerses = std::move(foundVerses);
  page.ResultLines = std::move(resultLines);
  place.Found = found;
  place.Caption = MemoPages->tabText(CurrentPage).toStdString();
  place.Address = AddressEdit->text().toStdString();
  place.CurBook = Bible.CurBook;
  place.CurChapter = Bible.CurChapter;
  place.CurFromVerse = Bible.CurFromVerse;
  place.CurToVerse = Bible.CurToVerse;
  if (place.Page.Mode == pmCrossRefs && VersesTreeView->topLevelItemCount() > 0) {
    int verse = 0;
    SplitVerseCode(VersesTreeView->topLevelItem(0)->data(0, Qt::UserRole).toLongLong(),
                   place.TreeBook, place.TreeChapter, verse);
    // The node whose text is shown: a click has made the node clicked
    // current before its command runs.
    place.TreeNode = lastXRefIndex_;
    place.MemoTag = MainMemo->Tag;
    place.FirstVisibleLine = MainMemo->GetFirstVisibleLine();
  }
  return place;
}

void TMainForm::ShowCrossRefPlace(const THistoryPlace& place) {
  // The tree is built for the chapter it listed, then the node, the text
  // and the place are put back as they were, not opened afresh.
  Page().Book = place.TreeBook;
  Page().Chapter = place.TreeChapter;
  ShowPageContent(pmCrossRefs, true);
  Page().Book = place.Page.Book;
  Page().Chapter = place.Page.Chapter;
  if (Page().Mode != pmCrossRefs) return;  // the chapter has lost its records
  QTreeWidgetItemIterator it(VersesTreeView);
  for (int i = 0; i < place.TreeNode && *it != nullptr; ++i) ++it;
  VersesTreeView->setCurrentItem(place.TreeNode >= 0 ? *it : nullptr);
  MainMemo->SetText(place.Page.Text);
  MainMemo->Tag = place.MemoTag;
  lastXRefIndex_ = place.TreeNode;
  MainMemo->SetCaretLine(place.Page.CaretLine);
  MainMemo->SetCaretColumn(place.Page.CaretColumn);
  MainMemo->ScrollBy(0, place.FirstVisibleLine - MainMemo->GetFirstVisibleLine());
}

void TMainForm::ShowHistoryPlace(const THistoryPlace& place) {
  // Showing the page runs handlers that would record jumps of their own.
  histories_->EnterJump();
  Page() = place.Page;
  if (place.Found != nullptr) {
    Page().FoundVerses = place.Found->FoundVerses;
    Page().ResultLines = place.Found->ResultLines;
  }
  histories_->Of(CurrentPage).SharedFound() = place.Found;
  if (Bible.ModuleFile != place.Page.ModuleFile) OpenModule(place.Page.ModuleFile);
  AddressEdit->setText(QString::fromStdString(place.Address));
  if (place.Page.Mode == pmCrossRefs && place.TreeBook > 0)
    ShowCrossRefPlace(place);
  else
    ShowPageContent(place.Page.Mode, true);
  // Showing a cross-reference page puts the caption of its tree; the
  // place's is the one that was seen.
  MemoPages->setTabText(CurrentPage, QString::fromStdString(place.Caption));
  if (place.CurBook > 0) {
    Bible.CurBook = place.CurBook;
    Bible.CurChapter = place.CurChapter;
    Bible.CurFromVerse = place.CurFromVerse;
    Bible.CurToVerse = place.CurToVerse;
  }
  histories_->LeaveJump();
}

void TMainForm::HistoryBackClick() {
  if (Busy) return;
  THistoryPlace place = CurrentPlace();
  if (histories_->Of(CurrentPage).Back(place)) ShowHistoryPlace(place);
  histories_->ShowCommandsOf(CurrentPage);
}

void TMainForm::HistoryForwardClick() {
  if (Busy) return;
  THistoryPlace place = CurrentPlace();
  if (histories_->Of(CurrentPage).Forward(place)) ShowHistoryPlace(place);
  histories_->ShowCommandsOf(CurrentPage);
}

}  // namespace versana
