// The main window's side of searching: running a search over the chosen
// books, the results list and the colour rule of the found words.
#include <algorithm>

#include "Message.h"
#include "main_form.h"
#include "string_procs.h"
#include "text1251.h"

namespace versana {

void TMainForm::SearchButtonClick() {}

void TMainForm::RunSearch() {}

void TMainForm::SearchInBook(int /*book*/) {}

void TMainForm::QuickSearch(const std::string& /*text*/) {}

void TMainForm::ApplyHighlightRules() {
  TDrawRules& rules = MainMemo->ColorRules();
  rules.Clear();
  rules.BeginUpdate();
  TColorRule& rule = rules.Add();
  rule.KeyDrawingType = dtKeyShow;
  rule.DefKeyColor = TextSelColor;
  rule.ZOrder = 1;
  rule.PartWord = !Page().WholeWords;
  if (Page().Mode == pmSearchResults) {
    const TBiblePage& page = Page();
    const int count = std::min<int>(page.SearchWordCount, static_cast<int>(page.SearchWords.size()));
    for (int i = 0; i < count; ++i) {
      if (!page.SearchWords[i].Wanted) continue;
      const std::string word = Lower1251(page.SearchWords[i].Word);
      rule.Keywords.push_back(CapitalizeFirst(word));
      rule.Keywords.push_back(word);
    }
  } else if (Page().Mode == pmCrossRefs) {
    rule.Keywords.push_back(Message("CrossReferences") + ":");
  }
  rules.EndUpdate();
  MainMemo->ClickAtOrigin();
}

void TMainForm::ShowAllSearchResultsMenuClick() {}

void TMainForm::ShowAllResults() {}

void TMainForm::ResultsListBoxClick() {}

void TMainForm::ResultsListBoxDblClick() {}

bool TMainForm::ResultsListBoxKeyPress(char32_t /*character*/) { return false; }

void TMainForm::ScrollToVerse(int /*verse*/) {}

}  // namespace versana
