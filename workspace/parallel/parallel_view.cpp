// Parallel reading: the chapter of a passage page beside the same chapter
// of a second module, verse level with verse, scrolling together.
#include "parallel_view.h"

#include <QBoxLayout>
#include <QEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "command_builders.h"
#include "ColMemo.h"
#include "Message.h"
#include "all_modules.h"
#include "bible_page.h"
#include "icons.h"
#include "message_box.h"
#include "parallel_text.h"
#include "qt1251.h"
#include "shown_path.h"
#include "splitter_around.h"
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

TParallelView::TParallelView(TParallelViewHost& host, const TParallelViewPlaces& places,
                             QWidget* window)
    : QObject(window), host_(host), mainMemo_(places.MainMemo) {
  setObjectName("ParallelView");
  splitter_ = SplitterAround(*mainMemo_, "MemoSplitter");
  memo_ = new TColorMemo(splitter_);
  memo_->setObjectName("ParallelMemo");
  memo_->setReadOnly(true);
  memo_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  TakeLookOf(*mainMemo_, *memo_);
  memo_->SetHotSpot(mainMemo_->HotSpot());
  memo_->hide();
  splitter_->addWidget(memo_);
  // Whatever sets the main text's font or colours (the font keys, the
  // settings dialog, a module's own font) and whatever resizes either text
  // reaches the view here.
  mainMemo_->installEventFilter(this);
  memo_->installEventFilter(this);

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
  follow(mainMemo_, memo_);
  follow(memo_, mainMemo_);
  // The verse being read is marked in both texts.
  auto mark = [this](TColorMemo* from, TColorMemo* to, std::size_t fromText) {
    connect(from, &TColorMemo::CurrentLineChanged, this, [this, to, fromText](int line) {
      // The caret moves before the first page exists, too.
      if (memo_->isHidden() || !Shown()) return;
      const int row = RowOfLine(padding_[fromText], line);
      const int other = FirstLineOfRow(padding_[1 - fromText], row);
      to->SetCurrentLines(other, other);
    });
  };
  mark(mainMemo_, memo_, 0);
  mark(memo_, mainMemo_, 1);
  connect(memo_, &TColorMemo::ZoomWheel, mainMemo_, &TColorMemo::ZoomWheel);

  menu_ = new QMenu(QStringLiteral("ParallelMenu"), window);
  menu_->setObjectName("ParallelMenu");
  places.Menu->insertMenu(places.MenuBefore, menu_);
  // Held by the view, not the menu: the menu is emptied, and what it owns
  // deleted, every time it is built anew.
  leave_ = new QAction(QStringLiteral("LeaveParallelMenu"), this);
  leave_->setObjectName("LeaveParallelMenu");
  connect(menu_, &QMenu::aboutToShow, this, &TParallelView::FillMenu);
  connect(leave_, &QAction::triggered, this, &TParallelView::LeaveAsked);

  QToolBar* toolbar = places.Toolbar;
  // After `ButtonAfter`: before the entry that follows it, or last.
  const QList<QAction*> entries = toolbar->actions();
  const qsizetype at = entries.indexOf(ToolbarActionOf(toolbar, places.ButtonAfter));
  QAction* next = at >= 0 && at + 1 < entries.size() ? entries[at + 1] : nullptr;
  button_ = AddToolButtonBefore(toolbar, "ParallelButton", CommandIcon(pxParallel), next);
  button_->setMenu(menu_);
  button_->setPopupMode(QToolButton::InstantPopup);
}

TParallelView::~TParallelView() {
  // The texts outlive the view (their panel holds them): nothing of theirs
  // reaches it any more.
  mainMemo_->removeEventFilter(this);
  memo_->removeEventFilter(this);
}

bool TParallelView::Shown() const {
  const TBiblePage& page = host_.ShownPage();
  return page.Mode == pmPassage && !page.ParallelModuleFile.empty();
}

void TParallelView::Hide() { memo_->hide(); }

void TParallelView::SetLook(const TPageLook& look) { memo_->SetLook(look); }

void TParallelView::SetHeading(const QString& heading) {
  memo_->SetHeading(Shown() ? heading : QString());
}

bool TParallelView::Contains(const QWidget* widget) const {
  return widget != nullptr && (widget == memo_ || memo_->isAncestorOf(widget));
}

const TColorMemo* TParallelView::FocusedSecondText(const QWidget* focus) const {
  return Shown() && focus == memo_ ? memo_ : nullptr;
}

