// TColorMemo: the reading text control. The control lays the current
// verse's band and the owner's line backgrounds on the page, Qt paints the
// text and selection over them, and the control then paints its coloured
// runs over it.
//
// Positions count from 0 and every line break counts as the two characters
// CR LF; lines and columns are display lines (a wrapped paragraph counts as
// several).
#pragma once

#include <QFont>
#include <QHash>
#include <QPlainTextEdit>
#include <QStaticText>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "code_page.h"
#include "color_rules.h"
#include "hot_spot.h"
#include "memo_core.h"
#include "page_colors.h"
#include "page_look.h"

class QMenu;
class QPainter;

namespace versana {

class TSpacedLayout;

class TColorMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TColorMemo(QWidget* parent = nullptr);
  ~TColorMemo() override;

  // The text as bytes of TextCodePage() with CR LF line breaks.
  std::string Text() const;
  // Replaces the text, bytes of TextCodePage(); CR LF, lone CR and lone LF all
  // break lines. A text handed over with std::move is kept as it is when all
  // its line breaks are CR LF, without a copy.
  void SetText(std::string text);
  // The code page of the bytes the control takes and gives: 1251 unless
  // the owner shows a module in another. Set it before the text; the text
  // shown is not converted again.
  const CodePage& TextCodePage() const { return code_page_; }
  void SetTextCodePage(const CodePage& page);
  // Lines as the line list counts them: the display lines, not counting an
  // empty last line after a final line break (an empty text has 0 lines).
  int LineCount() const;
  // The text of display line `line` without its line break; empty when
  // there is no such line.
  std::string LineText(int line) const;

  // Selection in character positions; the caret sits at its end.
  int SelStart() const;
  int SelLength() const;
  void SetSel(int start, int length);
  // The selected text, bytes of TextCodePage() with CR LF line breaks.
  std::string SelText() const;

  TDrawRules& ColorRules();
  // Replaces the rules by copies of `rules`' rules.
  void SetColorRules(const TDrawRules& rules);
  // Markers of an active hot spot that are control characters (the
  // defaults) take no room in a text set after the hot spot: the reference
  // between them reads as any other words. Text() and SelText() still hold
  // them.
  THotSpot& HotSpot();
  void SetHotSpot(const THotSpot& hotSpot);
  // Capacity of the buffer handed to OnDraw; 0 switches dtEventDraw rules off.
  int ColorLimMax() const;
  void SetColorLimMax(int value);

  // Colours in the 32-bit form; system colours come from the palette, page
  // roles from the page colour table by the darkness of the background.
  TColor TextColor() const;
  void SetTextColor(TColor color);
  TColor BackgroundColor() const;
  void SetBackgroundColor(TColor color);
  // Character set of the font, kept for the settings (Qt does not use it).
  int FontCharset = 204;
  // A tab character is typed into the text rather than moving the focus.
  bool WantTabs() const;
  void SetWantTabs(bool value);

  int GetCaretLine();
  int GetCaretColumn();
  int GetFirstVisibleLine();
  // Caret moves clamp to the text and bring the caret into view.
  void SetCaretLine(int line);
  void SetCaretColumn(int column);
  // Scrolls the view by `lines` display lines; `columns` is unused (0).
  void ScrollBy(int columns, int lines);
  // Counts the whole lines that fit; 0 when the font is taller than the
  // control or more lines fit than its height allows for.
  void MeasureVisibleLines();
  // 0 for a hidden control (nothing measured); otherwise the whole lines
  // that fit, measuring when not yet known.
  int VisibleLineCount();
  // Works out the coloured runs (over the caret's line only, or over every
  // visible line) and paints them: inside a paint at once, otherwise by
  // asking for a repaint. Nothing without rules or active hot spots.
  virtual void PaintColored(bool caretLineOnly);

  // A left-button press and release at client point (0, 0): repaints the
  // colours and puts the caret at the character there (the start of the
  // text when the view is at the top).
  void ClickAtOrigin();

