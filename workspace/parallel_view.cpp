// Parallel reading: the chapter of a passage page beside the same chapter
// of a second module, verse level with verse, scrolling together.
#include <QActionGroup>
#include <QEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTimer>

#include "Message.h"
#include "all_modules.h"
#include "jump_recorder.h"
#include "main_form.h"
#include "message_box.h"
#include "parallel_text.h"
#include "qt1251.h"
#include "user_folders.h"

namespace versana {
namespace {

// Display lines of each of the first `rows` blocks of `memo`, laid out at
// its present width.
std::vector<int> RowLines(TColorMemo* memo, int rows) {
  // One count per block, at least 1, so an empty block (a verse the module lacks) still counts as
  // the one line it takes on screen. The loop stops early when the document has fewer than `rows`
  // blocks, so the vector can be shorter than `rows`.
  std::vector<int> lines;
  lines.reserve(static_cast<std::size_t>(rows));
  QAbstractTextDocumentLayout* layout = memo->document()->documentLayout();
  QTextBlock block = memo->document()->firstBlock();
  for (int i = 0; i < rows && block.isValid(); ++i, block = block.next()) {
    layout->blockBoundingRect(block);  // lays the block out
    lines.push_back(std::max(1, block.layout()->lineCount()));
  }
  return lines;
}

}  // namespace

// The second text stays hidden until ShowParallelText shows it. It is read-only but selectable by
// mouse and keyboard, so its verses can still be copied.
void TMainForm::BuildParallelView() {
  ParallelMemo = new TColorMemo(MemoSplitter);
  ParallelMemo->setObjectName("ParallelMemo");
  ParallelMemo->setReadOnly(true);
  ParallelMemo->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                        Qt::TextSelectableByKeyboard);
  ParallelMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ParallelMemo->setFont(MainMemo->font());
  ParallelMemo->SetHotSpot(MainMemo->HotSpot());
  ParallelMemo->hide();
  static_cast<QSplitter*>(MemoSplitter)->addWidget(ParallelMemo);

  // Either text scrolled scrolls the other to the same line: the verses
  // take the same lines in both.
  auto follow = [this](TColorMemo* from, TColorMemo* to) {
    // syncingScroll_ stops the echo: setting `to` fires its own valueChanged, which would set
    // `from` back again. While the second text is hidden, scrolling the main text moves nothing.
    connect(from->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, to](int value) {
      if (!ParallelMemo->isVisible() || syncingScroll_) return;
      syncingScroll_ = true;
      to->verticalScrollBar()->setValue(value);
      syncingScroll_ = false;
    });
  };
  follow(MainMemo, ParallelMemo);
  follow(ParallelMemo, MainMemo);

  ParallelMenu = new QMenu(QStringLiteral("ParallelMenu"), this);
  ParallelMenu->setObjectName("ParallelMenu");
  ActionMenu->insertMenu(ConfigMenu, ParallelMenu);
  LeaveParallelMenu = new QAction(QStringLiteral("LeaveParallelMenu"), ParallelMenu);
  LeaveParallelMenu->setObjectName("LeaveParallelMenu");
  // The menu is rebuilt each time it opens, so its modules and check mark follow the current page
  // and the module files present at that moment.
  connect(ParallelMenu, &QMenu::aboutToShow, this, &TMainForm::ParallelMenuShow);
  connect(LeaveParallelMenu, &QAction::triggered, this, &TMainForm::LeaveParallelView);

  ParallelButton = new QToolButton(Toolbar);
  ParallelButton->setObjectName("ParallelButton");
  ParallelButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  ParallelButton->setAutoRaise(true);
  ParallelButton->setFocusPolicy(Qt::NoFocus);
  ParallelButton->setMenu(ParallelMenu);
  ParallelButton->setPopupMode(QToolButton::InstantPopup);
  // The loop finds the action holding CrossRefButton and inserts before the action after it, that
  // is right after the button. When that button is last, a null `before` appends at the end. When
  // it is not on the toolbar, ParallelButton is never inserted.
  for (QAction* action : Toolbar->actions()) {
    if (Toolbar->widgetForAction(action) == CrossRefButton) {
      const qsizetype at = Toolbar->actions().indexOf(action);
      Toolbar->insertWidget(at + 1 < Toolbar->actions().size() ? Toolbar->actions()[at + 1]
                                                                : nullptr,
                            ParallelButton);
      break;
    }
  }
}

