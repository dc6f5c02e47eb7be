// A command that must not be interrupted by another: the window is Busy
// (every other command is refused) for the scope's life, and the hourglass
// is off and Busy clear again however the scope is left.
#pragma once

#include "main_form.h"

namespace versana {

class TBusyScope {
 public:
  // Some commands show the hourglass only once they know there is work that
  // takes time (ShowHourglass::Later); the hourglass still goes at the end.
  enum class ShowHourglass { Now, Later };

  explicit TBusyScope(TMainForm& form, ShowHourglass hourglass = ShowHourglass::Now)
      : form_(form) {
    form_.Busy = true;
    if (hourglass == ShowHourglass::Now) form_.SetHourglass(true);
  }
  ~TBusyScope() {
    form_.SetHourglass(false);
    form_.Busy = false;
  }
  TBusyScope(const TBusyScope&) = delete;
  TBusyScope& operator=(const TBusyScope&) = delete;

 private:
  TMainForm& form_;
};

}  // namespace versana
