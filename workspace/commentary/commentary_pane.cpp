// The commentary pane: the comments on the chapter being read beside the
// text, following the caret.
#include "commentary_pane.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "ColMemo.h"
#include "Message.h"
#include "all_modules.h"
#include "bible_page.h"
#include "command_builders.h"
#include "copy_text.h"
#include "icons.h"
#include "parallel_chapter.h"
#include "qt1251.h"
#include "shown_path.h"
#include "splitter_around.h"
#include "user_folders.h"

namespace versana {
namespace {

std::string WithoutHotSpotMarkers(std::string text) {
  text.erase(std::remove_if(text.begin(), text.end(),
                            [](char c) { return c == kCommentHotBegin || c == kCommentHotEnd; }),
             text.end());
  return text;
}

// The book of `text` at place `canon` of the canon; a module of a layout
// the canon does not know is paired by book number, as MatchingBook pairs
// it with a commentary of 66 books.
int TextBookAtCanonPlace(const TBible& text, int canon) {
  const int book = BookAtCanonPlace(text, canon);
  if (book > 0) return book;
  const bool knownLayout = text.BookQty > 0 && CanonicalBook(text, 1) > 0;
  return !knownLayout && canon <= text.BookQty ? canon : 0;
}

// The splitter's width goes to the text and the pane in these shares.
constexpr int kTextShare = 3;
constexpr int kPaneShare = 2;

}  // namespace

TCommentaryPane::TCommentaryPane(TCommentaryHost& host, const TCommentaryPanePlaces& places,
                                 QWidget* window)
    : QObject(window), host_(host), mainMemo_(places.MainMemo) {
  setObjectName("CommentaryPane");
  splitter_ = SplitterAround(*places.Text, "CommentarySplitter");
  panel_ = new QWidget(splitter_);
  panel_->setObjectName("CommentaryPanel");
  auto* column = new QVBoxLayout(panel_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  pick_ = new QToolButton(panel_);
  pick_->setObjectName("CommentaryPickButton");
  pick_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  pick_->setPopupMode(QToolButton::InstantPopup);
  pick_->setFocusPolicy(Qt::NoFocus);
  pick_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  pickMenu_ = new QMenu(pick_);
  pickMenu_->setObjectName("CommentaryPickMenu");
  pick_->setMenu(pickMenu_);
  connect(pickMenu_, &QMenu::aboutToShow, this, &TCommentaryPane::FillMenu);
  column->addWidget(pick_);

  memo_ = new TColorMemo(panel_);
  memo_->setObjectName("CommentaryMemo");
  memo_->setReadOnly(true);
  memo_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->ColorRules().Clear();
  // References are between the memo's own markers: the defaults.
  THotSpot hotSpot;
  hotSpot.Color = PageRoleColor(TPageRole::HotSpot);
  hotSpot.Active = true;
  memo_->SetHotSpot(hotSpot);
  TakeLook();
  connect(memo_, &TColorMemo::HotSpotClick, this, &TCommentaryPane::OpenReference);
  connect(memo_, &TColorMemo::ZoomWheel, mainMemo_, &TColorMemo::ZoomWheel);
  column->addWidget(memo_, 1);
  panel_->hide();
  splitter_->addWidget(panel_);
  splitter_->setStretchFactor(0, kTextShare);
  splitter_->setStretchFactor(1, kPaneShare);
  // Whatever sets the text's font or colours reaches the pane here.
  mainMemo_->installEventFilter(this);
  connect(mainMemo_, &QPlainTextEdit::cursorPositionChanged, this, &TCommentaryPane::FollowSoon);

  command_ = AddMenuItem(places.Menu, "CommentaryMenu", Qt::Key_F12, nullptr, places.MenuBefore);
  command_->setCheckable(true);
  connect(command_, &QAction::triggered, this, [this] {
    // The check follows the page, not the click.
    command_->setChecked(host_.CommentedPage().CommentaryShown);
    emit ToggleAsked();
  });
  QToolBar* toolbar = places.Toolbar;
  const QList<QAction*> entries = toolbar->actions();
  const qsizetype at = entries.indexOf(ToolbarActionOf(toolbar, places.ButtonAfter));
  QAction* next = at >= 0 && at + 1 < entries.size() ? entries[at + 1] : nullptr;
  button_ = AddToolButtonBefore(toolbar, "CommentaryButton", CommandIcon(pxCommentary), next);
  button_->setCheckable(true);
  connect(button_, &QToolButton::clicked, this, [this] {
    button_->setChecked(host_.CommentedPage().CommentaryShown);
    emit ToggleAsked();
  });
}

// The text may be gone first (the window's controls are deleted before
// its other children); Qt drops the event filter with whichever goes.
TCommentaryPane::~TCommentaryPane() = default;

bool TCommentaryPane::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == mainMemo_ && (type == QEvent::FontChange || type == QEvent::PaletteChange))
    TakeLook();
  return false;
}