void TMainForm::ParallelMenuShow() {
  ParallelMenu->clear();
  const std::string& current = Page().ParallelModuleFile;
  const bool passage = Page().Mode == pmPassage;
  for (const std::string& file : ListAllModuleFiles(ProgramFolder, UserModuleFolder())) {
    // The module read in the main text is not offered beside itself.
    if (file == Bible.ModuleFile) continue;
    const ModuleTitle title = ReadModuleTitle(file);
    QAction* item =
        ParallelMenu->addAction(ToQt(title.Name, ModuleCodePage(title.Charset)).replace('&', "&&"));
    item->setCheckable(true);
    item->setChecked(file == current);
    // Items stay listed but disabled on a page that is not a passage.
    item->setEnabled(passage);
    connect(item, &QAction::triggered, this, [this, file] {
      // Picking the module already beside the page works as a toggle and leaves the view.
      if (file == Page().ParallelModuleFile) {
        LeaveParallelView();
      } else {
        PickParallelModule(file);
      }
    });
  }
  ParallelMenu->addSeparator();
  ParallelMenu->addAction(LeaveParallelMenu);
  LeaveParallelMenu->setEnabled(!current.empty());
}

bool TMainForm::ParallelViewShown() const {
  return Pages[CurrentPage]->Mode == pmPassage && !Pages[CurrentPage]->ParallelModuleFile.empty();
}

// Ignored while Busy, outside a passage, or before a book is chosen (Book < 1). The page is saved
// while it still has its old module, then the passage is shown again with the new one.
void TMainForm::PickParallelModule(const std::string& file) {
  if (Busy || Page().Mode != pmPassage || Page().Book < 1) return;
  const TJumpRecorder jump(*this);
  SaveCurrentPage();
  Page().ParallelModuleFile = file;
  ShowPageContent(pmPassage, false);
}

void TMainForm::LeaveParallelView() {
  // The module is cleared before anything is redrawn, so ParallelViewShown is false from here on.
  // Hiding the memo directly covers pages that are not passages, where nothing is redrawn.
  if (Busy || Page().ParallelModuleFile.empty()) return;
  const TJumpRecorder jump(*this);
  TBiblePage& page = Page();
  page.ParallelModuleFile.clear();
  ParallelMemo->hide();
  if (page.Mode == pmPassage && page.Book >= 1)
    ShowPassage(page.Book, page.Chapter, page.FromVerse, page.ToVerse);
}

// An already open module is reused when the file matches. Only IntegerValueError from Open becomes
// false; any other exception propagates.
bool TMainForm::OpenParallelModule(const std::string& file) {
  if (ParallelBible.IsLoaded && ParallelBible.ModuleFile == file) return true;
  try {
    ParallelBible.Open(file);
  } catch (const IntegerValueError&) {
    ParallelBible.IsLoaded = false;
  }
  return ParallelBible.IsLoaded;
}

void TMainForm::PrepareParallelText() {
  TBiblePage& page = Page();
  // Reset first, so an early return leaves no rows and no text, and ShowParallelText then hides
  // the second text.
  parallelRows_ = 0;
  parallelFirst_.clear();
  parallelText_.clear();
  if (!OpenParallelModule(page.ParallelModuleFile)) {
    // Copied before the clear, because the message lambda needs the name after the page has
    // forgotten it.
    const std::string file = page.ParallelModuleFile;
    page.ParallelModuleFile.clear();
    ShowWhenLanguageApplied([file] { ShowFormattedMessage("ParallelModuleMissing", file); });
    return;
  }
  const TParallelChapter chapter = ReadParallelChapter(Bible, ParallelBible, page.Book,
                                                       page.Chapter);
  // No such chapter in the main module: rows stay 0 and page.Text is left as it was.
  if (chapter.Status == ParallelStatus::NoFirstChapter) return;
  const std::string name = ParallelBible.BibleName;
  const std::string note =
      chapter.Status == ParallelStatus::NoSecondBook
          ? FormatMessage(Message("ParallelNoBook"), FromQt(ToQt(name, ParallelBible.TextCodePage())))
          : FormatMessage(Message("ParallelNoChapter"),
                          FromQt(ToQt(name, ParallelBible.TextCodePage())));
  const TParallelColumns columns = MakeParallelColumns(
      Bible, ParallelBible, chapter, page.FromVerse, page.ToVerse, page.Address, note);
  // The page keeps the main text without padding; the padded form exists only in the memo.
  page.Text = columns.First;
  parallelFirst_ = columns.First;
  parallelText_ = columns.Second;
  parallelIsNote_ = columns.SecondIsNote;
  parallelRows_ = columns.Rows;
}

