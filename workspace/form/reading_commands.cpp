// The everyday commands readers expect beside the designed ones: the usual
// desktop keys, full screen, copying the selection.
#include <QClipboard>
#include <QGuiApplication>

#include "command_builders.h"
#include "Message.h"
#include "commentary_pane.h"
#include "copy_text.h"
#include "qt1251.h"
#include "main_form.h"
#include "page_histories.h"
#include "parallel_text.h"
#include "parallel_view.h"
#include "verse_copy.h"

namespace versana {
namespace {

// A second key for a designed command; the designed key stays the one the
// menu shows.
void AddShortcut(QAction* action, const QKeySequence& key) {
  QList<QKeySequence> keys = action->shortcuts();
  keys.append(key);
  action->setShortcuts(keys);
}

// The action after `action` in `menu`; null when it is the last.
QAction* NextAction(QMenu* menu, QAction* action) {
  const QList<QAction*> actions = menu->actions();
  const qsizetype at = actions.indexOf(action);
  return at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr;
}

}  // namespace

void TMainForm::BuildReadingCommands() {
  ExitMenu->setShortcut(Qt::CTRL | Qt::Key_Q);
  AddShortcut(NewPageMenu, Qt::CTRL | Qt::Key_T);
  AddShortcut(ClosePageMenu, Qt::CTRL | Qt::Key_W);
  AddShortcut(SearchMenu, Qt::CTRL | Qt::Key_F);

  CopyWithReferenceMenu = AddMenuItem(ActionMenu, "CopyWithReferenceMenu",
                                      Qt::CTRL | Qt::SHIFT | Qt::Key_C, nullptr,
                                      NextAction(ActionMenu, CopyMenu));
  connect(CopyWithReferenceMenu, &QAction::triggered, this, &TMainForm::CopyWithReferenceClick);

  // Back and forward through the places read, before the chapter steps.
  histories_ = new TPageHistories(kMaxPages, this);
  histories_->BuildCommands(ActionMenu, GoBackMenu, Toolbar, ChapterBackButton);
  connect(histories_, &TPageHistories::BackRequested, this, &TMainForm::HistoryBackClick);
  connect(histories_, &TPageHistories::ForwardRequested, this, &TMainForm::HistoryForwardClick);

  BuildBookmarksMenu();

  PageMenu->addSeparator();
  FullScreenMenu = AddMenuItem(PageMenu, "FullScreenMenu", Qt::Key_F11);
  FullScreenMenu->setCheckable(true);
  connect(FullScreenMenu, &QAction::triggered, this, &TMainForm::FullScreenMenuClick);

  // The desktop's zoom keys beside + and -; the window holds them, since
  // the menu they are in belongs to a button.
  AddShortcut(IncreaseFont, Qt::CTRL | Qt::Key_Plus);
  AddShortcut(IncreaseFont, Qt::CTRL | Qt::Key_Equal);
  AddShortcut(DecreaseFont, Qt::CTRL | Qt::Key_Minus);
  DefaultFontSize = AddMenuItem(FontPopupMenu, "DefaultFontSize", Qt::CTRL | Qt::Key_0);
  addActions({IncreaseFont, DecreaseFont, DefaultFontSize});
  connect(DefaultFontSize, &QAction::triggered, this, &TMainForm::DefaultFontSizeClick);
  connect(MainMemo, &TColorMemo::ZoomWheel, this,
          [this](int steps) { steps > 0 ? IncreaseFontClick() : DecreaseFontClick(); });
}

void TMainForm::DefaultFontSizeClick() {
  QFont font = MainMemo->font();
  font.setPixelSize(kDesignedMemoPixels);
  MainMemo->setFont(font);
}

void TMainForm::ShowPageHeading() {
  const TBiblePage& page = Page();
  QString heading;
  if (page.Mode == pmPassage && page.Book >= 1 && page.Book <= kMaxBooks &&
      !Bible.FullName[static_cast<std::size_t>(page.Book)].empty())
    heading = ToQt(Bible.FullName[static_cast<std::size_t>(page.Book)], ModuleTextPage()) +
              QStringLiteral(", ") + ToQt(FormatMessageOrAsIs(Message("ChapterHeading"), page.Chapter));
  MainMemo->SetHeading(heading);
  parallel_->SetHeading(heading);
}

void TMainForm::FullScreenMenuClick() {
  setWindowState(windowState() ^ Qt::WindowFullScreen);
  FullScreenMenu->setChecked(windowState() & Qt::WindowFullScreen);
}

void TMainForm::CopySelection() {
  if (commentary_->CopySelection(focusWidget())) return;
  // In the parallel view, the text the reader is in.
  const TColorMemo* second = parallel_->FocusedSecondText(focusWidget());
  const TColorMemo* memo = second != nullptr ? second : MainMemo;
  if (memo->SelLength() > 0)
    QGuiApplication::clipboard()->setText(ClipboardText(memo->SelText(), memo->TextCodePage()));
}

void TMainForm::CopyWithReferenceClick() {
  const TBiblePage& page = Page();
  if (page.Book < 1 || page.Book > kMaxBooks) return;
  std::string text;
  const CodePage* codePage = &MainMemo->TextCodePage();
  if (page.Mode == pmSearchResults) {
    const std::string shown = MainMemo->Text();
    const std::string heading = Bible.FullName[page.Book] + ", " + std::to_string(page.Chapter);
    if (shown.compare(0, heading.size() + 2, heading + "\r\n") == 0) {
      // A found verse's chapter: as on a passage page.
      text = ChapterVersesWithReference(shown, page.Chapter, MainMemo->SelStart(),
                                        MainMemo->SelLength(), Bible.ParagraphSkips,
                                        Bible.FirstShortName[page.Book], Bible.BibleShortName);
    } else {
      // The found verse shown, or the ones chosen in the list.
      std::vector<int> rows = ResultsListBox->SelectedRows();
      if (rows.empty() && ResultsListBox->currentRow() >= 0)
        rows.push_back(ResultsListBox->currentRow());
      std::vector<VerseCode> codes;
      for (const int row : rows) codes.push_back(ResultsListBox->EntryCode(row));
      text = FoundVersesWithReference(Bible, codes);
    }
  } else if (page.Mode == pmPassage && parallel_->Shown()) {
    text = parallel_->VersesWithReference(focusWidget(), codePage);
  } else if (page.Mode == pmPassage) {
    text = VersesWithReference(MainMemo->Text(), MainMemo->SelStart(), MainMemo->SelLength(),
                               Bible.ParagraphSkips, Bible.ShowVerseNumbers,
                               Bible.FirstShortName[page.Book], Bible.BibleShortName);
  }
  if (!text.empty()) QGuiApplication::clipboard()->setText(ClipboardText(text, *codePage));
}

void TMainForm::FocusAddressLine() {
  AddressEdit->setFocus();
  AddressEdit->selectAll();
}

}  // namespace versana
