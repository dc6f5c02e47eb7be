// Going back and forward through the places a page has shown: Alt+Left and
// Alt+Right, the mouse's back and forward buttons, two toolbar buttons.
#include <QMouseEvent>

#include "jump_recorder.h"
#include "qt1251.h"

namespace versana {
namespace {

bool SamePlace(const THistoryPlace& a, const THistoryPlace& b) {
  return a.Page.ModuleFile == b.Page.ModuleFile && a.Page.Mode == b.Page.Mode &&
         a.Page.Book == b.Page.Book && a.Page.Chapter == b.Page.Chapter &&
         a.Caption == b.Caption && a.Page.Text == b.Page.Text;
}

}  // namespace

TJumpRecorder::TJumpRecorder(TMainForm& form) : form_(form) {
  active_ = !form_.Busy && form_.JumpDepth == 0;
  ++form_.JumpDepth;
  if (!active_) return;
  page_ = form_.CurrentPage;
  left_ = form_.CurrentPlace();
}

TJumpRecorder::~TJumpRecorder() {
  --form_.JumpDepth;
  if (!active_ || form_.CurrentPage != page_) return;
  // A page never shown (the notice of a new window, a failed start) is no
  // place to come back to.
  if (left_.Page.Book < 1 && left_.Page.Mode == pmTextFile && left_.Page.Text.empty()) return;
  if (SamePlace(left_, form_.CurrentPlace())) return;
  form_.Histories[static_cast<std::size_t>(page_)].Record(std::move(left_));
  form_.UpdateHistoryCommands();
}

THistoryPlace TMainForm::CurrentPlace() {
  SaveCurrentPage();
  TBiblePage& page = Page();
  // Clicking through the results of a large search records many places
  // of it: they share one copy of its found verses instead of one each.
  std::shared_ptr<const TFoundList>& found = FoundShared[static_cast<std::size_t>(CurrentPage)];
  if (page.FoundVerses.empty() && page.ResultLines.empty()) {
    found.reset();
  } else if (found == nullptr || found->FoundVerses != page.FoundVerses ||
             found->ResultLines.size() != page.ResultLines.size()) {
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
  return place;
}

void TMainForm::ShowHistoryPlace(const THistoryPlace& place) {
  // Showing the page runs handlers that would record jumps of their own.
  ++JumpDepth;
  Page() = place.Page;
  if (place.Found != nullptr) {
    Page().FoundVerses = place.Found->FoundVerses;
    Page().ResultLines = place.Found->ResultLines;
  }
  FoundShared[static_cast<std::size_t>(CurrentPage)] = place.Found;
  if (Bible.ModuleFile != place.Page.ModuleFile) OpenModule(place.Page.ModuleFile);
  MemoPages->setTabText(CurrentPage, QString::fromStdString(place.Caption));
  AddressEdit->setText(QString::fromStdString(place.Address));
  ShowPageContent(place.Page.Mode, true);
  --JumpDepth;
}

void TMainForm::HistoryBackClick() {
  if (Busy) return;
  THistoryPlace place = CurrentPlace();
  if (Histories[static_cast<std::size_t>(CurrentPage)].Back(place)) ShowHistoryPlace(place);
  UpdateHistoryCommands();
}

void TMainForm::HistoryForwardClick() {
  if (Busy) return;
  THistoryPlace place = CurrentPlace();
  if (Histories[static_cast<std::size_t>(CurrentPage)].Forward(place)) ShowHistoryPlace(place);
  UpdateHistoryCommands();
}

void TMainForm::UpdateHistoryCommands() {
  const TPageHistory& history = Histories[static_cast<std::size_t>(CurrentPage)];
  HistoryBackMenu->setEnabled(history.CanGoBack());
  HistoryForwardMenu->setEnabled(history.CanGoForward());
  HistoryBackButton->setEnabled(history.CanGoBack());
  HistoryForwardButton->setEnabled(history.CanGoForward());
}

void TMainForm::RemovePageHistory(int index, int count) {
  for (int i = index; i + 1 < count && i + 1 < kMaxPages; ++i)
    Histories[static_cast<std::size_t>(i)] = std::move(Histories[static_cast<std::size_t>(i + 1)]);
  if (count >= 1 && count <= kMaxPages) Histories[static_cast<std::size_t>(count - 1)].Clear();
}

bool TMainForm::HistoryMouseButton(QObject* watched, const QMouseEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != this) return false;
  if (event->button() == Qt::BackButton) {
    HistoryBackClick();
    return true;
  }
  if (event->button() == Qt::ForwardButton) {
    HistoryForwardClick();
    return true;
  }
  return false;
}

}  // namespace versana
