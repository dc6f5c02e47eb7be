// A simulated edit control for driving the colour memo core without a
// window: no wrapping, every line 10 pixels high, lines split at CR LF.
#pragma once

#include <string>
#include <vector>

#include "memo_core.h"

namespace versana {

class FakeEdit : public TEditRequests {
 public:
  static constexpr int kLineHeight = 10;

  explicit FakeEdit(std::string text = std::string()) { SetText(std::move(text)); }

  void SetText(std::string text) {
    text_ = std::move(text);
    starts_.assign(1, 0);
    for (std::size_t i = 0; i + 1 < text_.size(); ++i)
      if (text_[i] == '\r' && text_[i + 1] == '\n') starts_.push_back(static_cast<int>(i + 2));
  }

  const std::string& Text() override { return text_; }
  int DisplayLineCount() override { return static_cast<int>(starts_.size()); }
  int LineFromChar(int pos) override {
    int line = 0;
    while (line + 1 < DisplayLineCount() && starts_[line + 1] <= pos) ++line;
    return line;
  }
  int LineIndex(int line) override {
    if (line == -1) line = LineFromChar(sel_start_);
    return line >= 0 && line < DisplayLineCount() ? starts_[line] : -1;
  }
  int LineLength(int line) override {
    if (line < 0 || line >= DisplayLineCount()) return 0;
    const int end = line + 1 < DisplayLineCount() ? starts_[line + 1] - 2
                                                  : static_cast<int>(text_.size());
    return end - starts_[line];
  }
  int FirstVisibleLine() override { return top_; }
  int ClientY(int pos) override { return (LineFromChar(pos) - top_) * kLineHeight + 1; }
  int ClientBottom() override { return bottom_; }
  int SelStart() override { return sel_start_; }
  int SelLength() override { return sel_length_; }
  void SetSel(int start, int length) override {
    sel_start_ = start;
    sel_length_ = length;
  }
  void ScrollLines(int lines) override { top_ += lines; }

  // Pixels of client area: lines 0 .. n - 1 from the top fit wholly when
  // bottom is n * 10 + 2.
  void SetBottom(int bottom) { bottom_ = bottom; }
  void SetTop(int top) { top_ = top; }

 private:
  std::string text_;
  std::vector<int> starts_;
  int top_ = 0;
  int bottom_ = 10000;
  int sel_start_ = 0;
  int sel_length_ = 0;
};

}  // namespace versana