void TMainForm::ShowParallelText() {
  // Hidden when the view is not shown or there is nothing to show, meaning no rows and no note
  // text.
  if (!ParallelViewShown() || (parallelRows_ == 0 && parallelText_.empty())) {
    ParallelMemo->hide();
    return;
  }
  // Font, charset and colour rules are copied each time so that both texts wrap alike, which the
  // line counts of the alignment rely on. A note is the program's own text and is shown in Cp1251.
  ParallelMemo->setFont(MainMemo->font());
  ParallelMemo->FontCharset = MainMemo->FontCharset;
  ParallelMemo->SetTextCodePage(parallelIsNote_ ? Cp1251Page() : ParallelBible.TextCodePage());
  ParallelMemo->SetText(parallelText_);
  ParallelMemo->SetColorRules(MainMemo->ColorRules());
  // The halves are set only when the memo first appears, so a width the reader dragged is kept
  // from chapter to chapter.
  if (ParallelMemo->isHidden()) {
    ParallelMemo->show();
    // Two halves of one width.
    auto* splitter = static_cast<QSplitter*>(MemoSplitter);
    const int half = splitter->width() / 2;
    splitter->setSizes({half, half});
  }
  AlignParallelMemos();
}

void TMainForm::AlignParallelMemos() {
  // A note or zero rows needs no alignment.
  if (!ParallelMemo->isVisible() || parallelIsNote_ || parallelRows_ == 0) return;
  const std::string& first = parallelFirst_;
  // Laid out anew from the texts without padding: the widths may have
  // changed since the last time.
  if (MainMemo->Text() != first) MainMemo->SetText(first);
  // parallelPadding_ is emptied while the texts are unpadded, then set again from this layout.
  parallelPadding_.clear();
  if (ParallelMemo->Text() != parallelText_) ParallelMemo->SetText(parallelText_);
  std::vector<int> firstPadding;
  std::vector<int> secondPadding;
  AlignmentPadding(RowLines(MainMemo, parallelRows_), RowLines(ParallelMemo, parallelRows_),
                   firstPadding, secondPadding);
  const auto padded = [](const std::vector<int>& padding) {
    for (int lines : padding)
      if (lines > 0) return true;
    return false;
  };
  // SetText replaces the document, so the caret line is saved here and put back after padding.
  const int caretLine = MainMemo->GetCaretLine();
  parallelPadding_ = firstPadding;
  // A text is replaced only when at least one of its rows needs empty lines. parallelPadding_
  // keeps the main text's padding for ParallelSelection.
  if (padded(firstPadding)) MainMemo->SetText(PadLines(first, firstPadding));
  if (padded(secondPadding)) ParallelMemo->SetText(PadLines(parallelText_, secondPadding));
  MainMemo->SetCaretLine(caretLine);
  // Set directly, because the scroll sync fires only when a value changes, and the main value may
  // be unchanged after SetText.
  ParallelMemo->verticalScrollBar()->setValue(MainMemo->verticalScrollBar()->value());
}

void TMainForm::ParallelSelection(int& start, int& length) const {
  // The end is converted before `start` is overwritten, since both are padded positions. The
  // length is taken from the two unpadded ends.
  const int end = UnpaddedPosition(parallelFirst_, parallelPadding_, start + length);
  start = UnpaddedPosition(parallelFirst_, parallelPadding_, start);
  length = end - start;
}

bool TMainForm::ParallelMemoResized(QObject* watched, QEvent* event) {
  // Never consumes the event; it always returns false. Several resizes or font changes in one pass
  // of the event loop queue one alignment, run from a zero-time single shot. That shot checks
  // ParallelViewShown again, since the page may have changed meanwhile.
  if (event->type() != QEvent::Resize && event->type() != QEvent::FontChange) return false;
  if (watched != MainMemo && watched != ParallelMemo) return false;
  if (!ParallelMemo->isVisible() || alignQueued_) return false;
  alignQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    alignQueued_ = false;
    if (ParallelViewShown()) AlignParallelMemos();
  });
  return false;
}

}  // namespace versana
