#include "reference_sources.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <tuple>

namespace versana::import {
namespace {

// The value of attribute `name` in the tag `tag` ("<ref osisRef=\"...\">"),
// or an empty text.
std::string AttributeValue(const std::string& tag, const std::string& name) {
  const std::string key = " " + name + "=\"";
  const std::size_t at = tag.find(key);
  if (at == std::string::npos) return "";
  const std::size_t start = at + key.size();
  const std::size_t end = tag.find('"', start);
  return end == std::string::npos ? "" : tag.substr(start, end - start);
}

// Whether `text` holds the element `element` at `at` ("<ref" followed by a
// blank, ">" or "/", so that <reference> is no <ref>).
bool TagAt(const std::string& text, std::size_t at, const std::string& element) {
  if (text.compare(at, element.size() + 1, "<" + element) != 0) return false;
  const std::size_t after = at + element.size() + 1;
  return after < text.size() && (text[after] == ' ' || text[after] == '>' || text[after] == '/');
}

bool ParseNumber(const std::string& text, int& value) {
  if (text.empty() || text.size() > 4) return false;
  value = 0;
  for (const char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
    value = value * 10 + (c - '0');
  }
  return value > 0;
}

bool IsNumberPart(const std::string& word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == ':' || c == '-' || c == ',';
  });
}

}  // namespace

std::vector<std::vector<std::string>> TopicLineRefs(const std::string& entry) {
  std::vector<std::vector<std::string>> lines(1);
  for (std::size_t at = entry.find('<'); at != std::string::npos; at = entry.find('<', at + 1)) {
    const std::size_t end = entry.find('>', at);
    if (end == std::string::npos) break;
    if (TagAt(entry, at, "lb") || TagAt(entry, at, "item") || TagAt(entry, at, "/item") ||
        TagAt(entry, at, "list") || TagAt(entry, at, "/list")) {
      if (!lines.back().empty()) lines.emplace_back();
    } else if (TagAt(entry, at, "ref")) {
      const std::string ref = AttributeValue(entry.substr(at, end - at + 1), "osisRef");
      if (!ref.empty()) lines.back().push_back(ref);
    }
  }
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

bool ParseOsisRef(const std::string& ref, XrefPlace& place) {
  const std::string first = ref.substr(0, ref.find('-'));
  const std::size_t dot1 = first.find('.');
  if (dot1 == std::string::npos || dot1 == 0) return false;
  const std::size_t dot2 = first.find('.', dot1 + 1);
  XrefPlace parsed;
  parsed.Osis = first.substr(0, dot1);
  if (!ParseNumber(first.substr(dot1 + 1, dot2 == std::string::npos ? std::string::npos : dot2 - dot1 - 1),
                   parsed.Chapter)) {
    return false;
  }
  parsed.Verse = 1;
  if (dot2 != std::string::npos && !ParseNumber(first.substr(dot2 + 1), parsed.Verse)) return false;
  place = parsed;
  return true;
}

std::vector<XrefPair> TopicLinePairs(const std::vector<XrefPlace>& places, std::size_t maxPlaces) {
  // A topical line can list thousands of places (Nave's longest run to
  // tens of thousands): the places met so far are looked up in a set, and
  // the count stops mattering once it passes maxPlaces.
  std::vector<XrefPlace> distinct;
  std::set<std::tuple<const std::string&, int, int>> seen;
  std::vector<XrefPair> pairs;
  for (const XrefPlace& place : places) {
    if (!seen.insert({place.Osis, place.Chapter, place.Verse}).second) continue;
    distinct.push_back(place);
    if (distinct.size() > maxPlaces) return pairs;
  }
  for (std::size_t i = 0; i < distinct.size(); ++i) {
    for (std::size_t j = i + 1; j < distinct.size(); ++j) pairs.push_back({distinct[i], distinct[j]});
  }
  return pairs;
}

std::vector<std::string> CommentaryRefs(const std::string& entry) {
  std::string text = entry;
  const std::size_t intro = text.find("Book Introduction");
  if (intro != std::string::npos) {
    const std::size_t open = text.rfind("<title", intro);
    const std::size_t from = open != std::string::npos ? open : intro;
    const std::size_t next = text.find("<hi type=\"bold\">", intro);
    text.erase(from, next == std::string::npos ? std::string::npos : next - from);
  }
  std::vector<std::string> refs;
  for (std::size_t at = text.find("<reference"); at != std::string::npos;
       at = text.find("<reference", at + 1)) {
    if (!TagAt(text, at, "reference")) continue;
    const std::size_t end = text.find('>', at);
    if (end == std::string::npos) break;
    const std::string value = AttributeValue(text.substr(at, end - at + 1), "osisRef");
    if (value.empty()) continue;
    // A link to another work ("Scofield:1Jo 3:7") names the work in one
    // word before its first colon; a place has its book name, a blank and
    // the chapter there ("1jo 3:7"), or only numbers ("3:7").
    const std::string beforeColon = value.substr(0, value.find(':'));
    if (beforeColon.size() < value.size() && beforeColon.find(' ') == std::string::npos &&
        std::any_of(beforeColon.begin(), beforeColon.end(),
                    [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; })) {
      continue;
    }
    // Words are names or number parts ("15:4", "4-6"); a name after a
    // number part starts the next place.
    std::string list;
    std::string word;
    bool afterNumber = false;
    auto flush = [&]() {
      if (word.empty()) return;
      const bool number = IsNumberPart(word);
      if (!list.empty()) list += (!number && afterNumber) ? "; " : " ";
      list += word;
      afterNumber = number;
      word.clear();
    };
    for (const char c : value) {
      if (c == ' ') {
        flush();
      } else {
        word += c;
      }
    }
    flush();
    if (!list.empty()) refs.push_back(list);
  }
  return refs;
}

}  // namespace versana::import
