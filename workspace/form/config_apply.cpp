// The settings dialog's choices applied to the main window.
#include "config.h"
#include "main_form.h"
#include "parallel_view.h"

namespace versana {
namespace {

// The program's own text pages (help, what's new) hold no verses: a line
// starting with a number is no verse, and there is no verse being read.
TPageLook LookOfMode(TPageLook look, std::uint8_t mode) {
  if (mode == pmTextFile) {
    look.VerseNumbersApart = false;
    look.MarkCurrentVerse = false;
  }
  return look;
}

}  // namespace

void TMainForm::ConfigButtonClick() {
  if (ConfigForm == nullptr) return;
  TConfigValues& values = ConfigForm->Values;
  values.TextColor = TextColor;
  values.TextBGColor = TextBGColor;
  values.TextSelColor = TextSelColor;
  values.VerseNumberColor = PageLook.VerseNumberColor;
  values.ColumnChars = PageLook.ColumnChars;
  values.LineSpacing = PageLook.LineSpacing;
  values.MemoFont = MainMemo->font();
  values.MemoFontName = MemoFontName;
  values.AlwaysUseDesiredFont = AlwaysUseDesiredFont;
  values.RememberLastPlace = RememberLastPlace;
  values.SearchEndBox = SearchEndBox;
  values.PageUsesDesiredFont = Page().UseDesiredFont;
  if (ConfigForm->exec() != QDialog::Accepted) return;

  // The character set stays as read at start-up; only the name follows.
  MainMemo->setFont(values.MemoFont);
  MemoFontName = values.MemoFontName;
  TextBGColor = values.TextBGColor;
  TextColor = values.TextColor;
  TextSelColor = values.TextSelColor;
  PageLook.VerseNumberColor = values.VerseNumberColor;
  PageLook.ColumnChars = values.ColumnChars;
  PageLook.LineSpacing = values.LineSpacing;
  AlwaysUseDesiredFont = values.AlwaysUseDesiredFont;
  RememberLastPlace = values.RememberLastPlace;
  SearchEndBox = values.SearchEndBox;
  MainMemo->SetTextColor(TextColor);
  MainMemo->SetBackgroundColor(TextBGColor);
  ApplyPageLook();
  ApplyHighlightRules();
}

void TMainForm::ApplyPageLook() {
  PageLook.FoundFollowsPage = FollowsDesktop(ColorChoice());
  const std::size_t page = static_cast<std::size_t>(CurrentPage);
  const std::uint8_t mode = page < Pages.size() && Pages[page] ? Pages[page]->Mode : std::uint8_t{pmPassage};
  MainMemo->SetLook(LookOfMode(PageLook, mode));
  if (parallel_ != nullptr) parallel_->SetLook(PageLook);
}

}  // namespace versana
