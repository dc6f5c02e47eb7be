// Commentary modules: a module folder whose verse lines hold comments on
// the verses of a text, read one chapter at a time beside that text.
//
// A comment line is the verse sign, the verses it covers ("16", "16-18", or
// "16-4:2" for a range into a later chapter), a blank and its first
// paragraph; each line after it that holds neither sign is a further
// paragraph. A verse without a comment has no line.
#pragma once

#include <string>
#include <vector>

#include "bible.h"

namespace versana {

struct TComment {
  int Verse = 0;      // the first verse it covers
  int ToChapter = 0;  // the chapter of the last verse it covers
  int ToVerse = 0;    // the last verse it covers
  // In the commentary's code page; never empty.
  std::vector<std::string> Paragraphs;
};

enum class CommentaryStatus {
  Read,           // the chapter was read; Comments may be empty
  NoBook,         // the commentary has no book pairing with the text's
  BookUnreadable, // the book's file is missing or cannot be read
  BookTooLarge,   // the book's file is over kMaxBookFileSize and was not read
  NoChapter,      // the book lacks the chapter
};

struct TCommentaryChapter {
  CommentaryStatus Status = CommentaryStatus::NoBook;
  int Book = 0;  // the commentary's book
  int Chapter = 0;
  // Ascending by Verse, one per comment line.
  std::vector<TComment> Comments;
};

// The comments of `chapter` in a book already read (by the commentary's
// SplitBookText; `verseSign` is its VerseSign). False when the book lacks
// the chapter. A comment line whose verses do not read as numbers is
// skipped with its paragraphs.
bool ChapterComments(const TBookText& book, const std::string& verseSign, int chapter,
                     std::vector<TComment>& comments);

// Reads `chapter` of book `book` of `commentary`.
TCommentaryChapter ReadCommentaryChapter(const TBible& commentary, int book, int chapter);

// The comments on `chapter` of book `textBook` of `text`: the commentary's
// book is the one MatchingBook pairs with it, as the parallel view pairs
// books, so a commentary of 66 books serves a text in any known layout.
TCommentaryChapter ReadCommentaryFor(const TBible& text, int textBook, int chapter,
                                     const TBible& commentary);

// The last book of a commentary read, kept so that chapter steps within a
// book read its file once (the Treasury of David's Psalms are one file of
// 11 MB). One book only: the memory held is that of one book's text.
class TKeptCommentaryBook {
 public:
  // As ReadCommentaryFor; the book's file is read only when the book kept
  // is another book or of another commentary (by its description file).
  // A book that could not be read is not kept.
  TCommentaryChapter Read(const TBible& text, int textBook, int chapter, const TBible& commentary);
  // Drops the book kept: the commentary's files may have changed.
  void Clear();

 private:
  std::string file_;  // the commentary's description file; empty: nothing kept
  int book_ = 0;
  TBookText text_;
};

// The index in `comments` (ascending) of the comment a reader at `verse`
// wants: the last one beginning at or before it, which covers the verse or
// is the nearest before it. -1 when every comment begins after `verse`.
int NearestComment(const std::vector<TComment>& comments, int verse);

// Whether `comment`, of chapter `chapter`, covers `verse` of that chapter.
bool CommentCovers(const TComment& comment, int chapter, int verse);

// The verses a comment covers as its line names them: "16", "16-18",
// "16-4:2".
std::string CommentVerses(const TComment& comment, int chapter);

// The markers around a reference in a comment: the memo's own hot-spot
// markers (THotSpot's defaults), control characters no text holds, which
// markup stripping leaves alone and the memo paints in the window's colour.
constexpr char kCommentHotBegin = '\x1e';
constexpr char kCommentHotEnd = '\x1f';

// References inside a comment are hot spots between those markers: the OSIS book name, a blank,
// chapter ":" verse, perhaps "-" last verse ("Jer 4:23-27", "1Cor 13:4",
// "Gen 1"). The OSIS names are the same in every language, so a reference
// opens in a text of any language. Reads the text between the markers: `canonBook` is 1..66 in the usual order, `out` the chapter and
// verses (a whole chapter: 1 to kWholeChapter). False for anything else.
bool ParseCommentReference(const std::string& text, int& canonBook, ParsedReference& out);

// The OSIS name of book 1..66 of the usual order, e.g. "1Cor"; empty
// outside that range.
std::string OsisBookName(int canonBook);

}  // namespace versana
