/*
 * Turns colour text into colours, compiles a rule's keyword list and marker-pair lists into lookup
 * tables, and scans a text for each rule's stretches. A rule's Set* methods and Prepare compile
 * its lists into keys_, key_table_ and pairs_, and CollectKeys then reads only those compiled
 * tables, not the lists. CollectKeys writes records into a TKeyDescrList from a given index and
 * returns the next free index, so a caller can run several rules into one list. TDrawRules owns
 * its rules through unique_ptr, so a reference from Add stays valid when more rules are added.
 */
#include "color_rules.h"

#include <cstring>
#include <string_view>

#include "text1251.h"

namespace versana {

namespace {

struct NamedColor {
  const char* Name;
  TColor Color;
};

// Matched against the trimmed, upper-cased text, so "navy" and " Navy " both give RGB(0, 0, 128).
constexpr NamedColor kNamedColors[] = {
    {"BLACK", RGBColor(0, 0, 0)},         {"MAROON", RGBColor(128, 0, 0)},
    {"GREEN", RGBColor(0, 128, 0)},       {"OLIVE", RGBColor(128, 128, 0)},
    {"NAVY", RGBColor(0, 0, 128)},        {"PURPLE", RGBColor(128, 0, 128)},
    {"TEAL", RGBColor(0, 128, 128)},      {"GRAY", RGBColor(128, 128, 128)},
    {"SILVER", RGBColor(192, 192, 192)},  {"RED", RGBColor(255, 0, 0)},
    {"LIME", RGBColor(0, 255, 0)},        {"YELLOW", RGBColor(255, 255, 0)},
    {"BLUE", RGBColor(0, 0, 255)},        {"FUCHSIA", RGBColor(255, 0, 255)},
    {"AQUA", RGBColor(0, 255, 255)},      {"WHITE", RGBColor(255, 255, 255)},
};

// What ParseColor returns for any text it cannot read.
constexpr TColor kWhite = RGBColor(255, 255, 255);

// -1 marks a byte that is not a hexadecimal digit; ReadHex rejects the whole text on it.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Hexadecimal digits as a 32-bit value; false when empty, not hexadecimal
// or wider than 32 bits.
bool ReadHex(std::string_view digits, std::uint32_t& value) {
  // Eight digits are at most 32 bits, so the sum cannot overflow; "FF8000" gives 0xFF8000.
  if (digits.empty() || digits.size() > 8) return false;
  value = 0;
  for (char c : digits) {
    const int d = HexDigit(c);
    if (d < 0) return false;
    value = value * 16 + static_cast<std::uint32_t>(d);
  }
  return true;
}

// True when every character is a blank or control character.
bool IsBlank(std::string_view text) {
  // The cast makes bytes 128 and above count as non-blank, so a line of Cyrillic letters in code
  // page 1251 is not blank.
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 33) return false;
  return true;
}

// The colour of a list line's colour part: the default when it is blank.
TColor ColorPart(std::string_view part, TColor defaultColor) {
  return IsBlank(part) ? defaultColor : ParseColor(std::string(part));
}

// Upper-cases the ASCII letters a-z in place; every other byte stays.
void UpperAsciiInPlace(char* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (p[i] >= 'a' && p[i] <= 'z') p[i] = static_cast<char>(p[i] - 32);
}

// The at sign and the Latin letters; everything else bounds a word.
bool IsWordChar(unsigned char c) { return (c >= 64 && c <= 90) || (c >= 97 && c <= 122); }

}  // namespace