  // The runs the last PaintColored worked out: records 0 to RunCount() - 1.
  const TKeyDescrList& Runs() const;
  int RunCount() const;
  // The colour `run` is drawn in: its own, resolved for this page.
  QColor DrawnColor(const TKeyDescr& run) const;

  // Called instead of drawing a keyword run on one line; the canvas pen is
  // already the run's colour; `rect` spans the run's text and one line.
  std::function<void(QPainter& canvas, std::string_view key, const QRect& rect, TColor kColor)>
      OnDrawKey;
  // Asked by rules of type dtEventDraw for their stretches.
  TDrawEvent& OnDraw();

  // The page's presentation: verse numbers apart, the current verse's band
  // and the reading column. Characters, positions and
  // what is copied stay as they are.
  const TPageLook& Look() const { return look_; }
  void SetLook(const TPageLook& look);
  // The text lines (as Text() breaks them) of the verse being read, marked
  // by a quiet band; -1 for none. With Look().MarkCurrentVerse the caret's
  // line is marked whenever the caret moves.
  void SetCurrentLines(int first, int last);
  int CurrentFirstLine() const { return current_first_; }
  int CurrentLastLine() const { return current_last_; }
  // A line drawn above the text, outside its positions; empty for none.
  void SetHeading(const QString& heading);
  QString Heading() const;

  // Signs and backgrounds the owner puts on text lines (as Text() breaks
  // them), drawn apart from the text: its characters, positions and what
  // is copied stay as they are. A new text clears both.
  struct TLineMark {
    int Line = 0;
    QString Tip;  // plain text shown when the pointer rests on the sign
  };
  struct TLineBackground {
    int FirstLine = 0;
    int LastLine = 0;
    TColor Color = 0;  // a colour or a page role (see page_colors.h)
  };
  // A sign after the verse number at the start of each line given (in the
  // left margin when the line has none), in the page's NoteMark colour.
  void SetLineMarks(std::vector<TLineMark> marks);
  const std::vector<TLineMark>& LineMarks() const { return line_marks_; }
  // Where the sign of `line` is drawn, in viewport coordinates; empty when
  // the line has none or is not laid out in view.
  QRect LineMarkRect(int line) const;
  // Backgrounds of line ranges, over the current verse's band; the band on
  // such a line is drawn as a frame around it, so that it is still seen.
  void SetLineBackgrounds(std::vector<TLineBackground> backgrounds);
  const std::vector<TLineBackground>& LineBackgrounds() const { return line_backgrounds_; }

  // Free for the owner: 1 while the main text shows a whole chapter.
  int Tag = 0;
  // Repaints every visible line on each text change, and colours the caret
  // line up to the caret in the text colour.
  bool RedrawAlways = false;

