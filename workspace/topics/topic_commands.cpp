// The window's side of the topics: a topic's verses as a results page,
// "#name" in the address line, and the topics of a verse in the context
// menu of a text that shows verses.
#include <QMenu>
#include <QSignalBlocker>

#include "Message.h"
#include "busy_scope.h"
#include "found_verses.h"
#include "jump_recorder.h"
#include "main_form.h"
#include "message_box.h"
#include "parallel_chapter.h"
#include "parallel_view.h"
#include "passage_lines.h"
#include "qt1251.h"
#include "strip_note.h"
#include "text1251.h"
#include "topic_pages.h"
#include "topics_menu.h"

namespace versana {

void TMainForm::BuildTopics() {
  topics_ = new TTopics(this, *this, ActionMenu, ConfigMenu);
  connect(topics_, &TTopics::TopicChosen, this, &TMainForm::OpenTopic);
  for (const TColorMemo* memo : {MainMemo, parallel_->SecondText()}) {
    connect(memo, &TColorMemo::ContextMenuOpening, this,
            [this, memo](QMenu* menu, const QPoint& pos) {
              AddTopicsToContextMenu(memo, menu, pos);
            });
  }
}

void TMainForm::OpenTopic(std::size_t topic) {
  if (Busy) return;
  const TopicIndex* index = topics_->Index(true);
  if (index == nullptr || topic >= index->Count()) return;
  const TJumpRecorder jump(*this);
  const TBusyScope busy(*this);
  ShowTopicPage(index->Name(topic));
}

bool TMainForm::ShowTopicPage(const std::string& name) {
  if (!Bible.IsLoaded) {
    ShowWhenLanguageApplied([] { ShowMessageKey("NoModuleOpen"); });
    return false;
  }
  const TopicIndex* index = topics_->Index(false);
  if (index == nullptr) {
    // Said when the file is read for this page; later tries stay quiet.
    ShowWhenLanguageApplied([this] { topics_->Index(true); });
    return false;
  }
  const long topic = index->Find(name);
  if (topic < 0) {
    ShowWhenLanguageApplied([name] { ShowFormattedMessage("TopicMissing", name); });
    return false;
  }
  const TTopicVerses verses = TopicVerses(Bible, index->Places(static_cast<std::size_t>(topic)));
  if (verses.Verses.empty()) {
    ShowWhenLanguageApplied([name] { ShowFormattedMessage("TopicNotInModule", name); });
    return false;
  }

  TBiblePage& page = Page();
  const CodePage codePage = ModuleTextPage();
  // The name as the module's text shows it: the tab and the address line
  // are in the module's code page.
  const std::string shownName = FromQt(ToQt(index->Name(static_cast<std::size_t>(topic))), codePage);
  page.Search = TSearchSettings();
  page.Topic = index->Name(static_cast<std::size_t>(topic));
  page.FoundVerses = verses.Verses;
  page.ResultLines.clear();
  page.ResultLines.reserve(verses.Verses.size());
  TFoundVerseReader reader(Bible);
  for (const VerseCode code : verses.Verses)
    page.ResultLines.push_back({ResultEntryText(Bible, code), code});
  page.Address = "#" + shownName;
  page.ResultRow = 0;
  page.Text = reader.ListingLine(verses.Verses.front(), CurrentReference);
  lastResultIndex_ = 0;
  foundCount_ = static_cast<int>(verses.Verses.size());
  int book = 0, chapter = 0, verse = 0;
  SplitVerseCode(verses.Verses.front(), book, chapter, verse);
  page.Book = book;
  page.Chapter = chapter;
  ShowPageContent(pmSearchResults, false);
  SetPageCaption(shownName);
  MainMemo->Tag = 0;

  if (verses.LeftOut > 0) {
    // Told in the strip, for a while: the page itself is what was asked.
    const int leftOut = static_cast<int>(verses.LeftOut);
    ShowStripNote(MessagePanel, ToQt(FormatMessageOrAsIs(Message("TopicPlacesLeftOut"), leftOut)),
                  SearchEndStripMs);
  }
  return true;
}

void TMainForm::AddressTopic(const std::string& typed) {
  const std::string name = Trim(typed);
  const TopicIndex* index = topics_->Index(true);
  if (index == nullptr) return;
  const long topic = name.empty() ? -1 : index->Find(name);
  if (topic >= 0) {
    OpenTopic(static_cast<std::size_t>(topic));
    return;
  }
  topics_->ChooseTopic(ToQt(name));
}

void TMainForm::AddTopicsToContextMenu(const TColorMemo* memo, QMenu* menu, const QPoint& pos) {
  if (Busy) return;
  const TBiblePage& page = Page();
  const int line = memo->cursorForPosition(pos).blockNumber();
  int book = page.Book;
  int chapter = page.Chapter;
  int verse = 0;
  if (page.Mode == pmPassage && parallel_->Shown()) {
    // Both texts are padded to keep their verses level.
    verse = parallel_->VerseAtLine(memo == MainMemo ? 0 : 1, line);
  } else if (memo != MainMemo) {
    return;
  } else if (page.Mode == pmPassage) {
    verse = VerseShownOnLine(PassageLinesOf(page.Text, page.FromVerse, Bible.ParagraphSkips), line);
  } else if (page.Mode == pmSearchResults || page.Mode == pmCrossRefs) {
    // These pages mix chapters: each line names its verse.
    const VerseCode code = VerseOfListedLine(Bible, MainMemo->Text(), line, page.Book,
                                             page.Chapter, Bible.ParagraphSkips);
    SplitVerseCode(code, book, chapter, verse);
  }
  if (verse < 1) return;
  topics_->AddVerseTopics(menu, CanonicalBook(Bible, book), chapter, verse);
}

}  // namespace versana