void TParallelView::ScrollTogether(TColorMemo* from, TColorMemo* to) {
  if (!memo_->isVisible() || syncingScroll_) return;
  syncingScroll_ = true;
  // Aligning adds lines above what is in view, which pushes it down: a
  // caret that was in view (the keys scroll to it) is brought back, which
  // may call for more rows aligned.
  const bool caretShown = from->cursorRect().intersects(from->viewport()->rect());
  while (AlignVisibleRows() && caretShown) from->ensureCursorVisible();
  to->verticalScrollBar()->setValue(from->verticalScrollBar()->value());
  syncingScroll_ = false;
}

void TParallelView::FillMenu() {
  menu_->clear();
  const TBiblePage& page = host_.ShownPage();
  const std::string& current = page.ParallelModuleFile;
  const bool passage = page.Mode == pmPassage;
  for (const std::string& file :
       ListAllModuleFiles(host_.ModuleProgramFolder(), UserModuleFolder())) {
    if (file == host_.MainModule().ModuleFile) continue;
    const ModuleTitle title = ReadModuleTitle(file);
    QAction* item =
        menu_->addAction(ToQt(title.Name, ModuleCodePage(title.Charset)).replace('&', "&&"));
    item->setCheckable(true);
    item->setChecked(file == current);
    item->setEnabled(passage);
    connect(item, &QAction::triggered, this, [this, file] {
      if (file == host_.ShownPage().ParallelModuleFile) {
        emit LeaveAsked();
      } else {
        emit PickAsked(file);
      }
    });
  }
  menu_->addSeparator();
  menu_->addAction(leave_);
  leave_->setEnabled(!current.empty());
}

bool TParallelView::OpenModule(const std::string& file) {
  if (second_.IsLoaded && second_.ModuleFile == file) return true;
  return TryOpenModule(second_, file).Loaded;
}

void TParallelView::PrepareText() {
  if (!Shown()) return;
  TBiblePage& page = host_.ShownPage();
  rows_ = 0;
  // New texts: nothing of them is aligned yet.
  alignedRows_ = 0;
  for (std::vector<int>& padding : padding_) padding.clear();
  for (std::vector<bool>& has : hasVerse_) has.clear();
  first_.clear();
  text_.clear();
  if (!OpenModule(page.ParallelModuleFile)) {
    const std::string file = page.ParallelModuleFile;
    page.ParallelModuleFile.clear();
    host_.ShowWhenReady(
        [file] { ShowFormattedMessage("ParallelModuleMissing", ShownPath(file)); });
    return;
  }
  const TBible& bible = host_.MainModule();
  const TParallelChapter chapter = ReadParallelChapter(bible, second_, page.Book, page.Chapter);
  if (chapter.Status == ParallelStatus::NoFirstChapter) return;
  const std::string name = second_.BibleName;
  const std::string note =
      chapter.Status == ParallelStatus::NoSecondBook
          ? FormatMessageOrAsIs(Message("ParallelNoBook"),
                                FromQt(ToQt(name, second_.TextCodePage())))
          : FormatMessageOrAsIs(Message("ParallelNoChapter"),
                                FromQt(ToQt(name, second_.TextCodePage())));
  const TParallelColumns columns = MakeParallelColumns(
      bible, second_, chapter, page.FromVerse, page.ToVerse, page.Address, note);
  page.Text = columns.First;
  first_ = columns.First;
  text_ = columns.Second;
  isNote_ = columns.SecondIsNote;
  rows_ = columns.Rows;
  hasVerse_ = {columns.InFirst, columns.InSecond};
  firstVerse_ = columns.FirstRowVerse;
  secondBook_ = chapter.SecondBook;
}

void TParallelView::ShowText() {
  if (!Shown() || (rows_ == 0 && text_.empty())) {
    memo_->hide();
    return;
  }
  TakeLookOf(*mainMemo_, *memo_);
  memo_->SetTextCodePage(isNote_ ? Cp1251Page() : second_.TextCodePage());
  memo_->SetText(text_);
  memo_->SetColorRules(mainMemo_->ColorRules());
  if (memo_->isHidden()) {
    memo_->show();
    // Two halves of one width.
    const int half = splitter_->width() / 2;
    splitter_->setSizes({half, half});
    // Before the window's first show the splitter is told at once that the
    // second text, and so its handle, shows: its first sizes then count the
    // handle, and neither text is laid out at one width and again,
    // narrower, at the show.
    if (!splitter_->isVisible()) splitter_->refresh();
  }
  AlignMemos();
}

