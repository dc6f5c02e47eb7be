// Text pages (help, list of changes), the text viewer, the clipboard and
// the font size of the main text.
#include <QFileInfo>

#include "Message.h"
#include "font_size.h"
#include "main_form.h"
#include "message_box.h"
#include "qt1251.h"
#include "text_file.h"

namespace versana {

// Reuses the first page already in text-file mode, or adds a new page. Either way the current page
// then gets the default caption and the file's text. A missing file only shows a message and
// changes no page.
void TMainForm::OpenTextPage(const std::string& path) {
  if (!QFileInfo(ToQt(path)).isFile()) {
    ShowMessageBox(Message("CannotFindFile") + " " + path);
    return;
  }
  int textPage = -1;
  for (int i = 0; i < MemoPages->count(); ++i) {
    if (Pages[i]->Mode == pmTextFile) {
      textPage = i;
      break;
    }
  }
  if (textPage >= 0)
    SwitchToPage(textPage);
  else
    AddWindowButtonClick();
  MemoPages->setTabText(CurrentPage, ToQt(Message("DefaultTabPageCaption")));
  ShowPageContent(pmTextFile, false);
  std::vector<std::string> lines;
  ReadLines(DefaultFileSystem(), path, lines);
  // The lines are joined again with CR LF, with no break after the last one.
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  MainMemo->SetText(text);
}

void TMainForm::HelpButtonClick() { OpenTextPage(ProgramFolder + Message("readme.txt")); }

void TMainForm::WhatsNewMenuClick() { OpenTextPage(ProgramFolder + Message("whatsnew.txt")); }

void TMainForm::HotKeysMenuClick() {}

void TMainForm::ShortNamesMenuClick() {}

void TMainForm::ShowTextDialog(const std::string& /*text*/) {}

void TMainForm::CopyButtonClick() {}

void TMainForm::IncreaseFontClick() {
  QFont font = MainMemo->font();
  // The size is read with the memo's logical vertical DPI, so each click raises it by one point as
  // FontPointSize counts it.
  SetFontPointSize(font, FontPointSize(font, MainMemo->logicalDpiY()) + 1);
  MainMemo->setFont(font);
}

void TMainForm::DecreaseFontClick() {
  QFont font = MainMemo->font();
  const int size = FontPointSize(font, MainMemo->logicalDpiY());
  // One point is the smallest size; a further decrease does nothing.
  if (size <= 1) return;
  SetFontPointSize(font, size - 1);
  MainMemo->setFont(font);
}

}  // namespace versana
