// Colour rules of the colour memo: what stretches of the text are coloured,
// in which colour and with which priority. Qt-free: tests drive it directly.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace versana {

// red + green × 256 + blue × 65536; with the top bit set, a system colour.
using TColor = std::uint32_t;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clWindow = 0x80000005;

enum TKeyDrawingType { dtKeyShow = 0, dtEventDraw = 1, dtBeginEnd = 2, dtBeginLineEnd = 3 };

// Reads a colour name, "#RRGGBB", "$RRGGBB" or bare hexadecimal digits;
// white when it cannot be read.
TColor ParseColor(const std::string& text);

class TDrawRules;

class TColorRule {
 public:
  explicit TColorRule(TDrawRules* collection = nullptr);

  std::uint8_t ZOrder = 0;
  std::string IntChar;
  int KeyMaxHeight = 1;
  TKeyDrawingType KeyDrawingType = dtBeginEnd;
  bool Enabled = true;
  bool PartWord = false;
  TColor DefKeyColor = 255;
  TColor KeySelColor = 65535;
  TColor KeyBrushColor = clWindow;

  // The three lists. Adding lines to them directly takes effect when the
  // rules are next prepared; the setters compile at once.
  std::vector<std::string> Keywords;
  std::vector<std::string> KeyBegEndLst;
  std::vector<std::string> KeyLineEndLst;
  void SetKeywords(const std::vector<std::string>& lines);
  void SetKeyBegEndLst(const std::vector<std::string>& lines);
  void SetKeyLineEndLst(const std::vector<std::string>& lines);

  bool KeyCase() const { return key_case_; }
  void SetKeyCase(bool value) { key_case_ = value; }

  // Compiles the lists the drawing type uses; true when the rule has keys.
  bool Prepare();

  void Assign(const TColorRule& source);

  // Compiled keyword table: "*" then key "*+" index "*" for every key.
  const std::string& KeyTable() const { return key_table_; }

 private:
  // Implementation state is the control's own; see color_rules.cpp.
  bool key_case_ = false;
  std::string key_table_;
  friend class ColorRuleCompiler;
};

class TDrawRules {
 public:
  void Clear();
  void BeginUpdate();
  void EndUpdate();
  int Count() const;
  TColorRule& Add();
  TColorRule& Items(int index);
  const TColorRule& Items(int index) const;
  // Compiles the rules when NeedsPrepare is set; see the control's notes on
  // why this alternates.
  void PrepareRules();
  // Replaces the rules by copies of `source`'s.
  void Assign(const TDrawRules& source);

  bool NeedsPrepare = true;

 private:
  std::vector<std::unique_ptr<TColorRule>> rules_;
  int update_depth_ = 0;
};

}  // namespace versana
