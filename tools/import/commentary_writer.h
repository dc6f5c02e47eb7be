// Turns a commentary read from the SWORD library into a commentary module:
// the folder form of a Bible module, its description marking it as a
// commentary (ModuleKind=Commentary), its verse lines holding comments.
#pragma once

#include <string>
#include <vector>

#include "encode1251.h"
#include "module_writer.h"

namespace versana::import {

// One comment, UTF-8: on verses Verse..ToVerse of chapter Chapter, or on
// to ToChapter:ToVerse for a comment the source links over a chapter's end.
struct SourceComment {
  int Chapter = 0;
  int Verse = 0;
  int ToChapter = 0;
  int ToVerse = 0;
  std::vector<std::string> Paragraphs;  // none empty
};

struct SourceCommentBook {
  std::string Osis;  // e.g. "Ps"
  int Chapters = 0;  // the chapters of the book in the commentary's versification
  std::vector<SourceComment> Comments;  // in verse order
};

struct SourceCommentary {
  std::string Name;          // the library's module name, e.g. "Scofield"
  std::string Description;   // e.g. "Scofield Reference Notes (1917 Edition)"
  std::string Abbreviation;
  std::string Language;
  std::vector<SourceCommentBook> Books;  // any order; books outside the 66 are ignored
};

// Every file of the commentary module. It always holds the 66 books in the
// usual order, so it pairs with a text as a 66-book Bible does (a book the
// source lacks has no comments, and its chapters are those of `chapters`);
// `chapters[b - 1]` is the chapter count of canonical book b, used for a
// book the source lacks. A comment's first line is the verse sign, its
// verses ("16", "16-18", "16-4:2"), a blank and its first paragraph; each
// further paragraph is a line of its own. Characters 1251 cannot hold are
// counted in `report`.
ModuleFiles BuildCommentaryFiles(const SourceCommentary& commentary,
                                 const std::vector<int>& chapters, EncodeReport& report);

}  // namespace versana::import
