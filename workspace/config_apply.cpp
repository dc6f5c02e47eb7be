// The settings dialog's choices applied to the main window.
#include "main_form.h"

namespace versana {

void TMainForm::ConfigButtonClick() {}

}  // namespace versana