// Names are tried first; otherwise the text is read as hexadecimal, with an optional '#' and an
// optional '$' that may carry a sign.
TColor ParseColor(const std::string& text) {
  std::string t = UpperAscii(Trim(text));
  // Ten characters are enough for the longest form "-$" plus eight digits; the longest name has
  // seven.
  if (t.size() > 10) t.resize(10);
  for (const NamedColor& named : kNamedColors)
    if (t == named.Name) return named.Color;

  // Only the first '#' is removed, so "#FF8000" reads as "FF8000".
  const std::size_t hash = t.find('#');
  if (hash != std::string::npos) t.erase(hash, 1);

  std::uint32_t number = 0;
  const std::size_t dollar = t.find('$');
  if (dollar != std::string::npos) {
    std::string_view rest(t);
    bool negative = false;
    // A '$' may stand only first or after one sign; "A$12" is neither and gives white.
    if (dollar == 1 && (t[0] == '-' || t[0] == '+')) negative = t[0] == '-';
    else if (dollar != 0) return kWhite;
    if (!ReadHex(rest.substr(dollar + 1), number)) return kWhite;
    // Two's complement negation: "-$1" gives 0xFFFFFFFF, which is white after the byte split.
    if (negative) number = ~number + 1;
  } else if (!ReadHex(t, number)) {
    return kWhite;
  }
  // Bits 16-23 are red, 8-15 green, 0-7 blue: 0xFF8000 gives RGB(255, 128, 0); bits above 23 are
  // dropped.
  return RGBColor((number >> 16) & 255, (number >> 8) & 255, number & 255);
}

TColorRule::TColorRule(TDrawRules* collection) : collection_(collection) {}

void TColorRule::SetKeywords(const std::vector<std::string>& lines) {
  CompileKeywords(lines);
  // Prepare passes the rule's own lists here, and assigning a vector to itself is skipped.
  if (&lines != &Keywords) Keywords = lines;
}

void TColorRule::SetKeyBegEndLst(const std::vector<std::string>& lines) {
  CompilePairs(lines, false);
  if (&lines != &KeyBegEndLst) KeyBegEndLst = lines;
}

void TColorRule::SetKeyLineEndLst(const std::vector<std::string>& lines) {
  CompilePairs(lines, true);
  if (&lines != &KeyLineEndLst) KeyLineEndLst = lines;
}

void TColorRule::CompileKeywords(const std::vector<std::string>& lines) {
  // Buffers keep their capacity: compiling runs inside painting.
  key_table_.assign(1, '*');
  color_count_ = 0;
  key_count_ = 0;
  int previousIndex = 1;
  for (const std::string& line : lines) {
    const std::size_t semicolon = line.find(';');
    const std::size_t keyLength = semicolon == std::string::npos ? line.size() : semicolon;
    const std::string_view view(line);
    // A line with a blank key part, such as ";RED", is skipped and adds no key.
    if (IsBlank(view) || IsBlank(view.substr(0, keyLength))) continue;

    const TColor color = semicolon == std::string::npos
                             ? DefKeyColor
                             : ColorPart(view.substr(semicolon + 1), DefKeyColor);
    int index = 0;
    // Equal colours share one table entry; index is 1-based, 0 meaning not found.
    for (int i = 0; i < color_count_ && index == 0; ++i)
      if (color_table_[static_cast<std::size_t>(i)] == color) index = i + 1;
    if (index == 0 && color_count_ < kColorTableSize) {
      color_table_[static_cast<std::size_t>(color_count_++)] = color;
      index = color_count_;
    }
    // When the colour table is full, a new colour takes the index of the key before it; the first
    // key falls back to index 1.
    if (index == 0) index = previousIndex;
    previousIndex = index;

    // keys_ only grows; key_count_ says how many of its entries the latest compile filled.
    if (key_count_ == static_cast<int>(keys_.size())) keys_.emplace_back();
    CompiledKey& key = keys_[static_cast<std::size_t>(key_count_++)];
    key.Key.assign(line, 0, keyLength);
    // Without key_case_ the keys are stored upper-cased and CollectKeys compares them with an
    // upper-cased copy of the text.
    if (!key_case_) UpperAsciiInPlace(key.Key.data(), key.Key.size());
    key.Color = color_table_[static_cast<std::size_t>(index - 1)];

    key_table_ += key.Key;
    key_table_ += "*+";
    key_table_ += static_cast<char>(index);
    key_table_ += '*';
  }
}

// The pairs are replaced only when the count changes, and replacing them drops every compiled
// mark.
void TColorRule::SetPairCapacity(int n) {
  if (n < 0) n = 0;
  if (static_cast<std::size_t>(n) == pairs_.size()) return;
  pairs_.assign(static_cast<std::size_t>(n), TKeyPair());
}

