// The colour rules from arbitrary list lines over an arbitrary text:
// ParseColor, compiling keywords and marker pairs, and CollectKeys of every
// drawing type. Every stretch must start inside the scanned text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "color_rules.h"
#include "fuzz_input.h"
#include "key_descr.h"

using namespace versana;

namespace {

std::vector<std::string> Lines(const std::string& field) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= field.size(); ++i) {
    if (i == field.size() || field[i] == '\n') {
      lines.push_back(field.substr(start, i - start));
      start = i + 1;
    }
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  const std::uint8_t flags = in.Byte();
  const int fromBias = in.Between(-2, 40);
  const int endBias = in.Between(-40, 2);
  const std::vector<std::string> keywords = Lines(in.Field());
  const std::vector<std::string> pairs = Lines(in.Field());
  const std::vector<std::string> markers = Lines(in.Field());
  const std::string text = in.Rest();

  for (const std::string& line : keywords) ParseColor(line);

  TDrawRules rules;
  TColorRule& rule = rules.Add();
  rule.SetKeyCase(flags & 1);
  rule.PartWord = flags & 2;
  rule.ZOrder = flags;
  rule.SetKeywords(keywords);
  rule.SetKeyBegEndLst(pairs);
  rule.SetKeyLineEndLst(markers);
  if (flags & 4) rule.SetKeyBegEndLst(pairs);  // whichever list came last holds the table

  const int textSize = static_cast<int>(text.size());
  const int fromPos = fromBias;
  const int scanEnd = textSize + endBias;
  std::vector<TKeyDescr> drawBuffer(flags & 8 ? 4 : 0);
  const TDrawEvent onDraw = [&](TColorRule&, int, TKeyDescr* a, int& itemsCount) {
    // A careless handler: reports outside the text and more than it may.
    a[0] = TKeyDescr{-5, textSize + 5, 1, 0, false};
    itemsCount = 1000;
  };
  for (TKeyDrawingType type : {dtKeyShow, dtBeginEnd, dtBeginLineEnd, dtEventDraw}) {
    rule.KeyDrawingType = type;
    TKeyDescrList list;
    const int used = CollectKeys(rule, 0, text, fromPos, scanEnd, list, onDraw, drawBuffer);
    if (used != list.Count()) fuzz::Fail("index does not match the records written");
    for (int i = 0; i < used; ++i) {
      const TKeyDescr& d = list[i];
      if (d.StartPos < 0 || d.StartPos >= textSize) fuzz::Fail("stretch starts outside the text");
      if (type != dtEventDraw && (d.StartPos < fromPos || d.StartPos >= scanEnd))
        fuzz::Fail("stretch starts outside the scanned text");
    }
  }
  rules.NeedsPrepare = true;
  rules.PrepareRules();
  TDrawRules copy;
  copy.Assign(rules);
  return 0;
}
