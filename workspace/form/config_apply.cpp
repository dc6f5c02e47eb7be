// The settings dialog's choices applied to the main window.
#include "config.h"
#include "main_form.h"
#include "parallel_view.h"

namespace versana {

void TMainForm::ConfigButtonClick() {
  if (ConfigForm == nullptr) return;
  TConfigValues& values = ConfigForm->Values;
  values.TextColor = TextColor;
  values.TextBGColor = TextBGColor;
  values.TextSelColor = TextSelColor;
  values.VerseNumberColor = PageLook.VerseNumberColor;
  values.ColumnChars = PageLook.ColumnChars;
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
  AlwaysUseDesiredFont = values.AlwaysUseDesiredFont;
  RememberLastPlace = values.RememberLastPlace;
  SearchEndBox = values.SearchEndBox;
  MainMemo->SetTextColor(TextColor);
  MainMemo->SetBackgroundColor(TextBGColor);
  ApplyPageLook();
  ApplyHighlightRules();
}

void TMainForm::ApplyPageLook() {
  MainMemo->SetLook(PageLook);
  if (parallel_ != nullptr) parallel_->SetLook(PageLook);
}

}  // namespace versana
