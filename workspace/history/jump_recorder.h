// Put at the start of a command that can move the current page elsewhere:
// when the command has changed the page (module, mode, text or caption),
// the place it left goes into that page's history. Nested commands and
// commands refused while the window is busy record nothing.
#pragma once

#include "main_form.h"
#include "page_history.h"

namespace versana {

class TJumpRecorder {
 public:
  explicit TJumpRecorder(TMainForm& form);
  ~TJumpRecorder();
  TJumpRecorder(const TJumpRecorder&) = delete;
  TJumpRecorder& operator=(const TJumpRecorder&) = delete;

 private:
  TMainForm& form_;
  bool active_ = false;
  int page_ = 0;
  THistoryPlace left_;
};

}  // namespace versana
