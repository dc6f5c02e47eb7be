/*
 * Puts the notes file's notes and highlights into the window. The constructor adds the note and
 * highlight commands to the action menu and to both texts' context menus, and wires the sign
 * clicks. Each command finds its verses through ChosenPlace, changes the notes in memory and calls
 * Save, which writes the file, signals NotesChanged and repaints through ShowMarks. MarkText
 * rebuilds each text's signs, tips and coloured line stretches, and records in signPlaces_ which
 * place each sign's line opens, for MarkClicked to read later.
 */
#include "notes_layer.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTextBlock>
#include <algorithm>

#include "ColMemo.h"
#include "Message.h"
#include "bible_page.h"
#include "command_builders.h"
#include "message_box.h"
#include "module_places.h"
#include "note_editor.h"
#include "parallel_view.h"
#include "passage_lines.h"
#include "qt1251.h"
#include "shown_path.h"

namespace versana {
namespace {

// Menu item names of the highlight commands, indexed by colour minus one.
const char* const kHighlightNames[] = {"Highlight1Menu", "Highlight2Menu", "Highlight3Menu",
                                       "Highlight4Menu", "Highlight5Menu"};

// A swatch of the colour beside its command.
QIcon Swatch(int colour) {
  QPixmap pixmap(16, 16);
  pixmap.fill(HighlightSwatch(colour));
  QPainter painter(&pixmap);
  painter.setPen(QColor(128, 128, 128));
  // With the 16x16 pixmap, a rectangle from 0,0 to 15,15 outlines its edge pixels in grey.
  painter.drawRect(0, 0, 15, 15);
  return QIcon(pixmap);
}

// The text lines the selection (or the caret) of `memo` covers; a
// selection that ends where a line begins does not reach into that line.
void SelectedLines(const TColorMemo& memo, int& first, int& last) {
  const QTextCursor cursor = memo.textCursor();
  const QTextDocument* document = memo.document();
  first = document->findBlock(cursor.selectionStart()).blockNumber();
  const int end = cursor.hasSelection() ? std::max(cursor.selectionStart(), cursor.selectionEnd() - 1)
                                        : cursor.selectionEnd();
  // The max keeps last from falling before first.
  last = std::max(first, document->findBlock(end).blockNumber());
}

// "John 3:16", "John 3:16-18" in the module's full book names, shown.
QString ShownReference(const TBible& bible, const TPlace& place) {
  // A standard book the module lacks, or one out of range, gives an empty name, so the reference
  // reads " 3:16".
  const int book = ModuleBook(bible, place.Book);
  std::string name = book >= 1 && book <= kMaxBooks ? bible.FullName[book] : std::string();
  std::string reference = name + " " + std::to_string(place.Chapter) + ":" +
                          std::to_string(place.FromVerse);
  if (!place.IsOneVerse()) reference += "-" + std::to_string(place.ToVerse);
  // Converted with the module's code page, as the book name comes from the module.
  return ToQt(reference, bible.TextCodePage());
}

QString ShownNote(const std::string& text) {
  // Notes are held as UTF-8, the same form EditNote stores with toStdString.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QColor HighlightSwatch(int colour) {
  // Any number outside 1..kHighlightColours gives an invalid colour.
  if (colour < 1 || colour > kHighlightColours) return QColor();
  TPageRole role = TPageRole::Highlight1;
  PageRoleOf(HighlightRoleColor(colour), role);
  const TColor light = PageColor(role, false);
  // TColor holds red in its low byte, then green, then blue: 0xC0E0FF gives red 255, green 224,
  // blue 192.
  return QColor(static_cast<int>(light & 255), static_cast<int>((light >> 8) & 255),
                static_cast<int>((light >> 16) & 255));
}

std::string NotesFileMessage(const TNotesFileResult& result, bool saving) {
  std::string reason;
  switch (result.Status) {
    case NotesFileStatus::Ok:
      return std::string();
    case NotesFileStatus::CannotRead:
    case NotesFileStatus::CannotWrite:
      // Read and write failures give the system's own text as the reason; the other statuses give
      // a message in the interface's language.
      reason = result.System;
      break;
    case NotesFileStatus::TooLarge:
      reason = Message("NotesFileTooLarge");
      break;
    case NotesFileStatus::InvalidUtf8:
      reason = FormatMessageOrAsIs(Message("NotesFileNotText"), result.Line);
      break;
    case NotesFileStatus::NewerVersion:
      reason = Message("NotesFileNewer");
      break;
    case NotesFileStatus::NotRead:
      reason = Message("NotesFileNotRead");
      break;
  }
  const std::string head =
      FormatMessageOrAsIs(Message(saving ? "NotesNotSaved" : "NotesNotRead"), ShownPath(result.Path));
  // The path line and the reason are joined by CRLF; an empty reason leaves the path line alone.
  return reason.empty() ? head : head + "\r\n" + reason;
}

TNotesLayer::TNotesLayer(TNotesHost& host, const TNotesPlaces& places, QWidget* window)
    : QObject(window),
      host_(host),
      mainMemo_(places.MainMemo),
      parallel_(places.Parallel),
      window_(window),
      file_(std::string()) {
  setObjectName("NotesLayer");
  QMenu* menu = places.Menu;
  QAction* before = places.MenuBefore;
  // A separator is added only when inserting before an existing action.
  if (before != nullptr) menu->insertSeparator(before);
  note_ = AddMenuItem(menu, "NoteMenu", Qt::CTRL | Qt::Key_N, nullptr, before);
  connect(note_, &QAction::triggered, this, &TNotesLayer::NoteClick);
  highlightMenu_ = new QMenu(QStringLiteral("HighlightMenu"), window);
  highlightMenu_->setObjectName("HighlightMenu");
  menu->insertMenu(before, highlightMenu_);
  for (int colour = 1; colour <= kHighlightRoles; ++colour) {
    QAction* item = AddMenuItem(highlightMenu_, kHighlightNames[colour - 1],
                                QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_0 + colour)));
    item->setIcon(Swatch(colour));
    connect(item, &QAction::triggered, this, [this, colour] { HighlightClick(colour); });
  }
  highlightMenu_->addSeparator();
  QAction* clear = AddMenuItem(highlightMenu_, "ClearHighlightMenu", Qt::ALT | Qt::Key_0);
  connect(clear, &QAction::triggered, this, [this] { HighlightClick(0); });

