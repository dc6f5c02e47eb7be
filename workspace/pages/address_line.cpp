// The address line: a typed reference opens its passage, a text beginning
// with "?" searches, one with "#" opens a topic.
#include "jump_recorder.h"
#include "main_form.h"
#include "message_box.h"
#include "qt1251.h"
#include "string_procs.h"
#include "text1251.h"

namespace versana {

void TMainForm::AddressEditDblClick() {
  // While a search lets events run, a passage shown here would take the
  // page from under the search.
  if (Busy) return;
  const TJumpRecorder jump(*this);
  const std::string typed = Trim(FromQt(AddressEdit->text(), ModuleTextPage()));
  if (!typed.empty() && typed[0] == '?') {
    QuickSearch(typed.substr(1));
    return;
  }
  if (!typed.empty() && typed[0] == '#') {
    AddressTopic(FromQt(ToQt(typed.substr(1), ModuleTextPage())));
    return;
  }
  ParsedReference reference;
  const int book = FindReference(Bible, typed, reference);
  if (book > 0)
    ShowPassage(book, reference.Chapter, reference.FromVerse, reference.ToVerse);
  else
    ShowMessageKey("WrongAddressLine");
}

bool TMainForm::AddressEditKeyPress(char32_t character) {
  if (character == U'\r' || character == U'\n') {
    AddressEditDblClick();
    return true;
  }
  if (character == 27) {
    AddressEdit->clear();
    return true;
  }
  return false;
}

}  // namespace versana
