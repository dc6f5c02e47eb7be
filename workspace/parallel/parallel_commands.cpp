// The window's commands of parallel reading: which module is beside a page
// is the page's, so picking or leaving is a jump of that page.
#include "jump_recorder.h"
#include "main_form.h"
#include "parallel_view.h"

namespace versana {

void TMainForm::BuildParallelView() {
  TParallelViewPlaces places;
  places.MainMemo = MainMemo;
  places.Menu = ActionMenu;
  places.MenuBefore = ConfigMenu;
  places.Toolbar = Toolbar;
  places.ButtonAfter = CrossRefButton;
  TParallelViewHost& host = *this;  // a private base: named here, where it is reachable
  parallel_ = std::make_unique<TParallelView>(host, places, this);
  connect(parallel_.get(), &TParallelView::PickAsked, this, &TMainForm::PickParallelModule);
  connect(parallel_.get(), &TParallelView::LeaveAsked, this, &TMainForm::LeaveParallelView);
}

void TMainForm::PickParallelModule(const std::string& file) {
  if (Busy || Page().Mode != pmPassage || Page().Book < 1) return;
  const TJumpRecorder jump(*this);
  SaveCurrentPage();
  Page().ParallelModuleFile = file;
  ShowPageContent(pmPassage, false);
}

void TMainForm::LeaveParallelView() {
  if (Busy || Page().ParallelModuleFile.empty()) return;
  const TJumpRecorder jump(*this);
  TBiblePage& page = Page();
  page.ParallelModuleFile.clear();
  parallel_->Hide();
  if (page.Mode == pmPassage && page.Book >= 1)
    ShowPassage(page.Book, page.Chapter, page.FromVerse, page.ToVerse);
}

}  // namespace versana