void TParallelView::AlignMemos() {
  if (!memo_->isVisible() || isNote_ || rows_ == 0) return;
  // Laid out anew from the texts without padding: the widths may have
  // changed since the last time. Nothing follows a scroll meanwhile.
  syncingScroll_ = true;
  int row = 0;
  int column = 0;
  CaretOf(mainMemo_->textCursor(), row, column);
  if (alignedRows_ > 0) {
    mainMemo_->SetText(first_);
    memo_->SetText(text_);
  }
  for (std::vector<int>& padding : padding_) padding.clear();
  alignedRows_ = 0;
  alignedLines_ = 0;
  nextBlocks_[0] = 0;
  nextBlocks_[1] = 0;
  AlignVisibleRows();
  // The caret stays in its verse however the rows are laid out now.
  SetCaret(row, column);
  syncingScroll_ = false;
  ScrollTogether(mainMemo_, memo_);
}

bool TParallelView::AlignVisibleRows() {
  // A note in place of the second text has no rows to stand beside.
  if (isNote_ || alignedRows_ >= rows_) return false;
  // Rows are measured, and so laid out, only down to two screens below the
  // view: a long chapter costs no more than a short one until it is
  // scrolled through.
  const int lineHeight = std::max(1, mainMemo_->fontMetrics().lineSpacing());
  const int screen = mainMemo_->viewport()->height() / lineHeight + 1;
  const int wanted = std::max(mainMemo_->verticalScrollBar()->value(),
                              memo_->verticalScrollBar()->value()) +
                     2 * screen;
  if (alignedLines_ >= wanted) return false;
  for (std::vector<int>& padding : padding_)
    padding.resize(static_cast<std::size_t>(rows_), 0);
  TColorMemo* memos[2] = {mainMemo_, memo_};
  // One change of each text for all the rows.
  QTextCursor cursors[2] = {QTextCursor(mainMemo_->document()), QTextCursor(memo_->document())};
  for (QTextCursor& cursor : cursors) cursor.beginEditBlock();
  while (alignedRows_ < rows_ && alignedLines_ < wanted) {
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
      padding_[m][static_cast<std::size_t>(alignedRows_)] = padding;
    }
    alignedLines_ += rowLines;
    ++alignedRows_;
  }
  if (alignedRows_ == rows_) {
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
  emit RowsAligned();
  return true;
}

bool TParallelView::VerseLines(int memo, int verse, int& first, int& last) const {
  const int row = verse - firstVerse_;
  if (!Shown() || rows_ == 0 || row < 0 || row >= rows_ || (memo != 0 && isNote_)) return false;
  const std::vector<bool>& has = hasVerse_[memo == 0 ? 0 : 1];
  if (static_cast<std::size_t>(row) >= has.size() || !has[static_cast<std::size_t>(row)]) return false;
  const std::vector<int>& padding = padding_[memo == 0 ? 0 : 1];
  first = FirstLineOfRow(padding, row);
  last = first + (row < static_cast<int>(padding.size()) ? padding[static_cast<std::size_t>(row)] : 0);
  return true;
}

int TParallelView::VerseAtLine(int memo, int line) const {
  if (!Shown() || rows_ == 0 || line < 0 || (memo != 0 && isNote_)) return 0;
  const int row = RowOfLine(padding_[memo == 0 ? 0 : 1], line);
  return row < rows_ ? firstVerse_ + row : 0;
}

void TParallelView::Selection(int memo, int& start, int& length) const {
  const std::string& text = memo == 0 ? first_ : text_;
  const std::vector<int>& padding = padding_[static_cast<std::size_t>(memo)];
  const int end = UnpaddedPosition(text, padding, start + length);
  start = UnpaddedPosition(text, padding, start);
  length = end - start;
}

std::string TParallelView::VersesWithReference(const QWidget* focus,
                                               const CodePage*& codePage) const {
  // One line a verse there, with empty lines that align the two texts.
  const bool second = focus == memo_;
  if (second && isNote_) return std::string();
  const TColorMemo* memo = second ? memo_ : mainMemo_;
  int start = memo->SelStart();
  int length = memo->SelLength();
  Selection(second ? 1 : 0, start, length);
  const TBible& bible = second ? second_ : host_.MainModule();
  const int book = second ? secondBook_ : host_.ShownPage().Book;
  if (book < 1 || book > kMaxBooks) return std::string();
  codePage = &memo->TextCodePage();
  return ColumnVersesWithReference(second ? text_ : first_, firstVerse_,
                                   host_.ShownPage().Chapter, start, length,
                                   bible.ShowVerseNumbers, bible.FirstShortName[book],
                                   bible.BibleShortName);
}

bool TParallelView::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == mainMemo_ && (type == QEvent::FontChange || type == QEvent::PaletteChange))
    TakeLookOf(*mainMemo_, *memo_);
  if (type != QEvent::Resize && type != QEvent::FontChange) return false;
  if (!memo_->isVisible() || alignQueued_) return false;
  alignQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    alignQueued_ = false;
    if (Shown()) AlignMemos();
  });
  return false;
}

}  // namespace versana
