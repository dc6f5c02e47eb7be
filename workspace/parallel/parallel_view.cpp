// Parallel reading: the chapter of a passage page beside the same chapter
// of a second module, verse level with verse, scrolling together.
#include <QActionGroup>
#include <QEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTimer>

#include "Message.h"
#include "all_modules.h"
#include "jump_recorder.h"
#include "main_form.h"
#include "message_box.h"
#include "shown_path.h"
#include "parallel_text.h"
#include "qt1251.h"
#include "user_folders.h"

namespace versana {
namespace {

// The second text is drawn as the first: one font keeps the verses level
// line for line, and one set of colours makes the two one page.
void TakeLookOf(const TColorMemo& main, TColorMemo& second) {
  second.setFont(main.font());
  second.FontCharset = main.FontCharset;
  second.SetTextColor(main.TextColor());
  second.SetBackgroundColor(main.BackgroundColor());
  second.SetLook(main.Look());
}

// The first line of row `row` in a text aligned by `padding`.
int FirstLineOfRow(const std::vector<int>& padding, int row) {
  int line = row;
  for (int i = 0; i < row && i < static_cast<int>(padding.size()); ++i)
    line += padding[static_cast<std::size_t>(i)];
  return line;
}

// The row that text line `line` of a text aligned by `padding` belongs to.
int RowOfLine(const std::vector<int>& padding, int line) {
  int start = 0;
  int row = 0;
  for (; row < static_cast<int>(padding.size()); ++row) {
    const int span = 1 + padding[static_cast<std::size_t>(row)];
    if (line < start + span) return row;
    start += span;
  }
  return row + line - start;
}

}  // namespace

void TMainForm::BuildParallelView() {
  ParallelMemo = new TColorMemo(MemoSplitter);
  ParallelMemo->setObjectName("ParallelMemo");
  ParallelMemo->setReadOnly(true);
  ParallelMemo->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                        Qt::TextSelectableByKeyboard);
  ParallelMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  TakeLookOf(*MainMemo, *ParallelMemo);
  ParallelMemo->SetHotSpot(MainMemo->HotSpot());
  ParallelMemo->hide();
  static_cast<QSplitter*>(MemoSplitter)->addWidget(ParallelMemo);

  // Either text scrolled scrolls the other to the same line: the verses
  // take the same lines in both. The scroll bar tells only of its own
  // moves; the keys and the caret scroll the text without it, and every
  // scroll is announced as an update that moves the text.
  auto follow = [this](TColorMemo* from, TColorMemo* to) {
    connect(from->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this, from, to] { ScrollTogether(from, to); });
    connect(from, &QPlainTextEdit::updateRequest, this, [this, from, to](const QRect&, int dy) {
      if (dy != 0) ScrollTogether(from, to);
    });
  };
  follow(MainMemo, ParallelMemo);
  follow(ParallelMemo, MainMemo);
  // The verse being read is marked in both texts.
  auto mark = [this](TColorMemo* from, TColorMemo* to, std::size_t fromText) {
    connect(from, &TColorMemo::CurrentLineChanged, this, [this, to, fromText](int line) {
      // The caret moves before the first page exists, too.
      if (Pages[static_cast<std::size_t>(CurrentPage)] == nullptr || !ParallelViewShown()) return;
      const int row = RowOfLine(parallelPadding_[fromText], line);
      const int other = FirstLineOfRow(parallelPadding_[1 - fromText], row);
      to->SetCurrentLines(other, other);
    });
  };
  mark(MainMemo, ParallelMemo, 0);
  mark(ParallelMemo, MainMemo, 1);
  connect(ParallelMemo, &TColorMemo::ZoomWheel, MainMemo, &TColorMemo::ZoomWheel);

  ParallelMenu = new QMenu(QStringLiteral("ParallelMenu"), this);
  ParallelMenu->setObjectName("ParallelMenu");
  ActionMenu->insertMenu(ConfigMenu, ParallelMenu);
  // Held by the window, not the menu: the menu is emptied, and what it owns
  // deleted, every time it is built anew.
  LeaveParallelMenu = new QAction(QStringLiteral("LeaveParallelMenu"), this);
  LeaveParallelMenu->setObjectName("LeaveParallelMenu");
  connect(ParallelMenu, &QMenu::aboutToShow, this, &TMainForm::ParallelMenuShow);
  connect(LeaveParallelMenu, &QAction::triggered, this, &TMainForm::LeaveParallelView);

  ParallelButton = new QToolButton(Toolbar);
  ParallelButton->setObjectName("ParallelButton");
  ParallelButton->setIcon(CommandIcon(pxParallel));
  ParallelButton->setAutoRaise(true);
  ParallelButton->setFocusPolicy(Qt::NoFocus);
  ParallelButton->setMenu(ParallelMenu);
  ParallelButton->setPopupMode(QToolButton::InstantPopup);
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

