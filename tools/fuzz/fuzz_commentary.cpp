// A commentary's book file of arbitrary bytes: the comments of a chapter,
// the comment a reader at a verse wants, and the references inside them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "bible.h"
#include "commentary.h"
#include "fuzz_input.h"
#include "text_file.h"

using namespace versana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  // Chapter runs from -1 to 6 and verse from -1 to 40, so the reader and the lookup also meet
  // places below 1 and past the chapter's comments.
  const int chapter = in.Between(-1, 6);
  const int verse = in.Between(-1, 40);
  const std::string book = in.Rest();

  MemoryFileSystem fs;
  // One commentary book, b.txt, with six chapters; its bytes are the rest of the input, so only
  // the book text varies.
  fs.Add("/c/versana.ini",
         "BibleName=C\nModuleKind=Commentary\nChapterSign=<h4>\nVerseSign=<#>\nBookQty=1\n"
         "PathName=b.txt\nFullName=B\nShortName=B\nChapterQty=6\n");
  fs.Add("/c/b.txt", book);
  TBible commentary(fs);
  commentary.Open("/c/versana.ini");
  // The fixed description must load whatever the book holds, so a failure here is the loader's.
  if (!commentary.IsLoaded || commentary.Kind != ModuleKind::Commentary) fuzz::Fail("description");

  const TCommentaryChapter read = ReadCommentaryChapter(commentary, 1, chapter);
  // Any status other than Read must leave the comment list empty.
  if (read.Status != CommentaryStatus::Read) {
    if (!read.Comments.empty()) fuzz::Fail("comments without a chapter");
    return 0;
  }
  int previous = 0;
  for (const TComment& comment : read.Comments) {
    // Comments start at verse 1 or later and never go back; equal verses are allowed, and previous
    // starts at 0 so only the first test applies to the first comment.
    if (comment.Verse < 1 || comment.Verse < previous) fuzz::Fail("verse order");
    if (comment.Paragraphs.empty()) fuzz::Fail("a comment without text");
    // A comment's range must not end before it starts: Verse 5 with ToChapter equal to the chapter
    // needs ToVerse at least 5, while a later ToChapter allows any ToVerse.
    if (comment.ToChapter < chapter) fuzz::Fail("a range ending before its chapter");
    if (comment.ToChapter == chapter && comment.ToVerse < comment.Verse) fuzz::Fail("range backwards");
    previous = comment.Verse;
    CommentVerses(comment, chapter);
  }
  // Found must be the last comment at or before the verse: with verses 1, 4, 9 and verse 5 it is
  // index 1, since index 2 holds 9; -1 passes only when the first comment lies after the verse.
  const int found = NearestComment(read.Comments, verse);
  if (found >= static_cast<int>(read.Comments.size())) fuzz::Fail("index past the end");
  if (found >= 0 && read.Comments[static_cast<std::size_t>(found)].Verse > verse) {
    fuzz::Fail("a comment after the verse");
  }
  if (found + 1 < static_cast<int>(read.Comments.size()) &&
      read.Comments[static_cast<std::size_t>(found + 1)].Verse <= verse) {
    fuzz::Fail("not the nearest comment");
  }

  // Every hot spot of the chapter's text.
  for (const TComment& comment : read.Comments) {
    for (const std::string& paragraph : comment.Paragraphs) {
      // Each begin marker is paired with the first end marker at or after it, and the text between
      // them is parsed as a reference.
      for (std::size_t at = paragraph.find(kCommentHotBegin); at != std::string::npos;
           at = paragraph.find(kCommentHotBegin, at + 1)) {
        const std::size_t end = paragraph.find(kCommentHotEnd, at);
        // No end marker after this begin means none after any later begin either, so the paragraph
        // is done.
        if (end == std::string::npos) break;
        int canon = 0;
        ParsedReference ref;
        // A reference that parses must name a canon book from 1 to 66 with an OSIS name, a chapter
        // of 1 or more and a forward verse range.
        if (ParseCommentReference(paragraph.substr(at + 1, end - at - 1), canon, ref) &&
            (canon < 1 || canon > 66 || ref.Chapter < 1 || ref.FromVerse < 1 ||
             ref.ToVerse < ref.FromVerse || OsisBookName(canon).empty())) {
          fuzz::Fail("a reference out of range");
        }
      }
    }
  }
  return 0;
}
