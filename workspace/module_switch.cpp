// Switching the module of the current page through the module picker.
#include "main_form.h"

namespace versana {

void TMainForm::PickBibleButtonClick() {}

}  // namespace versana