void TMainForm::ScrollTogether(TColorMemo* from, TColorMemo* to) {
  if (!ParallelMemo->isVisible() || syncingScroll_) return;
  syncingScroll_ = true;
  // Aligning adds lines above what is in view, which pushes it down: a
  // caret that was in view (the keys scroll to it) is brought back, which
  // may call for more rows aligned.
  const bool caretShown = from->cursorRect().intersects(from->viewport()->rect());
  while (AlignVisibleRows() && caretShown) from->ensureCursorVisible();
  to->verticalScrollBar()->setValue(from->verticalScrollBar()->value());
  syncingScroll_ = false;
}

void TMainForm::ParallelMenuShow() {
  ParallelMenu->clear();
  const std::string& current = Page().ParallelModuleFile;
  const bool passage = Page().Mode == pmPassage;
  for (const std::string& file : ListAllModuleFiles(ProgramFolder, UserModuleFolder())) {
    if (file == Bible.ModuleFile) continue;
    const ModuleTitle title = ReadModuleTitle(file);
    QAction* item =
        ParallelMenu->addAction(ToQt(title.Name, ModuleCodePage(title.Charset)).replace('&', "&&"));
    item->setCheckable(true);
    item->setChecked(file == current);
    item->setEnabled(passage);
    connect(item, &QAction::triggered, this, [this, file] {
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

void TMainForm::PickParallelModule(const std::string& file) {
  if (Busy || Page().Mode != pmPassage || Page().Book < 1) return;
  const TJumpRecorder jump(*this);
  SaveCurrentPage();
  Page().ParallelModuleFile = file;
  ShowPageContent(pmPassage, false);
}

void TMainForm::LeaveParallelView() {
  if (Busy || Page().ParallelModuleFile.empty()) return;
  const TJumpRecorder jump(*this);
  TBiblePage& page = Page();
  page.ParallelModuleFile.clear();
  ParallelMemo->hide();
  if (page.Mode == pmPassage && page.Book >= 1)
    ShowPassage(page.Book, page.Chapter, page.FromVerse, page.ToVerse);
}

bool TMainForm::OpenParallelModule(const std::string& file) {
  if (ParallelBible.IsLoaded && ParallelBible.ModuleFile == file) return true;
  return TryOpenModule(ParallelBible, file).Loaded;
}

void TMainForm::PrepareParallelText() {
  TBiblePage& page = Page();
  parallelRows_ = 0;
  // New texts: nothing of them is aligned yet.
  alignedRows_ = 0;
  for (std::vector<int>& padding : parallelPadding_) padding.clear();
  parallelFirst_.clear();
  parallelText_.clear();
  if (!OpenParallelModule(page.ParallelModuleFile)) {
    const std::string file = page.ParallelModuleFile;
    page.ParallelModuleFile.clear();
    ShowWhenLanguageApplied(
        [file] { ShowFormattedMessage("ParallelModuleMissing", ShownPath(file)); });
    return;
  }
  const TParallelChapter chapter = ReadParallelChapter(Bible, ParallelBible, page.Book,
                                                       page.Chapter);
  if (chapter.Status == ParallelStatus::NoFirstChapter) return;
  const std::string name = ParallelBible.BibleName;
  const std::string note =
      chapter.Status == ParallelStatus::NoSecondBook
          ? FormatMessageOrAsIs(Message("ParallelNoBook"),
                                FromQt(ToQt(name, ParallelBible.TextCodePage())))
          : FormatMessageOrAsIs(Message("ParallelNoChapter"),
                                FromQt(ToQt(name, ParallelBible.TextCodePage())));
  const TParallelColumns columns = MakeParallelColumns(
      Bible, ParallelBible, chapter, page.FromVerse, page.ToVerse, page.Address, note);
  page.Text = columns.First;
  parallelFirst_ = columns.First;
  parallelText_ = columns.Second;
  parallelIsNote_ = columns.SecondIsNote;
  parallelRows_ = columns.Rows;
  parallelFirstVerse_ = columns.FirstRowVerse;
  parallelSecondBook_ = chapter.SecondBook;
}

void TMainForm::ShowParallelText() {
  if (!ParallelViewShown() || (parallelRows_ == 0 && parallelText_.empty())) {
    ParallelMemo->hide();
    return;
  }
  TakeLookOf(*MainMemo, *ParallelMemo);
  ParallelMemo->SetTextCodePage(parallelIsNote_ ? Cp1251Page() : ParallelBible.TextCodePage());
  ParallelMemo->SetText(parallelText_);
  ParallelMemo->SetColorRules(MainMemo->ColorRules());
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
  if (!ParallelMemo->isVisible() || parallelIsNote_ || parallelRows_ == 0) return;
  // Laid out anew from the texts without padding: the widths may have
  // changed since the last time. Nothing follows a scroll meanwhile.
  syncingScroll_ = true;
  int row = 0;
  int column = 0;
  ParallelCaret(MainMemo->textCursor(), row, column);
  if (alignedRows_ > 0) {
    MainMemo->SetText(parallelFirst_);
    ParallelMemo->SetText(parallelText_);
  }
  for (std::vector<int>& padding : parallelPadding_) padding.clear();
  alignedRows_ = 0;
  alignedLines_ = 0;
  nextBlocks_[0] = 0;
  nextBlocks_[1] = 0;
  AlignVisibleRows();
  // The caret stays in its verse however the rows are laid out now.
  SetParallelCaret(row, column);
  syncingScroll_ = false;
  ScrollTogether(MainMemo, ParallelMemo);
}

bool TMainForm::AlignVisibleRows() {
  // A note in place of the second text has no rows to stand beside.
  if (parallelIsNote_ || alignedRows_ >= parallelRows_) return false;
  // Rows are measured, and so laid out, only down to two screens below the
  // view: a long chapter costs no more than a short one until it is
  // scrolled through.
  const int lineHeight = std::max(1, MainMemo->fontMetrics().lineSpacing());
  const int screen = MainMemo->viewport()->height() / lineHeight + 1;
  const int wanted = std::max(MainMemo->verticalScrollBar()->value(),
                              ParallelMemo->verticalScrollBar()->value()) +
                     2 * screen;
  if (alignedLines_ >= wanted) return false;
  for (std::vector<int>& padding : parallelPadding_)
    padding.resize(static_cast<std::size_t>(parallelRows_), 0);
  TColorMemo* memos[2] = {MainMemo, ParallelMemo};
  // One change of each text for all the rows.
  QTextCursor cursors[2] = {QTextCursor(MainMemo->document()),
                            QTextCursor(ParallelMemo->document())};
  for (QTextCursor& cursor : cursors) cursor.beginEditBlock();
  while (alignedRows_ < parallelRows_ && alignedLines_ < wanted) {
    QTextBlock blocks[2];
    int lines[2];
    for (int m = 0; m < 2; ++m) {
      blocks[m] = memos[m]->document()->findBlockByNumber(nextBlocks_[m]);
      memos[m]->document()->documentLayout()->blockBoundingRect(blocks[m]);  // lays it out
      lines[m] = blocks[m].isValid() ? std::max(1, blocks[m].layout()->lineCount()) : 1;
    }
    const int rowLines = std::max(lines[0], lines[1]);
    for (int m = 0; m < 2; ++m) {
      const int padding = rowLines - lines[m];
      if (padding > 0 && blocks[m].isValid()) {
        cursors[m].setPosition(blocks[m].position() + blocks[m].length() - 1);
        cursors[m].insertText(QString(padding, QChar('\n')));
      }
      nextBlocks_[m] += 1 + padding;
      parallelPadding_[m][static_cast<std::size_t>(alignedRows_)] = padding;
    }
    alignedLines_ += rowLines;
    ++alignedRows_;
  }
  if (alignedRows_ == parallelRows_) {
    // Both texts as long, so that either can be scrolled to its end with
    // the other level with it.
    int tails[2];
    for (int m = 0; m < 2; ++m) {
      tails[m] = 0;
      for (QTextBlock block = memos[m]->document()->findBlockByNumber(nextBlocks_[m]);
           block.isValid(); block = block.next()) {
        memos[m]->document()->documentLayout()->blockBoundingRect(block);
        tails[m] += std::max(1, block.layout()->lineCount());
      }
    }
    for (int m = 0; m < 2; ++m) {
      if (tails[m] >= tails[1 - m]) continue;
      cursors[m].movePosition(QTextCursor::End);
      cursors[m].insertText(QString(tails[1 - m] - tails[m], QChar('\n')));
    }
  }
  for (QTextCursor& cursor : cursors) cursor.endEditBlock();
  return true;
}

void TMainForm::ParallelSelection(int memo, int& start, int& length) const {
  const std::string& text = memo == 0 ? parallelFirst_ : parallelText_;
  const std::vector<int>& padding = parallelPadding_[static_cast<std::size_t>(memo)];
  const int end = UnpaddedPosition(text, padding, start + length);
  start = UnpaddedPosition(text, padding, start);
  length = end - start;
}

bool TMainForm::ParallelMemoResized(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Whatever sets the main text's font or colours (the font keys, the
  // settings dialog, a module's own font) sets the second text's too.
  if (watched == MainMemo && (type == QEvent::FontChange || type == QEvent::PaletteChange))
    TakeLookOf(*MainMemo, *ParallelMemo);
  if (type != QEvent::Resize && type != QEvent::FontChange) return false;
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
