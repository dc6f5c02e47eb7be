// TColorMemo: the reading text control. Qt paints the text, selection and
// background; the control then paints its coloured runs over it.
//
// Positions count from 0 and every line break counts as the two characters
// CR LF; lines and columns are display lines (a wrapped paragraph counts as
// several).
#pragma once

#include <QPlainTextEdit>
#include <string>

#include "color_rules.h"

namespace versana {

class THotSpot {
 public:
  unsigned char BeginChar = 30;
  unsigned char EndChar = 31;
  TColor Color = 16711680;
  TColor MarkerColor = clWindow;
  bool Active = false;
  bool Underlined = true;
  void Assign(const THotSpot& source) { *this = source; }
};

class TColorMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TColorMemo(QWidget* parent = nullptr);
  ~TColorMemo() override;

  // The text as 1251 bytes with CR LF line breaks.
  std::string Text() const;
  void SetText(const std::string& text1251);
  // Display lines: their number and the text of one (without line break).
  int LineCount() const;
  std::string LineText(int line) const;

  TDrawRules& ColorRules();
  void SetColorRules(const TDrawRules& rules);
  THotSpot& HotSpot();
  void SetHotSpot(const THotSpot& hotSpot);

  // Colours in the 32-bit form; system colours come from the palette.
  TColor TextColor() const;
  void SetTextColor(TColor color);
  TColor BackgroundColor() const;
  void SetBackgroundColor(TColor color);
  // Character set of the font, kept for the settings (Qt does not use it).
  int FontCharset = 204;

  int GetCaretLine();
  int GetCaretColumn();
  int GetFirstVisibleLine();
  void SetCaretLine(int line);
  void SetCaretColumn(int column);
  void ScrollBy(int columns, int lines);
  void MeasureVisibleLines();
  int VisibleLineCount();
  virtual void PaintColored(bool caretLineOnly);

  // A left-button press and release at client point (0, 0): repaints the
  // colours and puts the caret at the start of the text.
  void ClickAtOrigin();

  // Free for the owner: 1 while the main text shows a whole chapter.
  int Tag = 0;
  bool RedrawAlways = false;

 signals:
  // The text between the markers of the clicked hot spot, in 1251 bytes.
  void HotSpotClick(const std::string& src);
  void VScroll();
  void HScroll();
};

}  // namespace versana