// The comments are drawn in the text's font and colours, without the
// text's verse marks: their lines are no verses.
void TCommentaryPane::TakeLook() {
  memo_->setFont(mainMemo_->font());
  memo_->FontCharset = mainMemo_->FontCharset;
  memo_->SetTextColor(mainMemo_->TextColor());
  memo_->SetBackgroundColor(mainMemo_->BackgroundColor());
}

bool TCommentaryPane::Contains(const QWidget* widget) const {
  return widget != nullptr && (widget == panel_ || panel_->isAncestorOf(widget));
}

bool TCommentaryPane::CopySelection(const QWidget* focus) const {
  if (focus != memo_ || !panel_->isVisible()) return false;
  if (memo_->SelLength() > 0) {
    QGuiApplication::clipboard()->setText(
        ClipboardText(WithoutHotSpotMarkers(memo_->SelText()), memo_->TextCodePage()));
  }
  return true;
}

void TCommentaryPane::Toggle() {
  TBiblePage& page = host_.CommentedPage();
  page.CommentaryShown = !page.CommentaryShown;
  // The focus stays in the text, whose caret the pane follows; one that
  // was in the closed pane goes back there.
  const bool focusInPane = Contains(QApplication::focusWidget());
  PageShown();
  Follow();
  if (focusInPane && !page.CommentaryShown) mainMemo_->setFocus();
}

void TCommentaryPane::Reload() {
  shownKey_.clear();
  book_.Clear();
  markedVerse_ = -1;
  // At start-up this comes with the window's show, its sizes set: the
  // comments are read here so that the first frame holds them. Left for
  // after the text's first paint, they cost a second frame, and the window
  // is whole some 20 ms later.
  Follow();
}

void TCommentaryPane::PageShown() {
  const bool shown = host_.CommentedPage().CommentaryShown;
  command_->setChecked(shown);
  button_->setChecked(shown);
  panel_->setVisible(shown);
  // Before the window's first show the splitter is told at once that the
  // pane, and so its handle, shows: its first sizes then count the handle,
  // and the text is not laid out at one width and again, narrower, at the
  // show.
  if (!splitter_->isVisible()) {
    splitter_->refresh();
  } else if (shown && !sized_ && splitter_->width() > splitter_->handleWidth()) {
    // Opened first while the window shows, the pane would take what the
    // splitter makes of its wish alone, wider than the share it has when
    // the window is shown with it open: its share, or its wish when that
    // is more.
    const int room = splitter_->width() - splitter_->handleWidth();
    const int share = room * kPaneShare / (kTextShare + kPaneShare);
    const int pane = std::min(room, std::max(share, panel_->sizeHint().width()));
    splitter_->setSizes({room - pane, pane});
  }
  sized_ = sized_ || shown;
  FollowSoon();
}

void TCommentaryPane::FollowSoon() {
  if (followQueued_ || !host_.CommentedPage().CommentaryShown) return;
  followQueued_ = true;
  const auto follow = [this] {
    QTimer::singleShot(0, this, [this] {
      followQueued_ = false;
      Follow();
    });
  };
  if (textPainted_) {
    follow();
    return;
  }
  host_.AfterTextPainted([this, follow] {
    textPainted_ = true;
    follow();
  });
}

void TCommentaryPane::Follow() {
  TBiblePage& page = host_.CommentedPage();
  if (!page.CommentaryShown) return;
  if (page.CommentaryFile.empty()) {
    const std::vector<std::string> installed = ListAllModuleFiles(
        host_.CommentaryProgramFolder(), UserModuleFolder(), ModuleKind::Commentary);
    const bool lastInstalled = std::find(installed.begin(), installed.end(), last_) != installed.end();
    page.CommentaryFile = lastInstalled ? last_ : installed.empty() ? std::string() : installed[0];
    if (page.CommentaryFile.empty()) {
      pick_->setText(QString());
      ShowNote(Message("CommentaryNoneInstalled"));
      return;
    }
    emit Changed();
  }
  if (!Open(page.CommentaryFile)) {
    pick_->setText(ToQt(ShownPath(page.CommentaryFile)));
    ShowNote(FormatMessageOrAsIs(Message("CommentaryCannotOpen"), ShownPath(page.CommentaryFile)));
    return;
  }
  pick_->setText(ToQt(commentary_.BibleName, commentary_.TextCodePage()).replace('&', "&&"));
  int book = 0;
  int chapter = 0;
  int verse = 0;
  if (!host_.CaretVerse(book, chapter, verse)) {
    ShowNote(Message("CommentaryNoPassage"));
    return;
  }
  const TBible& text = host_.CommentedText();
  const std::string key = text.ModuleFile + '\n' + std::to_string(book) + ':' +
                          std::to_string(chapter) + '\n' + commentary_.ModuleFile;
  if (key != shownKey_) {
    ShowChapter(book_.Read(text, book, chapter, commentary_));
    shownKey_ = key;
  }
  MarkVerse(verse);
}

