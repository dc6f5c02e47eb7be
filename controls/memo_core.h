// The colour memo without its window: what the painter colours, the caret
// and line operations and the repaint decisions, all worked out through the
// few requests an edit control answers. Qt-free: tests drive it with a
// simulated edit control; the widget answers the requests from Qt's layout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "color_rules.h"
#include "hot_spot.h"
#include "key_descr.h"

namespace versana {

// What the colour memo asks of the edit control under it. Positions count
// from 0 over the whole text with every line break as CR LF; lines are
// display lines (a wrapped paragraph counts as several).
class TEditRequests {
 public:
  virtual ~TEditRequests() = default;
  // The whole text, 1251 bytes, CR LF line breaks. Valid until the text changes.
  virtual const std::string& Text() = 0;
  // Display lines, at least 1 (an empty text has one empty line).
  virtual int DisplayLineCount() = 0;
  // The display line holding character `pos` (a position past the end gives the last line).
  virtual int LineFromChar(int pos) = 0;
  // First character of display line `line`; -1 when there is no such line.
  virtual int LineIndex(int line) = 0;
  // Characters of display line `line` without its line break; 0 when none.
  virtual int LineLength(int line) = 0;
  // The first display line in view.
  virtual int FirstVisibleLine() = 0;
  // Client y of the top of character `pos`; negative when it cannot be placed.
  virtual int ClientY(int pos) = 0;
  // Bottom of the client area (exclusive), in pixels.
  virtual int ClientBottom() = 0;
  virtual int SelStart() = 0;
  virtual int SelLength() = 0;
  // Selects `length` characters from `start`, the caret at the end.
  virtual void SetSel(int start, int length) = 0;
  // Scrolls the view by `lines` display lines (positive: towards the end).
  virtual void ScrollLines(int lines) = 0;
};

// Colours and switches of the control that the painter reads each paint.
struct TPaintSettings {
  TColor FontColor = clWindowText;
  TColor BackgroundColor = clWindow;
  bool WantTabs = true;
};

class TColorMemoCore {
 public:
  TColorMemoCore();

  TDrawRules ColorRules;
  THotSpot HotSpot;
  bool RedrawAlways = false;
  TDrawEvent OnDraw;

  // Capacity of the buffer handed to OnDraw; 0 switches dtEventDraw rules off.
  int ColorLimMax() const { return static_cast<int>(draw_buffer_.size()); }
  void SetColorLimMax(int value);

  // Lines of the line list: the display lines, not counting a last empty
  // one (an empty text has 0 lines).
  int LinesCount(TEditRequests& edit);

  // The caret's line (the line of SelStart); stored in CurLine.
  int GetCaretLine(TEditRequests& edit);
  // SelStart minus the first character of its line; stored in CurColumn.
  int GetCaretColumn(TEditRequests& edit);
  // Stored in TopLine.
  int GetFirstVisibleLine(TEditRequests& edit);
  // Caret to the start of `line`, clamped to the lines there are.
  void SetCaretLine(TEditRequests& edit, int line);
  // Caret to `column` of CurLine, clamped to that line's length. Works on
  // the stored CurLine, so call SetCaretLine or GetCaretLine first.
  void SetCaretColumn(TEditRequests& edit, int column);

  // Whether the painter has anything to do: some rule, or active hot spots.
  bool HasWork() const { return ColorRules.Count() > 0 || HotSpot.Active; }

  // Works out the runs of one paint over the visible lines (with
  // `caretLineOnly`, over the caret's line only): descriptors, colour map,
  // merged runs. Does nothing unless HasWork(). Runs lie within the
  // scanned text (and one character on either side of it), so the work
  // follows what is in view, not the length of the text. Allocates nothing
  // once the buffers have grown to the text's needs.
  void ComputeRuns(TEditRequests& edit, bool caretLineOnly, const TPaintSettings& settings);

  // The runs of the last ComputeRuns: records 0 to RunCount() - 1.
  const TKeyDescrList& KeyList() const { return key_list_; }
  int RunCount() const;
  // The text the last ComputeRuns scanned: [ScanStart(), ScanEnd()).
  int ScanStart() const { return scan_start_; }
  int ScanEnd() const { return scan_end_; }

  // After a text change: true when only the caret's line needs colouring
  // again (one character typed within a line), false for all visible lines.
  bool CaretLineOnlyAfterChange(TEditRequests& edit);

  int CurLine = 0;
  int CurColumn = 0;
  int TopLine = 0;
  int LastLineCount = 0;
  int LastTextLength = 0;

 private:
  // The scan ends after the last of lines first to first + count - 1 that
  // shows at least in part.
  int FindScanEnd(TEditRequests& edit, int first, int count);
  // Whether `line` is a line of the line list, asking only about it and the
  // line after it.
  static bool HasListLine(TEditRequests& edit, int line);
  void FillColorMap();
  void MergeRuns();

  TKeyDescrList key_list_;
  std::vector<TColorCell> color_map_;
  std::vector<TKeyDescr> draw_buffer_;
  int scan_start_ = 0;
  int scan_end_ = 0;
};

}  // namespace versana
