#include "memo_core.h"

namespace versana {

TColorMemoCore::TColorMemoCore() { color_map_.reserve(2048); }

void TColorMemoCore::SetColorLimMax(int value) {
  if (value < 0) value = 0;
  if (value == ColorLimMax()) return;
  draw_buffer_.assign(static_cast<std::size_t>(value), TKeyDescr{0, 0, 0, 0, false});
}

int TColorMemoCore::LinesCount(TEditRequests& edit) {
  int count = edit.DisplayLineCount();
  // A line list does not count the empty line after a final line break.
  if (count > 0 && edit.LineLength(count - 1) == 0) --count;
  return count;
}

bool TColorMemoCore::HasListLine(TEditRequests& edit, int line) {
  if (edit.LineIndex(line) < 0) return false;
  // The empty line after a final line break is not in the line list.
  return edit.LineLength(line) > 0 || edit.LineIndex(line + 1) >= 0;
}

int TColorMemoCore::GetCaretLine(TEditRequests& edit) {
  CurLine = edit.LineFromChar(edit.SelStart());
  return CurLine;
}

int TColorMemoCore::GetCaretColumn(TEditRequests& edit) {
  const int selStart = edit.SelStart();
  CurColumn = selStart - edit.LineIndex(edit.LineFromChar(selStart));
  return CurColumn;
}

int TColorMemoCore::GetFirstVisibleLine(TEditRequests& edit) {
  TopLine = edit.FirstVisibleLine();
  return TopLine;
}

void TColorMemoCore::SetCaretLine(TEditRequests& edit, int line) {
  CurLine = line;
  if (CurLine < 0) CurLine = 0;
  // Lines are counted only for a line past the end: with wrapped lines a
  // count can cost a layout of the whole text.
  if (!HasListLine(edit, CurLine)) CurLine = LinesCount(edit) - 1;
  // Line -1 (an empty text) stands for the caret's own line.
  int start = CurLine >= 0 ? edit.LineIndex(CurLine) : edit.LineIndex(edit.LineFromChar(edit.SelStart()));
  if (start < 0) start = 0;
  edit.SetSel(start, 0);
}

void TColorMemoCore::SetCaretColumn(TEditRequests& edit, int column) {
  CurColumn = column;
  if (CurColumn < 0) CurColumn = 0;
  const int length = edit.LineLength(CurLine);
  if (CurColumn > length) CurColumn = length;
  int start = edit.LineIndex(CurLine);
  if (start < 0) start = 0;
  edit.SetSel(start + CurColumn, 0);
}

int TColorMemoCore::RunCount() const {
  int n = 0;
  while (n < key_list_.Count() && key_list_[n].StartPos != kFreePos) ++n;
  return n;
}

int TColorMemoCore::FindScanEnd(TEditRequests& edit, int first, int count) {
  const int bottom = edit.ClientBottom();
  for (int line = first; line < first + count; ++line) {
    const int start = edit.LineIndex(line);
    if (start < 0) return static_cast<int>(edit.Text().size());
    const int y = edit.ClientY(start);
    // A partly visible bottom line is scanned too: all that shows is coloured.
    if (y < 0 || y >= bottom) return start;
  }
  const int last = first + count - 1;
  const int start = edit.LineIndex(last);
  return start < 0 ? static_cast<int>(edit.Text().size()) : start + edit.LineLength(last);
}

void TColorMemoCore::ComputeRuns(TEditRequests& edit, bool caretLineOnly,
                                 const TPaintSettings& settings) {
  if (!HasWork()) return;
  const int selStart = edit.SelStart();
  const int selLength = edit.SelLength();
  ColorRules.PrepareRules();
  const std::string& text = edit.Text();
  const int textLength = static_cast<int>(text.size());

  int first = 0;
  int count = 0;
  if (caretLineOnly) {
    first = GetCaretLine(edit);
    count = 1;
  } else {
    first = GetFirstVisibleLine(edit);
    count = LinesCount(edit) - first;
  }

  int startLine = first;
  if (ColorRules.Count() > 0)
    startLine = first > 0 ? first - ColorRules.Items(0).KeyMaxHeight + 1 : 0;
  if (startLine < 0) startLine = 0;
  int fromPos = edit.LineIndex(startLine);
  if (fromPos < 0) fromPos = textLength;
  int scanEnd = count > 0 ? FindScanEnd(edit, first, count) : fromPos;
  if (scanEnd > textLength) scanEnd = textLength;
  if (scanEnd < fromPos) scanEnd = fromPos;
  scan_start_ = fromPos;
  scan_end_ = scanEnd;

  key_list_.FreeAll();
  int index = CollectHotSpots(HotSpot, 0, text, fromPos, scanEnd, key_list_);
  if (settings.WantTabs) {
    TKeyDescr tab;
    tab.Color = settings.BackgroundColor;
    tab.Level = kLevelTab;
    for (int i = fromPos; i < scanEnd; ++i) {
      if (text[static_cast<std::size_t>(i)] != '\t') continue;
      tab.StartPos = tab.EndPos = i;
      key_list_.Put(index++, tab);
    }
  }
  if (RedrawAlways) {
    TKeyDescr caretLine;
    caretLine.StartPos = selStart - GetCaretColumn(edit);
    caretLine.EndPos = selStart;
    caretLine.Color = settings.FontColor;
    caretLine.Level = 0;
    key_list_.Put(index++, caretLine);
  }
  for (int r = 0; r < ColorRules.Count(); ++r)
    index = CollectKeys(ColorRules.Items(r), index, text, fromPos, scanEnd, key_list_, OnDraw,
                        draw_buffer_);
  if (selLength > 0) {
    TKeyDescr selection;
    selection.StartPos = selStart;
    selection.EndPos = selStart + selLength - 1;
    selection.Color = 255;
    selection.Level = kLevelSelection;
    key_list_.Put(index++, selection);
  }

  // Only the scanned text shows, so the colour map spans no more than it: a
  // record reaching beyond (a selection of the whole text, a report of
  // OnDraw) is cut to the scan. One character is kept on either side, so a
  // run that comes from a line above or goes on below still spans several
  // lines and is drawn as such.
  const int windowStart = fromPos > 0 ? fromPos - 1 : 0;
  const int windowEnd = scanEnd;
  if (key_list_.RangeStart < windowStart) key_list_.RangeStart = windowStart;
  if (key_list_.RangeEnd > windowEnd) key_list_.RangeEnd = windowEnd;
  if (key_list_.RangeStart < 0 || key_list_.RangeEnd < key_list_.RangeStart) {
    key_list_.FreeAll();
    return;
  }
  FillColorMap();
  MergeRuns();
}

void TColorMemoCore::FillColorMap() {
  // One entry per character of the range plus a spare that stays empty and
  // closes the last run.
  const std::size_t size =
      static_cast<std::size_t>(key_list_.RangeEnd) - static_cast<std::size_t>(key_list_.RangeStart) + 2;
  if (color_map_.size() < size) color_map_.resize(size);
  for (std::size_t i = 0; i < size; ++i) color_map_[i] = TColorCell();

  const int base = key_list_.RangeStart;
  for (int r = 0; r < key_list_.Count(); ++r) {
    const TKeyDescr& d = key_list_[r];
    if (d.StartPos == kFreePos || d.EndPos == kFreePos) continue;
    const int from = d.StartPos > key_list_.RangeStart ? d.StartPos : key_list_.RangeStart;
    const int to = d.EndPos < key_list_.RangeEnd ? d.EndPos : key_list_.RangeEnd;
    for (int pos = from; pos <= to; ++pos) {
      TColorCell& cell = color_map_[static_cast<std::size_t>(pos - base)];
      // The highest level wins; among equals the later record.
      if (cell.Level > d.Level) continue;
      cell.Color = d.Color;
      cell.Level = d.Level;
      cell.IsKeyword = d.IsKeyword;
      cell.Written = true;
    }
  }
}

void TColorMemoCore::MergeRuns() {
  const int base = key_list_.RangeStart;
  const int size = key_list_.RangeEnd - key_list_.RangeStart + 2;
  int runs = 0;
  int runStart = 0;
  for (int i = 1; i <= size; ++i) {
    const TColorCell& head = color_map_[static_cast<std::size_t>(runStart)];
    if (i < size) {
      const TColorCell& cell = color_map_[static_cast<std::size_t>(i)];
      if (cell.Color == head.Color && cell.Level == head.Level && cell.IsKeyword == head.IsKeyword &&
          cell.Written == head.Written)
        continue;
    }
    if (head.Written) {
      TKeyDescr run;
      run.StartPos = base + runStart;
      run.EndPos = base + i - 1;
      run.Color = head.Color;
      run.Level = head.Level;
      run.IsKeyword = head.IsKeyword;
      key_list_.PutRun(runs++, run);
    }
    runStart = i;
  }
  key_list_.Free(runs);
}

bool TColorMemoCore::CaretLineOnlyAfterChange(TEditRequests& edit) {
  if (RedrawAlways) return false;
  const int lineCount = edit.DisplayLineCount();
  const int last = lineCount - 1;
  const int length = edit.LineIndex(last) + edit.LineLength(last);
  const bool oneCharTyped = lineCount == LastLineCount && length == LastTextLength + 1;
  LastLineCount = lineCount;
  LastTextLength = length;
  return oneCharTyped;
}

}  // namespace versana
