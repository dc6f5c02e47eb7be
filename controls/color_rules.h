// Colour rules of the colour memo: what stretches of the text are coloured,
// in which colour and with which priority. Qt-free: tests drive it directly.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "colors.h"
#include "key_descr.h"

namespace versana {

enum TKeyDrawingType { dtKeyShow = 0, dtEventDraw = 1, dtBeginEnd = 2, dtBeginLineEnd = 3 };

// Reads a colour name, "#RRGGBB", "$RRGGBB" or bare hexadecimal digits;
// white when it cannot be read.
TColor ParseColor(const std::string& text);

// Colours in one rule's colour table at most; later new colours reuse the
// previous keyword's.
constexpr int kColorTableSize = 41;
// Begin/end pairs one rule holds at most; later list lines are ignored.
constexpr int kPairCapacity = 40;
// Marks are cut to this many characters.
constexpr std::size_t kMaxMarkLength = 6;

// A begin mark and its end mark (empty for line markers), with a colour.
struct TKeyPair {
  std::string BeginMark;
  std::string EndMark;
  TColor Color = 0;
  std::int32_t FoundAt = -1;
};

class TDrawRules;
class TColorRule;

// Fills at most the buffer's capacity of records with positions relative to
// `fromPos` and sets `itemsCount`; reports beyond the capacity are not read.
using TDrawEvent =
    std::function<void(TColorRule& sender, int fromPos, TKeyDescr* a, int& itemsCount)>;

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

  // Stores the flag only; keys are folded when the list is next compiled.
  bool KeyCase() const { return key_case_; }
  void SetKeyCase(bool value) { key_case_ = value; }

  // Compiles the lists the drawing type uses; true when the rule has keys.
  bool Prepare();

  // Copies the settings and lists of `source` (not KeySelColor, IntChar),
  // compiling each list.
  void Assign(const TColorRule& source);

  // Compiled keyword table: "*" then key "*+" index "*" for every key.
  const std::string& KeyTable() const { return key_table_; }
  // The compiled colours; colour index i is entry i - 1.
  int ColorCount() const { return color_count_; }
  TColor ColorTableEntry(int entry) const { return color_table_[static_cast<std::size_t>(entry)]; }
  // The pair table of whichever pair list was compiled last; empty until the
  // first compile of one.
  const std::vector<TKeyPair>& Pairs() const { return pairs_; }
  // Resizes the pair table to `n` cleared records when `n` differs.
  void SetPairCapacity(int n);

  TDrawRules* Collection() const { return collection_; }

 private:
  friend int CollectKeys(TColorRule& rule, int index, const std::string& text, int fromPos,
                         int scanEnd, TKeyDescrList& list, const TDrawEvent& onDraw,
                         std::vector<TKeyDescr>& drawBuffer);

  struct CompiledKey {
    std::string Key;
    TColor Color = 0;
  };

  void CompileKeywords(const std::vector<std::string>& lines);
  void CompilePairs(const std::vector<std::string>& lines, bool lineMarkers);

  TDrawRules* collection_ = nullptr;
  bool key_case_ = false;
  std::string key_table_;
  std::array<TColor, kColorTableSize> color_table_{};
  int color_count_ = 0;
  // Keys in table order, kept apart from the table so that keys holding "*"
  // or longer than 31 characters still match whole and literally.
  std::vector<CompiledKey> keys_;
  int key_count_ = 0;
  std::vector<TKeyPair> pairs_;
  // Upper-cased copy of the scanned text; persists between paints.
  std::string upper_copy_;
};

// Appends the stretches `rule` finds in text[fromPos, scanEnd) to `list`
// from `index` on and returns the first index it did not use. A disabled
// rule adds nothing. `onDraw` and `drawBuffer` (its size is the capacity)
// serve rules of type dtEventDraw; without either they add nothing.
int CollectKeys(TColorRule& rule, int index, const std::string& text, int fromPos, int scanEnd,
                TKeyDescrList& list, const TDrawEvent& onDraw, std::vector<TKeyDescr>& drawBuffer);

class TDrawRules {
 public:
  TDrawRules() = default;
  TDrawRules(const TDrawRules&) = delete;
  TDrawRules& operator=(const TDrawRules&) = delete;

  void Clear();
  // Updates need no deferral here; kept for callers that bracket changes.
  void BeginUpdate();
  void EndUpdate();
  int Count() const;
  // A new rule with the defaults, at the end.
  TColorRule& Add();
  // Requires 0 <= index < Count().
  TColorRule& Items(int index);
  const TColorRule& Items(int index) const;
  // Compiles every rule when NeedsPrepare is set and leaves it set only
  // while no rule has keys; otherwise compiles nothing and sets it, so rules
  // with keys are compiled at every second call.
  void PrepareRules();
  // Replaces the rules by copies of `source`'s.
  void Assign(const TDrawRules& source);

  bool NeedsPrepare = true;

 private:
  std::vector<std::unique_ptr<TColorRule>> rules_;
  int update_depth_ = 0;
};

// Leaves exactly one rule in `rules`: the keyword rule the reader colours
// found words and headings with (dtKeyShow, ZOrder 1, `color` for lines
// without a colour, `partWord`), with no keywords yet. Returns it so the
// caller can add its keywords.
TColorRule& SetHighlightRule(TDrawRules& rules, TColor color, bool partWord);


}  // namespace versana