void TColorRule::CompilePairs(const std::vector<std::string>& lines, bool lineMarkers) {
  if (pairs_.empty()) SetPairCapacity(kPairCapacity);
  for (TKeyPair& pair : pairs_) {
    pair.BeginMark.clear();
    pair.EndMark.clear();
    pair.Color = 0;
    pair.FoundAt = -1;
  }
  // Lines beyond the pair capacity are ignored.
  const std::size_t count = lines.size() < pairs_.size() ? lines.size() : pairs_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view line(lines[i]);
    TKeyPair& pair = pairs_[i];
    std::string_view colorPart;
    if (lineMarkers) {
      // Line-marker forms: ";;RED" makes the mark ";" coloured red; any other line starting with
      // ';' is all mark with the default colour; otherwise the mark ends at the first ';'.
      if (line.substr(0, 2) == ";;") {
        pair.BeginMark.assign(1, ';');
        colorPart = line.substr(2);
      } else if (!line.empty() && line[0] == ';') {
        pair.BeginMark.assign(line);
      } else {
        const std::size_t semicolon = line.find(';');
        pair.BeginMark.assign(line.substr(0, semicolon));
        if (semicolon != std::string_view::npos) colorPart = line.substr(semicolon + 1);
      }
    } else {
      const std::size_t first = line.find(';');
      // A line with no ';' or a leading ';' leaves its pair empty, and CollectKeys stops at the
      // first empty begin mark, so later pairs are not searched.
      if (first == std::string_view::npos || first == 0) continue;
      const std::size_t second = line.find(';', first + 1);
      pair.BeginMark.assign(line.substr(0, first));
      pair.EndMark.assign(line.substr(first + 1, second == std::string_view::npos
                                                     ? std::string_view::npos
                                                     : second - first - 1));
      if (second != std::string_view::npos) colorPart = line.substr(second + 1);
    }
    // Marks longer than kMaxMarkLength are cut to it.
    if (pair.BeginMark.size() > kMaxMarkLength) pair.BeginMark.resize(kMaxMarkLength);
    if (pair.EndMark.size() > kMaxMarkLength) pair.EndMark.resize(kMaxMarkLength);
    pair.Color = ColorPart(colorPart, DefKeyColor);
  }
}

bool TColorRule::Prepare() {
  // Both pair lists compile into the one pairs_ table; for dtBeginLineEnd the line-end list is
  // compiled last and is the one searched.
  bool has = !KeyBegEndLst.empty();
  SetKeyBegEndLst(KeyBegEndLst);
  if (KeyDrawingType == dtKeyShow) {
    SetKeywords(Keywords);
    has = has || !Keywords.empty();
  }
  if (KeyDrawingType == dtBeginLineEnd) {
    SetKeyLineEndLst(KeyLineEndLst);
    has = has || !KeyLineEndLst.empty();
  }
  return has;
}

void TColorRule::Assign(const TColorRule& source) {
  if (&source == this) return;
  KeyDrawingType = source.KeyDrawingType;
  ZOrder = source.ZOrder;
  KeyMaxHeight = source.KeyMaxHeight;
  // key_case_ is copied before SetKeywords because compiling upper-cases the keys according to it.
  key_case_ = source.key_case_;
  Enabled = source.Enabled;
  PartWord = source.PartWord;
  DefKeyColor = source.DefKeyColor;
  KeyBrushColor = source.KeyBrushColor;
  SetKeywords(source.Keywords);
  // This order leaves pairs_ holding the begin/end pairs until Prepare compiles again.
  SetKeyLineEndLst(source.KeyLineEndLst);
  SetKeyBegEndLst(source.KeyBegEndLst);
}

