// The cross-reference view: the parallel places of the chapter shown, in a
// tree beside the text.
#include "main_form.h"

namespace versana {

void TMainForm::CrossRefButtonClick() {}

bool TMainForm::BuildCrossRefTree() { return false; }

void TMainForm::VersesTreeViewClick() {}

bool TMainForm::VersesTreeViewKeyPress(char32_t /*character*/) { return false; }

}  // namespace versana
