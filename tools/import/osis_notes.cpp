/*
 * Takes note elements out of a verse's OSIS markup and turns a cross-reference note body into
 * plain reference text. ReplaceNotes runs first and swaps each note for kNoteMark. The caller then
 * strips the remaining markup and passes the result to CloseNoteGaps. CrossRefNoteText works on
 * one body that ReplaceNotes collected.
 */
#include "osis_notes.h"

#include <cctype>
#include <cstring>

namespace versana::import {
namespace {

// Each search resumes after the text just inserted, so a replacement that itself holds `from` is
// not replaced again and the loop ends.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// A letter or digit of any script: ASCII alphanumerics and every byte of a
// multi-byte UTF-8 character other than the note mark itself.
bool IsWordByte(unsigned char c) { return std::isalnum(c) != 0 || c >= 0x80; }

}  // namespace

// `pos` marks the first byte not yet copied; each note adds the text before it and then one mark.
// When a tag's '>' or a "</note>" is missing, the loop stops and the rest of `raw` from `pos` is
// copied unchanged, note included.
std::string ReplaceNotes(const std::string& raw, std::vector<std::string>* crossRefBodies) {
  std::string out;
  out.reserve(raw.size());
  std::size_t pos = 0;
  while (true) {
    const std::size_t start = raw.find("<note", pos);
    if (start == std::string::npos) break;
    // 5 is the length of "<note". In "<notes>" the next character is 's', so "<notes" is copied as
    // plain text and the search goes on after it.
    const char after = start + 5 < raw.size() ? raw[start + 5] : '\0';
    if (after != ' ' && after != '>' && after != '/') {  // <notes...> is no note
      out.append(raw, pos, start + 5 - pos);
      pos = start + 5;
      continue;
    }
    const std::size_t tagEnd = raw.find('>', start);
    if (tagEnd == std::string::npos) break;
    const std::string tag = raw.substr(start, tagEnd + 1 - start);
    std::size_t end = tagEnd + 1;
    std::string body;
    // A self-closing note has '/' just before its '>', so it has no body and ends at its own tag.
    if (tag[tag.size() - 2] != '/') {
      const std::size_t close = raw.find("</note>", tagEnd);
      if (close == std::string::npos) break;
      body = raw.substr(tagEnd + 1, close - tagEnd - 1);
      end = close + 7;
    }
    // A self-closing crossReference note still pushes its empty body, so the bodies stay one to
    // one with the notes.
    if (crossRefBodies != nullptr && tag.find("type=\"crossReference\"") != std::string::npos) {
      crossRefBodies->push_back(body);
    }
    out.append(raw, pos, start - pos);
    out += kNoteMark;
    pos = end;
  }
  out.append(raw, pos, std::string::npos);
  return out;
}

std::string CloseNoteGaps(const std::string& text) {
  const std::size_t markSize = std::strlen(kNoteMark);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, markSize, kNoteMark) != 0) {
      out += text[i++];
      continue;
    }
    // The whole run of marks is consumed at once, so adjacent notes give at most one blank.
    std::size_t next = i;
    while (text.compare(next, markSize, kNoteMark) == 0) next += markSize;
    // "word", mark, "next" becomes "word next". "word.", mark, "next" becomes "word.next", since
    // '.' is no word byte.
    const bool wordBefore = !out.empty() && IsWordByte(static_cast<unsigned char>(out.back()));
    const bool wordAfter = next < text.size() && IsWordByte(static_cast<unsigned char>(text[next]));
    if (wordBefore && wordAfter) out += ' ';
    i = next;
  }
  return out;
}

std::string CrossRefNoteText(const std::string& noteBody) {
  std::string text = noteBody;
  // The origin reference names the note's own verse ("1:2 "), not a target.
  const std::size_t origin = text.find("x-origin");
  if (origin != std::string::npos) {
    const std::size_t open = text.rfind('<', origin);
    const std::size_t close = text.find("</reference>", origin);
    if (open != std::string::npos && close != std::string::npos) {
      // The erase runs from the '<' of the tag holding x-origin through its "</reference>", 12
      // characters long.
      text.erase(open, close + 12 - open);
    }
  }
  std::string plain;
  bool inTag = false;
  for (const char c : text) {
    // Each tag becomes one blank at its '>', so neighbouring elements do not run together. Runs of
    // blanks are collapsed below.
    if (c == '<') {
      inTag = true;
    } else if (c == '>') {
      inTag = false;
      plain += ' ';
    } else if (!inTag) {
      plain += c;
    }
  }
  // Entities are decoded only after the tags are gone, so a decoded '<' is never read as markup.
  ReplaceAll(plain, "&amp;", "&");
  ReplaceAll(plain, "&quot;", "\"");
  ReplaceAll(plain, "&apos;", "'");
  ReplaceAll(plain, "&lt;", "<");
  ReplaceAll(plain, "&gt;", ">");
  ReplaceAll(plain, "\xE2\x80\x93", "-");  // en dash
  ReplaceAll(plain, "\xE2\x80\x94", "-");  // em dash
  ReplaceAll(plain, "\xC2\xA0", " ");
  // "See" is an instruction to the reader, not a book name.
  std::string words;
  std::size_t i = 0;
  // The text is split on single blanks and empty words are skipped, so the result has single
  // blanks only. Example: "<reference>See Gen 1:1</reference>" becomes " See Gen 1:1 ", then "Gen
  // 1:1".
  while (i < plain.size()) {
    const std::size_t end = plain.find(' ', i);
    const std::string word = plain.substr(i, end == std::string::npos ? std::string::npos : end - i);
    if (!word.empty() && word != "See" && word != "see") {
      if (!words.empty()) words += ' ';
      words += word;
    }
    if (end == std::string::npos) break;
    i = end + 1;
  }
  return words;
}

}  // namespace versana::import