// Scans text[fromPos, scanEnd) for the rule's stretches and stores each as a record with inclusive
// absolute positions, starting at list index `index`; returns the next free index.
int CollectKeys(TColorRule& rule, int index, const std::string& text, int fromPos, int scanEnd,
                TKeyDescrList& list, const TDrawEvent& onDraw, std::vector<TKeyDescr>& drawBuffer) {
  if (!rule.Enabled) return index;
  if (fromPos < 0) fromPos = 0;
  if (scanEnd > static_cast<int>(text.size())) scanEnd = static_cast<int>(text.size());
  // An empty range yields nothing, except that dtEventDraw still asks its handler.
  if (scanEnd <= fromPos && rule.KeyDrawingType != dtEventDraw) return index;
  const std::size_t length = static_cast<std::size_t>(scanEnd - fromPos);

  switch (rule.KeyDrawingType) {
    case dtKeyShow: {
      if (rule.key_count_ == 0) return index;
      std::string_view hay(text.data() + fromPos, length);
      // The upper-cased copy lives in the rule, so its buffer is reused from call to call.
      if (!rule.key_case_) {
        rule.upper_copy_.assign(hay.data(), hay.size());
        UpperAsciiInPlace(rule.upper_copy_.data(), rule.upper_copy_.size());
        hay = rule.upper_copy_;
      }
      for (int k = 0; k < rule.key_count_; ++k) {
        const TColorRule::CompiledKey& key = rule.keys_[static_cast<std::size_t>(k)];
        const std::size_t keyLength = key.Key.size();
        for (std::size_t at = hay.find(key.Key); at != std::string_view::npos;
             at = hay.find(key.Key, at + keyLength)) {
          if (!rule.PartWord) {
            // Whole-word test: an '@' or Latin letter on either side rejects the hit; bytes of 128
            // and above never do.
            if (at > 0 && IsWordChar(static_cast<unsigned char>(hay[at - 1]))) continue;
            const std::size_t after = at + keyLength;
            if (after < hay.size() && IsWordChar(static_cast<unsigned char>(hay[after]))) continue;
          }
          TKeyDescr d;
          d.StartPos = fromPos + static_cast<std::int32_t>(at);
          // EndPos is inclusive: "AND" at offset 6 with fromPos 10 gives StartPos 16, EndPos 18.
          d.EndPos = d.StartPos + static_cast<std::int32_t>(keyLength) - 1;
          d.Color = key.Color;
          d.Level = rule.ZOrder;
          d.IsKeyword = true;
          list.Put(index++, d);
        }
      }
      return index;
    }

    case dtBeginEnd:
    case dtBeginLineEnd: {
      const std::string_view hay(text.data() + fromPos, length);
      std::size_t pos = 0;
      // Each round takes the earliest begin mark among the pairs; on equal positions the pair
      // listed first wins.
      while (pos < hay.size()) {
        TKeyPair* first = nullptr;
        for (TKeyPair& pair : rule.pairs_) {
          if (pair.BeginMark.empty()) break;
          const std::size_t at = hay.find(pair.BeginMark, pos);
          pair.FoundAt = at == std::string_view::npos ? -1 : static_cast<std::int32_t>(at);
          if (pair.FoundAt >= 0 && (first == nullptr || pair.FoundAt < first->FoundAt))
            first = &pair;
        }
        if (first == nullptr) break;
        const std::size_t begin = static_cast<std::size_t>(first->FoundAt);
        TKeyDescr d;
        d.StartPos = fromPos + static_cast<std::int32_t>(begin);
        d.Color = first->Color;
        d.Level = rule.ZOrder;
        if (rule.KeyDrawingType == dtBeginEnd) {
          // The end mark is searched from the character after the begin mark's first one, so it
          // may overlap the rest of the begin mark.
          const std::size_t end = hay.find(first->EndMark, begin + 1);
          // A begin mark without its end ends this rule's stretches.
          if (end == std::string_view::npos) break;
          d.EndPos = fromPos + static_cast<std::int32_t>(end + first->EndMark.size()) - 1;
          pos = end + 1;
        } else {
          // Line markers have no end mark, so the run ends just before CR: "//" at 2 in "x
          // //c\r\ny" ends at offset 4; with no CR LF it runs to scanEnd - 1.
          const std::size_t crlf = hay.find("\r\n", begin);
          if (crlf == std::string_view::npos) {
            d.EndPos = scanEnd - 1;
            pos = hay.size();
          } else {
            d.EndPos = fromPos + static_cast<std::int32_t>(crlf + first->EndMark.size()) - 1;
            pos = crlf + 1;
          }
        }
        list.Put(index++, d);
      }
      return index;
    }

    case dtEventDraw: {
      // The handler gets the rule, fromPos and the zeroed buffer, and reports offsets from fromPos
      // and the number of records it filled.
      if (!onDraw || drawBuffer.empty()) return index;
      for (TKeyDescr& r : drawBuffer) r = TKeyDescr{0, 0, 0, 0, false};
      int itemsCount = 0;
      onDraw(rule, fromPos, drawBuffer.data(), itemsCount);
      if (itemsCount > static_cast<int>(drawBuffer.size()))
        itemsCount = static_cast<int>(drawBuffer.size());
      // Reports outside the text are dropped or cut to it: a handler's slip
      // must not make the colour map span more than the text.
      const std::int64_t last = static_cast<std::int64_t>(text.size()) - 1;
      for (int i = 0; i < itemsCount; ++i) {
        const TKeyDescr& r = drawBuffer[static_cast<std::size_t>(i)];
        // 64-bit sums keep large handler offsets from overflowing before the range cut.
        std::int64_t start = static_cast<std::int64_t>(r.StartPos) + fromPos;
        std::int64_t end = static_cast<std::int64_t>(r.EndPos) + fromPos;
        if (start > end || end < 0 || start > last) continue;
        if (start < 0) start = 0;
        if (end > last) end = last;
        // An empty text has no character to colour: the cut leaves end < start.
        if (start > end) continue;
        TKeyDescr d;
        d.StartPos = static_cast<std::int32_t>(start);
        d.EndPos = static_cast<std::int32_t>(end);
        d.Color = r.Color;
        // A record's level 0 means "use the rule's ZOrder".
        d.Level = r.Level != 0 ? r.Level : rule.ZOrder;
        list.Put(index++, d);
      }
      return index;
    }
  }
  return index;
}