  // The lambda carries the clicked text, so MarkClicked looks up that text's signs and not the
  // other's.
  for (TColorMemo* memo : {mainMemo_, parallel_->SecondText()}) {
    connect(memo, &TColorMemo::ContextMenuOpening, this, &TNotesLayer::AddToContextMenu);
    connect(memo, &TColorMemo::LineMarkClicked, this,
            [this, memo](int line) { MarkClicked(memo, line); });
  }
  // Aligning the parallel texts moves the lines of the verses below.
  connect(parallel_, &TParallelView::RowsAligned, this, &TNotesLayer::ShowMarks);
}

void TNotesLayer::Load(const std::string& folder) {
  file_ = TNotesFile(folder);
  const TNotesFileResult result = file_.Load();
  if (result.Ok()) return;
  // The result is captured by value, as the message may be shown only later, once the language is
  // applied.
  host_.NotesShowWhenReady([result] { ShowMessageBox(NotesFileMessage(result, false), BoxKind::Error); });
}

void TNotesLayer::AddToContextMenu(QMenu* menu) {
  menu->addSeparator();
  menu->addAction(note_);
  menu->addMenu(highlightMenu_);
}

bool TNotesLayer::ChosenPlace(TPlace& place) const {
  const TBiblePage& page = host_.NotesPage();
  const TBible& bible = host_.NotesModule();
  // Only a passage page whose book pairs with a standard book can take a note; any other page gets
  // 0 and the message.
  const int book = page.Mode == pmPassage ? StandardBook(bible, page.Book) : 0;
  if (book == 0) {
    ShowMessageKey("NoteNeedsPassage");
    return false;
  }
  int first = 0;
  int last = 0;
  int fromVerse = 0;
  int toVerse = 0;
  if (parallel_->Shown()) {
    const QWidget* focus = QApplication::focusWidget();
    // In the parallel view the focused text decides whose lines are read; focus anywhere but the
    // second text uses the main text.
    const int memoIndex = focus == parallel_->SecondText() ? 1 : 0;
    SelectedLines(memoIndex == 0 ? *mainMemo_ : *parallel_->SecondText(), first, last);
    fromVerse = parallel_->VerseAtLine(memoIndex, first);
    toVerse = parallel_->VerseAtLine(memoIndex, last);
    // A last line past every verse keeps the range at the first verse.
    if (toVerse == 0) toVerse = fromVerse;
  } else {
    SelectedLines(*mainMemo_, first, last);
    const TPassageLines lines =
        PassageLinesOf(page.Text, page.FromVerse, host_.NotesModule().ParagraphSkips);
    fromVerse = VerseOfLine(lines, first);
    toVerse = VerseOfLine(lines, last);
  }
  // ToVerse is raised to FromVerse, so a reversed pair becomes one verse.
  place = TPlace{book, page.Chapter, fromVerse, std::max(fromVerse, toVerse)};
  // A FromVerse of 0 means the first line belongs to no verse.
  if (fromVerse == 0 || !place.IsValid()) {
    ShowMessageKey("NoteNeedsPassage");
    return false;
  }
  return true;
}

