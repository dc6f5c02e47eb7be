// Text pages (help, list of changes), the text viewer, the clipboard and
// the font size of the main text.
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>

#include "Message.h"
#include "busy_scope.h"
#include "copy_text.h"
#include "font_size.h"
#include "main_form.h"
#include "message_box.h"
#include "qt1251.h"
#include "quickhelp.h"
#include "short_names.h"
#include "shown_path.h"
#include "text_file.h"

namespace versana {

// Reuses the first tab already in text mode, or else opens a new tab. It then sets the mode and
// 1251 code page before loading the file's lines.
void TMainForm::OpenTextPage(const std::string& path) {
  // While a search runs, the page belongs to it.
  if (Busy) return;
  if (!QFileInfo(PathToQt(path)).isFile()) {
    ShowMessageBox(Message("CannotFindFile") + " " + ShownPath(path));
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
  // A text page carries the default caption and leaves the address line empty.
  MemoPages->setTabText(CurrentPage, ToQt(Message("DefaultTabPageCaption")));
  Page().Address.clear();
  Page().TextFile = path;
  ShowPageContent(pmTextFile, false);
  std::vector<std::string> lines;
  ReadLines(DefaultFileSystem(), path, lines);
  // The lines go only to the control. SaveCurrentPage copies them into page.Text when the reader
  // leaves the tab.
  MainMemo->SetText(JoinWithCrLf(lines));
}

void TMainForm::HelpButtonClick() { OpenTextPage(ProgramFolder + Message("readme.txt")); }

void TMainForm::WhatsNewMenuClick() { OpenTextPage(ProgramFolder + Message("whatsnew.txt")); }

// The hot-key list opens in the dialog in columns. A file that cannot be read, or is empty, gets
// an error box instead.
void TMainForm::HotKeysMenuClick() {
  const std::string path = ProgramFolder + Message("hotkeys.txt");
  std::vector<std::string> lines;
  if (!ReadLines(DefaultFileSystem(), path, lines)) {
    ShowMessageBox("Cannot open file " + ShownPath(path), BoxKind::Error);
    return;
  }
  if (lines.empty()) {
    ShowMessageBox("The file is empty: " + ShownPath(path), BoxKind::Error);
    return;
  }
  ShowTextDialog(JoinWithCrLf(lines), Cp1251Page(), true);
}

void TMainForm::ShortNamesMenuClick() { ShowTextDialog(ShortNamesText(Bible), ModuleTextPage()); }

// The dialog takes the main text's charset, colours and code page. With columns it gets a fitted
// fixed-width font; otherwise it gets the main font.
void TMainForm::ShowTextDialog(const std::string& text, const CodePage& page, bool columns) {
  if (HelpForm == nullptr) return;
  TColorMemo* memo = HelpForm->HelpMemo;
  memo->FontCharset = MainMemo->FontCharset;
  if (columns) {
    // Lined up with spaces, the columns need a fixed-width font, small
    // enough that the widest line fits the viewer as designed, without a
    // horizontal scroll bar.
    HelpForm->ensurePolished();
    // Activating the layout settles the viewport's width before it is measured.
    if (QLayout* layout = HelpForm->layout()) layout->activate();
    // Width lost inside the viewport: both document margins, the cursor width and 2 more pixels.
    const int margins = 2 * static_cast<int>(memo->document()->documentMargin()) +
                        memo->cursorWidth() + 2;
    const QStringList lines = ToQt(text, page).split(QStringLiteral("\r\n"));
    // The font is fitted to the lines as Unicode, split at CR LF, within the remaining width. The
    // main text's pixel size is passed in.
    memo->setFont(FittingFixedFont(lines, memo->viewport()->width() - margins,
                                   QFontInfo(MainMemo->font()).pixelSize()));
  } else {
    memo->setFont(MainMemo->font());
  }
  memo->SetTextColor(MainMemo->TextColor());
  memo->SetBackgroundColor(MainMemo->BackgroundColor());
  memo->SetTextCodePage(page);
  memo->SetText(text);
  HelpForm->exec();
}

void TMainForm::CopyButtonClick() {
  if (Busy) return;
  const TBusyScope busy(*this);
  if (MainMemo->LineCount() > 0) {
    // A failed copy leaves the clipboard as it was; there is nothing the
    // reader could do about it.
    try {
      std::string text;
      // A selection is copied as it stands. Without one, every shown line is flattened into one
      // line.
      if (MainMemo->SelLength() > 0) {
        text = MainMemo->SelText();
      } else {
        std::vector<std::string> lines;
        for (int line = 0; line < MainMemo->LineCount(); ++line)
          lines.push_back(MainMemo->LineText(line));
        text = FlattenedCopyText(lines);
      }
      // Converts with the control's own code page, so a text page's 1251 and module text both come
      // out right.
      QGuiApplication::clipboard()->setText(ClipboardText(text, MainMemo->TextCodePage()));
    } catch (const std::exception&) {
    }
  }
}

void TMainForm::IncreaseFontClick() {
  QFont font = MainMemo->font();
  // No upper limit applies here; DecreaseFontClick stops at 1 point.
  SetFontPointSize(font, FontPointSize(font, MainMemo->logicalDpiY()) + 1);
  MainMemo->setFont(font);
}

void TMainForm::DecreaseFontClick() {
  QFont font = MainMemo->font();
  const int size = FontPointSize(font, MainMemo->logicalDpiY());
  if (size <= 1) return;
  SetFontPointSize(font, size - 1);
  MainMemo->setFont(font);
}

}  // namespace versana