void TDrawRules::Clear() { rules_.clear(); }

// Drops every existing rule and leaves one whole-word or part-word keyword rule at level 1; its
// keyword list is still empty.
TColorRule& SetHighlightRule(TDrawRules& rules, TColor color, bool partWord) {
  rules.Clear();
  TColorRule& rule = rules.Add();
  rule.KeyDrawingType = dtKeyShow;
  rule.DefKeyColor = color;
  rule.ZOrder = 1;
  rule.PartWord = partWord;
  return rule;
}

// A nesting depth; EndUpdate never takes it below 0.
void TDrawRules::BeginUpdate() { ++update_depth_; }

void TDrawRules::EndUpdate() {
  if (update_depth_ > 0) --update_depth_;
}

int TDrawRules::Count() const { return static_cast<int>(rules_.size()); }

TColorRule& TDrawRules::Add() {
  rules_.push_back(std::make_unique<TColorRule>(this));
  return *rules_.back();
}

// at() throws std::out_of_range for an index outside 0 to Count() - 1.
TColorRule& TDrawRules::Items(int index) { return *rules_.at(static_cast<std::size_t>(index)); }

const TColorRule& TDrawRules::Items(int index) const {
  return *rules_.at(static_cast<std::size_t>(index));
}

// While NeedsPrepare is false, a call only sets it, so compiling happens on the following call.
// Compiling runs every rule's Prepare and leaves the flag set only when no rule has any list.
void TDrawRules::PrepareRules() {
  if (!NeedsPrepare) {
    NeedsPrepare = true;
    return;
  }
  bool anyKeys = false;
  for (auto& rule : rules_)
    if (rule->Prepare()) anyKeys = true;
  NeedsPrepare = !anyKeys;
}

void TDrawRules::Assign(const TDrawRules& source) {
  if (&source == this) return;
  Clear();
  // Each copy is a new rule owned by this collection, with its lists compiled again.
  for (const auto& rule : source.rules_) Add().Assign(*rule);
}

}  // namespace versana