bool TNotesLayer::Save() {
  const TNotesFileResult result = file_.Save();
  // The signal and the repaint come before the result is checked, so the signs follow the notes in
  // memory even when writing fails.
  emit NotesChanged();
  ShowMarks();
  if (result.Ok()) return true;
  ShowMessageBox(NotesFileMessage(result, true), BoxKind::Error);
  return false;
}

void TNotesLayer::NoteClick() {
  if (host_.NotesWait()) return;
  TPlace place;
  if (ChosenPlace(place)) EditNote(place);
}

void TNotesLayer::EditNote(const TPlace& place) {
  const std::string* existing = file_.Notes().Note(place);
  TNoteEditorForm editor(window_);
  // A blank text is stored as an empty string; the editor gets Save's result back.
  editor.OnKeep = [this, place](const QString& text) {
    file_.Notes().SetNote(place, IsBlankNote(text) ? std::string() : text.toStdString());
    return Save();
  };
  editor.Open(ShownReference(host_.NotesModule(), place),
              existing != nullptr ? ShownNote(*existing) : QString());
  editor.exec();
}

void TNotesLayer::HighlightClick(int colour) {
  if (host_.NotesWait()) return;
  TPlace place;
  if (!ChosenPlace(place)) return;
  // Colours are clamped to 0..kHighlightColours, 0 clearing.
  file_.Notes().SetHighlight(place, std::clamp(colour, 0, kHighlightColours));
  Save();
}

void TNotesLayer::MarkClicked(const TColorMemo* memo, int line) {
  if (host_.NotesWait()) return;
  const auto text = signPlaces_.find(memo);
  // Only texts MarkText has marked have an entry; a line without a sign does nothing.
  if (text == signPlaces_.end()) return;
  const auto sign = text->second.find(line);
  if (sign != text->second.end()) EditNote(sign->second);
}

void TNotesLayer::ShowMarks() {
  MarkText(mainMemo_, 0);
  if (parallel_->Shown()) MarkText(parallel_->SecondText(), 1);
}

void TNotesLayer::MarkText(TColorMemo* memo, int memoIndex) {
  // The text's map is rebuilt from empty, so signs of a page shown earlier no longer open
  // anything.
  std::map<int, TPlace>& places = signPlaces_[memo];
  places.clear();
  const TBiblePage& page = host_.NotesPage();
  const int book = page.Mode == pmPassage ? StandardBook(host_.NotesModule(), page.Book) : 0;
  std::vector<TColorMemo::TLineMark> marks;
  std::vector<TColorMemo::TLineBackground> backgrounds;
  if (book != 0) {
    const bool parallel = parallel_->Shown();
    // In the parallel view the view itself maps verses to lines; otherwise they come from the
    // page's text.
    const TPassageLines passage =
        parallel ? TPassageLines()
                 : PassageLinesOf(page.Text, page.FromVerse, host_.NotesModule().ParagraphSkips);
    const auto linesOf = [&](int verse, int& first, int& last) {
      return parallel ? parallel_->VerseLines(memoIndex, verse, first, last)
                      : LinesOfVerse(passage, verse, first, last);
    };
    const TStudyNotes& notes = file_.Notes();
    for (const auto& [place, text] : notes.ChapterNotes(book, page.Chapter)) {
      int first = 0;
      int last = 0;
      // A note whose first verse has no line in this text gets no sign.
      if (!linesOf(place.FromVerse, first, last)) continue;
      QString tip = ShownNote(*text);
      if (!place.IsOneVerse())
        tip = QStringLiteral("%1-%2: ").arg(place.FromVerse).arg(place.ToVerse) + tip;
      if (!marks.empty() && marks.back().Line == first) {
        // Notes that begin on one line share one sign with their tips joined by a blank line; the
        // sign still opens the first note, the only one placed.
        marks.back().Tip += QStringLiteral("\n\n") + tip;
        continue;
      }
      marks.push_back({first, tip});
      places.emplace(first, place);
    }
    for (const auto& [verse, colour] : notes.ChapterHighlights(book, page.Chapter)) {
      int first = 0;
      int last = 0;
      if (!linesOf(verse.FromVerse, first, last)) continue;
      const TColor color = HighlightRoleColor(colour);
      // Verses of one colour one after another are one stretch.
      if (!backgrounds.empty() && backgrounds.back().Color == color &&
          backgrounds.back().LastLine + 1 == first)
        backgrounds.back().LastLine = last;
      else
        backgrounds.push_back({first, last, color});
    }
  }
  // Nothing to change leaves the text's paint alone.
  if (!marks.empty() || !memo->LineMarks().empty()) memo->SetLineMarks(std::move(marks));
  // Setting runs when the text had backgrounds too, so a page without highlights clears the old
  // ones.
  if (!backgrounds.empty() || !memo->LineBackgrounds().empty())
    memo->SetLineBackgrounds(std::move(backgrounds));
}

}  // namespace versana
