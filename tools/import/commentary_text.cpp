/*
 * Turns one comment's OSIS markup into plain paragraphs with references made hot spots.
 * Flattener::Run cuts the raw text at '<' and '>' into text runs, decoded of entities, and tags.
 * Text goes into the current paragraph or, while a <reference> is open, into the held reference
 * text. Breaking tags end the paragraph. A closing </reference> hands its osisRef to the caller's
 * ReferenceForms and places the forms it returns. EndParagraph tightens punctuation after hot
 * spots and keeps each non-empty paragraph.
 */
#include "commentary_text.h"

#include <cstdlib>

#include "code_page.h"
#include "module_writer.h"

namespace versana::import {
namespace {

// Elements that end a paragraph where they begin or end.
bool BreaksParagraph(const std::string& name) {
  // Names are compared whole, so "lb" breaks a paragraph but "lbx" does not.
  static const char* const kBreaks[] = {"div", "p", "lb", "br", "title", "item", "list",
                                        "l", "lg", "row", "table", "head"};
  for (const char* breaking : kBreaks) {
    if (name == breaking) return true;
  }
  return false;
}

// The value of attribute `name` in a start tag's text; empty when absent.
std::string Attribute(const std::string& tag, const std::string& name) {
  for (std::size_t at = tag.find(name + "="); at != std::string::npos;
       at = tag.find(name + "=", at + 1)) {
    // A match counts only at the start of the tag or after whitespace, so "xosisRef=" is not read
    // as osisRef.
    if (at > 0 && tag[at - 1] != ' ' && tag[at - 1] != '\t' && tag[at - 1] != '\n') continue;
    const std::size_t open = at + name.size() + 1;
    // Only quoted values are read; the same quote mark ends them, and an unquoted value makes the
    // loop try the next occurrence.
    if (open >= tag.size() || (tag[open] != '"' && tag[open] != '\'')) continue;
    const std::size_t close = tag.find(tag[open], open + 1);
    if (close == std::string::npos) return {};
    return tag.substr(open + 1, close - open - 1);
  }
  return {};
}

// The character an entity names ("amp", "#8212", "#x2014"); false when the
// entity is unknown, so it stays as written.
bool DecodeEntity(const std::string& name, std::string& out) {
  static const std::pair<const char*, char32_t> kNamed[] = {
      {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", ' '}};
  for (const auto& [entity, code] : kNamed) {
    if (name == entity) {
      AppendUtf8(out, code);
      return true;
    }
  }
  // Numeric entities: "#8212" is decimal and "#x2014" hex, at most six digits. strtoul must
  // consume every digit, so "#12a" is refused, as are zero, values above U+10FFFF and surrogates.
  if (name.size() < 2 || name[0] != '#') return false;
  const bool hex = name[1] == 'x' || name[1] == 'X';
  const std::string digits = name.substr(hex ? 2 : 1);
  if (digits.empty() || digits.size() > 6) return false;
  char* end = nullptr;
  const unsigned long code = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
  if (*end != '\0' || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return false;
  }
  AppendUtf8(out, static_cast<char32_t>(code));
  return true;
}

// Plain text for the paragraph being built: control characters, which
// include the hot-spot markers, are reserved for references.
void AppendText(const std::string& text, std::string& out) {
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    // Bytes below 0x20 other than tab, LF and CR are dropped; bytes of 0x80 and above, UTF-8
    // letters included, are kept.
    if (byte >= 0x20 || c == '\t' || c == '\n' || c == '\r') out += c;
  }
}

// Text with its entities decoded.
std::string Decoded(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      const std::size_t semi = text.find(';', i + 1);
      // An entity counts only when its ';' is within 10 bytes of the '&': "&amp;" is decoded,
      // otherwise the '&' stays as text and scanning resumes at the next byte.
      if (semi != std::string::npos && semi - i <= 10 &&
          DecodeEntity(text.substr(i + 1, semi - i - 1), out)) {
        i = semi;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

bool HoldsDigit(const std::string& text) {
  return text.find_first_of("0123456789") != std::string::npos;
}

class Flattener {
 public:
  // Holds the forms by reference, so they must outlive the Flattener; FlattenComment keeps both
  // for one call.
  explicit Flattener(const ReferenceForms& forms) : forms_(forms) {}

  std::vector<std::string> Run(const std::string& raw) {
    std::size_t i = 0;
    while (i < raw.size()) {
      const std::size_t open = raw.find('<', i);
      Text(Decoded(raw.substr(i, open == std::string::npos ? std::string::npos : open - i)));
      if (open == std::string::npos) break;
      const std::size_t close = raw.find('>', open);
      if (close == std::string::npos) {
        // A "<" that opens no tag is text.
        Text(Decoded(raw.substr(open)));
        break;
      }
      Tag(raw.substr(open + 1, close - open - 1));
      i = close + 1;
    }
    EndParagraph();
    // The paragraphs are moved out, so each Flattener is meant for one Run.
    return std::move(paragraphs_);
  }

 private:
  void Text(const std::string& text) {
    if (inReference_) {
      referenceText_ += text;
    } else {
      AppendText(text, paragraph_);
    }
  }

  void Tag(const std::string& tag) {
    // The name ends at a blank, '/', tab or newline: "lb/" gives "lb" and "/p" gives a closing
    // "p".
    const bool closing = !tag.empty() && tag[0] == '/';
    const std::size_t nameStart = closing ? 1 : 0;
    std::size_t nameEnd = nameStart;
    while (nameEnd < tag.size() && tag[nameEnd] != ' ' && tag[nameEnd] != '/' &&
           tag[nameEnd] != '\t' && tag[nameEnd] != '\n') {
      ++nameEnd;
    }
    const std::string name = tag.substr(nameStart, nameEnd - nameStart);
    if (name == "reference") {
      // A self-closing <reference/> and a </reference> with none open do nothing; a second opening
      // tag restarts the held text.
      if (!closing && tag.back() != '/') {
        inReference_ = true;
        referenceText_.clear();
        osisRef_ = Decoded(Attribute(tag, "osisRef"));
      } else if (closing && inReference_) {
        inReference_ = false;
        EndReference();
      }
      return;
    }
    if (name == "cell") {
      Text(" ");
      return;
    }
    // Opening and closing tags both break, so "<p>a</p><p>b</p>" gives "a" and "b"; the empty
    // paragraphs between them are dropped.
    if (BreaksParagraph(name)) EndParagraph();
  }

  void EndReference() {
    std::string ref = osisRef_;
    const std::size_t colon = ref.find(':');
    // "Scofield:Mt 4:8" links to another note: the place is after the
    // module's name, which holds no digit.
    if (colon != std::string::npos && !HoldsDigit(ref.substr(0, colon))) ref.erase(0, colon + 1);
    const std::vector<std::string> found = ref.empty() ? std::vector<std::string>() : forms_(ref);
    std::string hot;
    for (const std::string& form : found) hot += (hot.empty() ? "" : "; ") + form;
    // No forms keep the text alone; text with a digit such as "Mt 4:8" is replaced by the forms;
    // other text such as "see Genesis" keeps and is followed by them, with the forms set off by
    // blanks.
    if (hot.empty()) {
      AppendText(referenceText_, paragraph_);
    } else if (HoldsDigit(referenceText_)) {
      paragraph_ += " " + hot + " ";
    } else {
      AppendText(referenceText_, paragraph_);
      paragraph_ += " " + hot + " ";
    }
  }

  void EndParagraph() {
    // While a reference is open the paragraph goes on, and its text is placed when the reference
    // closes.
    if (inReference_) return;  // a break inside a reference's text is no paragraph
    std::string text = JoinVerseLines(paragraph_);
    // Punctuation right after a reference needs no blank before it.
    for (const char* mark : {" ;", " ,", " .", " )", " :"}) {
      for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        // The blank is erased only after kHotEnd; at is not advanced then, so the next search
        // starts where the mark now stands.
        if (at > 0 && text[at - 1] == kHotEnd) {
          text.erase(at, 1);
        } else {
          ++at;
        }
      }
    }
    if (!text.empty()) paragraphs_.push_back(std::move(text));
    paragraph_.clear();
  }

  const ReferenceForms& forms_;
  std::vector<std::string> paragraphs_;
  std::string paragraph_;
  bool inReference_ = false;
  std::string referenceText_;
  std::string osisRef_;
};

}  // namespace

// ("Jer", 4, 23, 27) gives kHotBegin "Jer 4:23-27" kHotEnd; a toVerse not above verse gives "Jer
// 4:23".
std::string HotReference(const std::string& osis, int chapter, int verse, int toVerse) {
  std::string text = std::string(1, kHotBegin) + osis + " " + std::to_string(chapter) + ":" +
                     std::to_string(verse);
  if (toVerse > verse) text += "-" + std::to_string(toVerse);
  return text + kHotEnd;
}

std::vector<std::string> FlattenComment(const std::string& raw, const ReferenceForms& forms) {
  return Flattener(forms).Run(raw);
}

}  // namespace versana::import
