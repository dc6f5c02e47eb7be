// TParallelView: the chapter of a passage page beside the same chapter of a
// second module, verse level with verse, the two texts scrolling together.
// It owns the second module, its text, the splitter both texts share, the
// "Parallel reading" menu and button, and the state of the alignment; the
// window asks it through the calls below and answers it through
// TParallelViewHost. Which module is beside a page is the page's own
// (TBiblePage::ParallelModuleFile): the window's commands set it.
#pragma once

#include <QObject>
#include <QString>
#include <QTextCursor>
#include <array>
#include <string>
#include <vector>

#include "bible.h"
#include "page_look.h"
#include "parallel_host.h"

class QAction;
class QMenu;
class QSplitter;
class QToolBar;
class QToolButton;

namespace versana {

class TColorMemo;
class CodePage;

// Where the view is put in the window. The main text must sit in a box
// layout of its panel: the view's splitter takes its place there and holds
// it. The menu goes into `Menu` before `MenuBefore`, the button into
// `Toolbar` right after the button `ButtonAfter`.
struct TParallelViewPlaces {
  TColorMemo* MainMemo = nullptr;
  QMenu* Menu = nullptr;
  QAction* MenuBefore = nullptr;
  QToolBar* Toolbar = nullptr;
  QWidget* ButtonAfter = nullptr;
};

class TParallelView : public QObject {
  Q_OBJECT

 public:
  // Builds the hidden second text, the menu and the button; `window` (the
  // parent) holds the menu. `host` must outlive the view.
  TParallelView(TParallelViewHost& host, const TParallelViewPlaces& places, QWidget* window);
  ~TParallelView() override;
  TParallelView(const TParallelView&) = delete;
  TParallelView& operator=(const TParallelView&) = delete;

  // True when the shown page is a passage with a module beside it.
  bool Shown() const;
  // True when what stands beside is a note (no such book or chapter in
  // the second module), the program's own text.
  bool ShowsNote() const { return isNote_; }
  // Before the page's text is shown, when the view is shown: the page's
  // text and the second one, read from both modules. A second module that
  // cannot be opened is reported and dropped from the page.
  void PrepareText();
  // After the page's text is shown: the second text beside it, aligned,
  // or hidden when the view is not shown.
  void ShowText();
  void Hide();

  // The caret of the main text as the page keeps it: a row without the
  // aligning empty lines and a column in it; the place in view when the
  // caret has been scrolled out of it.
  void Caret(int& row, int& column) const;
  // The caret put back at `row` and `column` as Caret gave them, with the
  // rows down to it aligned and the second text level with the first.
  void SetCaret(int row, int column);

  // The look of the page (verse numbers, the verse being read, the reading
  // column) for the second text too.
  void SetLook(const TPageLook& look);
  // The main text's heading over the second text while the view is shown,
  // so that both texts start at one height and their verses stay level.
  void SetHeading(const QString& heading);

  // True when `widget` is the second text or inside it.
  bool Contains(const QWidget* widget) const;
  // The second text when the view is shown and `focus` is it, else null.
  const TColorMemo* FocusedSecondText(const QWidget* focus) const;
  // "Copy with the reference" in the view: the selected verses of the text
  // that has `focus` (the main one unless it is the second), with their
  // reference and module's short name, and `codePage` set to that text's.
  // Empty when nothing applies (a note, no such book).
  std::string VersesWithReference(const QWidget* focus, const CodePage*& codePage) const;

  // The second text (hidden while the view is not shown).
  TColorMemo* SecondText() const { return memo_; }
  // The text lines verse `verse` takes in text `memo` (0 the main text, 1
  // the second) as aligned now, its empty aligning lines included; false
  // when no row of the view is that verse or that text's module lacks it
  // (its row there is only an empty line).
  bool VerseLines(int memo, int verse, int& first, int& last) const;
  // The verse of the row text line `line` of text `memo` belongs to; 0 when
  // the line is past the rows (the reference, the end).
  int VerseAtLine(int memo, int line) const;

 signals:
  // The reader picked `file` to read beside, or chose to read alone.
  void PickAsked(const std::string& file);
  void LeaveAsked();
  // Rows were aligned: the lines of the verses below them moved.
  void RowsAligned();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillMenu();
  bool OpenModule(const std::string& file);
  // Keeps each verse of the two texts on the same display line.
  void AlignMemos();
  // Aligns the rows down to a little below what is in view; false when
  // there was nothing to align.
  bool AlignVisibleRows();
  // `from` was scrolled, by whatever means: `to` follows.
  void ScrollTogether(TColorMemo* from, TColorMemo* to);
  // A selection of the main text (memo 0) or the second (1) as it falls
  // in that text without the aligning empty lines.
  void Selection(int memo, int& start, int& length) const;
  // A place in the first text as a row of it without padding and a column
  // in that row (parallel_caret.cpp).
  void CaretOf(const QTextCursor& cursor, int& row, int& column) const;

  TParallelViewHost& host_;
  TColorMemo* mainMemo_;
  QSplitter* splitter_;
  TColorMemo* memo_;  // the second text
  QMenu* menu_;
  QAction* leave_;
  QToolButton* button_;
  TBible second_;  // the second module, opened when first needed

  // The two texts before alignment, and their verse rows.
  std::string first_;
  std::string text_;
  bool isNote_ = false;
  int rows_ = 0;
  int firstVerse_ = 0;  // the verse of the first row
  int secondBook_ = 0;  // the second module's book shown
  // Per row of the main text and of the second, whether its module has
  // that verse.
  std::array<std::vector<bool>, 2> hasVerse_;
  // Empty lines after each row of the main text and of the second.
  std::array<std::vector<int>, 2> padding_;
  // Rows aligned so far, the display lines they take, and the block of
  // each memo where the next row begins.
  int alignedRows_ = 0;
  int alignedLines_ = 0;
  std::array<int, 2> nextBlocks_{};
  bool syncingScroll_ = false;
  bool alignQueued_ = false;
};

}  // namespace versana