 signals:
  // The text between the markers of the clicked hot spot, in the bytes of
  // TextCodePage().
  void HotSpotClick(const std::string& src);
  void VScroll();
  // The caret moved to another text line while the caret's line is marked.
  void CurrentLineChanged(int line);
  // Ctrl and the wheel: the owner sizes the font (steps > 0: larger), so
  // the size is the one it keeps.
  void ZoomWheel(int steps);
  void HScroll();
  // The sign of text line `line` was clicked.
  void LineMarkClicked(int line);
  // The context menu is about to open at `pos` (the text's own
  // coordinates): the owner may add its entries to `menu`.
  void ContextMenuOpening(QMenu* menu, const QPoint& pos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void wheelEvent(QWheelEvent* event) override;
  // No menu over a hot spot: the right button's release is its click.
  void contextMenuEvent(QContextMenuEvent* event) override;
  // The signs' tips.
  bool viewportEvent(QEvent* event) override;

 private:
  class Requests;
  friend class Requests;
  // While it lives, the painter's requests take Qt's line numbering of the
  // moment (a block not laid out counts as one line), and the line numbers
  // callers read (CurLine, CurColumn, TopLine) are kept from its changes.
  class ViewNumbering {
   public:
    explicit ViewNumbering(TColorMemo& memo);
    ~ViewNumbering();
    ViewNumbering(const ViewNumbering&) = delete;
    ViewNumbering& operator=(const ViewNumbering&) = delete;

   private:
    TColorMemo& memo_;
    int cur_line_;
    int cur_column_;
    int top_line_;
  };

  // Rebuilds the 1251 text and the block table after a text change.
  void EnsureCaches() const;
  // Lays out the blocks from the first not laid out on, while `more`
  // holds for the block at hand, so that line numbers up to there count
  // display lines.
  template <typename More>
  void LayOutPrefix(More more) const;
  // Lays out the blocks in view, so that the first paint after a resize finds
  // the scroll range settled and nothing is painted twice.
  void LayOutView();
  // Lays out the blocks just above the view that keys reaching into it may
  // begin in.
  void LayOutAboveView();
  // Text of the display line under a viewport point, and the column of the
  // character there; false when no line is there.
  bool CharAtPoint(const QPoint& point, std::string& lineText, int& column) const;
  void DrawRuns(QPainter& painter);
  void DrawSegment(QPainter& painter, int start, int end, const TKeyDescr& run, bool oneLine);
  // Where Qt's paint in progress drew the caret; empty when it drew none.
  QRect DrawnCaretRect();
  QColor Resolve(TColor color) const;
  // The page colour table's dark column applies.
  bool IsDarkPage() const;
  void OnTextChanged();
  void DrawVerseNumbers(QPainter& painter);
  // The colour under character `pos` (block, offset): the band's on the
  // current verse, the page's otherwise.
  QColor BackgroundAt(int blockNumber) const;
  // Under Qt's paint: the band and the highlights between spaced lines.
  void FillBandGaps();
  void FollowCaret();
  // Has text lines `first` to `last` (as Text() breaks them) drawn again
  // where they are in view; nothing for a first line below 0.
  void UpdateLines(int first, int last);
  // Margins of the column and the heading.
  void ApplyPageGeometry();
  // The owner's signs and backgrounds (memo_line_marks.cpp).
  const TLineBackground* LineBackgroundOf(int line) const;
  // Under Qt's paint, in the part `exposed` of the viewport: the band,
  // then the backgrounds over it.
  void FillLineBackgrounds(const QRect& exposed);
  void DrawLineDecorations(QPainter& painter);
  // The line whose sign is under viewport point `point`; -1 for none.
  int LineMarkAt(const QPoint& point) const;
  std::vector<TLineMark> line_marks_;
  std::vector<TLineBackground> line_backgrounds_;

  mutable TColorMemoCore core_;
  std::unique_ptr<Requests> requests_;
  TColor text_color_ = clWindowText;
  TColor background_color_ = clWindow;
  int visible_lines_ = 0;
  QPainter* painter_ = nullptr;
  QCursor normal_cursor_;
  bool hand_shown_ = false;
  bool replacing_text_ = false;  // inside SetText's document replacement
  QFont underline_font_;
  CodePage code_page_ = Cp1251Page();
  TPageLook look_;
  int current_first_ = -1;
  int current_last_ = -1;
  class HeadingBar;
  HeadingBar* heading_ = nullptr;
  TSpacedLayout* spaced_layout_ = nullptr;  // the document's, deleted with it
  // Verse numbers in their small font, each shaped once per font rather
  // than at every paint; emptied when the font changes.
  QFont number_font_;
  qreal number_baseline_ = 0;  // from a number's top to its baseline
  QHash<QString, QStaticText> number_texts_;

  // Caches of the document, rebuilt when it changes.
  mutable bool text_dirty_ = true;
  // Blocks 0 to laid_out_blocks_ - 1 are laid out: line numbers up to there
  // count display lines.
  mutable int laid_out_blocks_ = 0;
  // Qt gave the text the viewport's width at the first resize; until then
  // (and without the spaced layout, which takes a width when set) every
  // block is one line.
  bool has_width_ = false;
  mutable std::string text_;
  mutable QString qtext_;
  // The hot-spot markers the document holds as zero-width characters since
  // the last SetText; 0 when it holds none.
  unsigned char hidden_begin_ = 0;
  unsigned char hidden_end_ = 0;
  // Position (CR LF counting) of each block's first character.
  mutable std::vector<int> block_starts_;
};

}  // namespace versana
