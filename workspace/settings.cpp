// Settings persistence: filled in once the settings store is in place.
#include "main_form.h"

namespace versana {

void TMainForm::LoadSettings() {}

void TMainForm::SaveSettings() {}

}  // namespace versana