bool TCommentaryPane::Open(const std::string& file) {
  if (commentary_.IsLoaded && commentary_.ModuleFile == file) return true;
  shownKey_.clear();
  TBible opened;
  const ModuleTrial trial = TryOpenModule(opened, file);
  if (!trial.Loaded || !opened.IsLoaded || opened.Kind != ModuleKind::Commentary) return false;
  commentary_ = opened;
  book_.Clear();
  return true;
}

void TCommentaryPane::ShowNote(const std::string& text1251) {
  shownKey_.clear();
  comments_.clear();
  shown_ = TCommentaryText();
  markedVerse_ = -1;
  memo_->SetTextCodePage(Cp1251Page());
  memo_->SetText(text1251);
  memo_->SetCurrentLines(-1, -1);
}

void TCommentaryPane::ShowChapter(const TCommentaryChapter& chapter) {
  const std::string bookFile =
      chapter.Book >= 1 ? ShownPath(commentary_.BookPath(chapter.Book)) : std::string();
  switch (chapter.Status) {
    case CommentaryStatus::NoBook:
      ShowNote(Message("CommentaryNoBook"));
      return;
    case CommentaryStatus::BookUnreadable:
      ShowNote(FormatMessageOrAsIs(Message("CommentaryBookUnreadable"), bookFile));
      return;
    case CommentaryStatus::BookTooLarge:
      ShowNote(FormatMessageOrAsIs(Message("CommentaryBookTooLarge"), bookFile));
      return;
    case CommentaryStatus::NoChapter:
    case CommentaryStatus::Read:
      break;
  }
  if (chapter.Comments.empty()) {
    ShowNote(Message("CommentaryNoComments"));
    return;
  }
  comments_ = chapter.Comments;
  shown_ = MakeCommentaryText(comments_, chapter.Chapter);
  markedVerse_ = -1;
  memo_->SetTextCodePage(commentary_.TextCodePage());
  memo_->SetText(shown_.Text);
}

void TCommentaryPane::MarkVerse(int verse) {
  if (comments_.empty() || verse == markedVerse_) return;
  markedVerse_ = verse;
  const int index = NearestComment(comments_, verse);
  if (index < 0) {
    memo_->SetCurrentLines(-1, -1);
    memo_->verticalScrollBar()->setValue(0);
    return;
  }
  const auto at = static_cast<std::size_t>(index);
  memo_->SetCurrentLines(shown_.FirstLines[at], shown_.LastLines[at]);
  // The comment's first line at the top of the pane.
  const QTextBlock first = memo_->document()->findBlockByNumber(shown_.FirstLines[at]);
  if (first.isValid()) memo_->verticalScrollBar()->setValue(first.firstLineNumber());
}

void TCommentaryPane::FillMenu() {
  pickMenu_->clear();
  const std::string& current = host_.CommentedPage().CommentaryFile;
  const std::vector<std::string> installed = ListAllModuleFiles(
      host_.CommentaryProgramFolder(), UserModuleFolder(), ModuleKind::Commentary);
  for (const std::string& file : installed) {
    const ModuleTitle title = ReadModuleTitle(file);
    QAction* item =
        pickMenu_->addAction(ToQt(title.Name, ModuleCodePage(title.Charset)).replace('&', "&&"));
    item->setCheckable(true);
    item->setChecked(file == current);
    connect(item, &QAction::triggered, this, [this, file] { Pick(file); });
  }
  if (installed.empty()) pickMenu_->addAction(ToQt(Message("CommentaryNoneInstalled")))->setEnabled(false);
}

void TCommentaryPane::Pick(const std::string& file) {
  host_.CommentedPage().CommentaryFile = file;
  last_ = file;
  markedVerse_ = -1;
  Follow();
  emit Changed();
}

void TCommentaryPane::OpenReference(const std::string& reference) {
  int canon = 0;
  ParsedReference place;
  if (!ParseCommentReference(reference, canon, place)) return;
  const int book = TextBookAtCanonPlace(host_.CommentedText(), canon);
  if (book < 1) {
    host_.CommentaryNote(FormatMessageOrAsIs(Message("CommentaryReferenceBookMissing"), reference));
    return;
  }
  emit ReferenceAsked(book, place.Chapter, place.FromVerse, place.ToVerse);
}

}  // namespace versana
