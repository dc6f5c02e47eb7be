// The main window's lifecycle (creation, first show, close) and the key
// handling that sees every key before the focused control does.
#include "main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>

#include "Message.h"
#include "application_font_loan.h"
#include "busy_scope.h"
#include "keyboard_layout.h"
#include "message_box.h"
#include "module_font.h"
#include "module_list.h"
#include "notes_layer.h"
#include "notes_page.h"
#include "page_histories.h"
#include "parallel_view.h"
#include "program_folder.h"
#include "qt1251.h"
#include "shown_path.h"
#include "splitter_bar.h"
#include "tabcontrol.h"

namespace versana {

TMainForm* MainForm = nullptr;

namespace {

bool FileExists(const std::string& path) {
  return !path.empty() && QFileInfo(PathToQt(path)).isFile();
}

}  // namespace

std::string StartModuleFile(const std::string& defaultBible, const std::string& programFolder) {
  if (!defaultBible.empty() && defaultBible[0] != '/' && FileExists(programFolder + defaultBible))
    return programFolder + defaultBible;
  if (FileExists(defaultBible)) return defaultBible;
  return DefaultModuleFile(programFolder);
}

std::string ExecutableFolder() {
  // File-system bytes, as the system names the folder: a folder named in
  // any script, or in bytes that are no text at all, is opened as it is.
  return ExecutableFolderOfProcess();
}

TMainForm::TMainForm(const std::string& programFolder) : programFolderAtStart_(programFolder) {
  setObjectName("MainForm");
  setWindowTitle(QGuiApplication::applicationDisplayName());
  // Every control here inherits the designed font; its text controls would
  // otherwise load the application's as they are made.
  const TApplicationFontLoan designedFont(DesignedFont());
  BuildControls();
  BuildToolbar();
  BuildMenus();
  ConnectCommands();
  BuildReadingCommands();
  BuildParallelView();
  BuildNotesPage();
  BuildTopics();
  BuildCommentaryPane();
  keptTabs_ = new TKeptTabs(kMaxPages, this);
  BuildNotesLayer();
  connect(notes_, &TNotesLayer::NotesChanged, notesPage_, &TNotesPage::NotesChanged);
  SetMessageLanguage(Lang);
  qApp->installEventFilter(this);
  MainForm = this;
}

TMainForm::~TMainForm() {
  qApp->removeEventFilter(this);
  SetHourglass(false);
  SetMessageLanguage(nullptr);
  if (MainForm == this) MainForm = nullptr;
}

bool TMainForm::CheckSingleInstance() { return OnlyOpenOnce1->Loaded(); }

void TMainForm::ActivateFromOtherInstance() { OnlyOpenOnce1->BringToFront(this); }

void TMainForm::FormCreate() {
  ProgramFolder = programFolderAtStart_.empty() ? ProgramDataFolder(ExecutableFolder())
                                                : programFolderAtStart_;
  LoadSettings();
  LoadNotes();
  LanguageApplied = false;
  BuildLanguageMenu();
  Busy = false;
  {
    const QSignalBlocker blocker(MemoPages);
    MemoPages->setCurrentIndex(0);
  }
  // The tabs take their pictures from here on, the first passage's too.
  SetTabImageList(MemoPages, ImageList1);
  if (Maximized) setWindowState(windowState() | Qt::WindowMaximized);
  if (FullScreen) {
    setWindowState(windowState() | Qt::WindowFullScreen);
    FullScreenMenu->setChecked(true);
  }
  CrossRefs = CrossRefTable();
  CurrentPage = 0;
  const bool useLastBible = RememberLastPlace && FileExists(LastBible);
  if (!useLastBible && DefaultBible.empty()) DefaultBible = DefaultModuleFile(ProgramFolder);
  OpenModule(useLastBible ? LastBible : StartModuleFile(DefaultBible, ProgramFolder));
  // The 20 pages exist before anything can use them, whatever the module did.
  for (auto& page : Pages) {
    page = std::make_unique<TBiblePage>();
    page->Mode = pmTextFile;
    page->Book = -1;
    page->ModuleFile = Bible.ModuleFile;
  }
  {
    const TBusyScope busy(*this);
    if (RememberLastPlace) {
      // The tabs of the last run; a store written before tabs were kept has
      // only the place read.
      if (!RestoreKeptTabs()) {
        if (!Bible.DesiredFontName.empty()) Page().UseDesiredFont = true;
        ShowPassage(LastBook, LastChapter, LastStartVerse, LastFinishVerse);
      }
      ShowHelpAtStart = false;
    } else {
      ShowHelpAtStart = true;
    }
  }
  MainMemo->setFocus();
  keyboardLockPending_ = RussianKeyboard && QGuiApplication::platformName() == "xcb";
}

void TMainForm::OpenModule(const std::string& path) {
  try {
    Bible.Open(path);
    LoadModuleFont(Bible);
  } catch (const std::exception& error) {
    Bible.IsLoaded = false;
    const std::string text =
        Message("CannotOpenModule") + " " + ShownPath(path) + ": " + error.what();
    // Before the first show the language is not applied yet; the message
    // waits for it so the reader sees it in the reader's language.
    if (LanguageApplied)
      ShowMessageBox(text, BoxKind::Error);
    else
      startError_ = ShownPath(path) + ": " + error.what();
  }
}

void TMainForm::ShowWhenLanguageApplied(std::function<void()> show) {
  if (LanguageApplied)
    show();
  else
    pendingMessages_.push_back(std::move(show));
}

CodePage TMainForm::ModuleTextPage() const {
  return ShownCodePage(Bible.DesiredFontCharset, MainMemo->font());
}

void TMainForm::FormShow() {
  if (!firstShowDone_) {
    firstShowDone_ = true;
    std::vector<std::function<void()>> work;
    work.swap(atFirstShow_);
    for (const auto& step : work) step();
  }
  if (!LanguageApplied) {
    if (!LastLanguageFile.empty() && QFileInfo(PathToQt(LastLanguageFile)).isFile())
      ApplyLanguage(LastLanguageFile);
    else
      ApplyLanguage(ProgramFolder + "russian.lng");
    LanguageApplied = true;
    if (!startError_.empty()) {
      ShowMessageBox(Message("CannotOpenModule") + " " + startError_, BoxKind::Error);
      startError_.clear();
    }
    std::vector<std::function<void()>> pending;
    pending.swap(pendingMessages_);
    for (const auto& show : pending) show();
  }
  if (ShowHelpAtStart) {
    HelpButtonClick();
    ShowHelpAtStart = false;
  }
}

void TMainForm::FormClose() {
  if (closed_) return;
  closed_ = true;
  // A search letting events run must not go on behind a closed window.
  Bible.Searching = false;
  KeepSettings();
}

void TMainForm::ExitMenuClick() {
  // Leaving by the menu saves the settings as closing the window does.
  close();
  QCoreApplication::quit();
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TMainForm::SetHourglass(bool on) {
  if (on == hourglass_) return;
  hourglass_ = on;
  if (on)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

// ---- keys ----

FocusPlace TMainForm::CurrentFocusPlace() const {
  // The window's own focus control: it takes the keys even while the window
  // system has not made the window active.
  const QWidget* focus = focusWidget();
  if (focus == AddressEdit) return FocusPlace::AddressEdit;
  // The parallel view's second text is read as the main one is.
  if (focus == MainMemo || (focus != nullptr && MainMemo->isAncestorOf(focus)) ||
      parallel_->Contains(focus))
    return FocusPlace::MainMemo;
  return FocusPlace::Other;
}

bool TMainForm::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  switch (RouteKeyDown(key, modifiers, CurrentFocusPlace())) {
    case KeyDownAction::PreviousWindow:
      PreviousWindow();
      return true;
    case KeyDownAction::NextWindow:
      NextWindow();
      return true;
    case KeyDownAction::FocusMainMemo:
      MainMemo->setFocus();
      return false;
    case KeyDownAction::FocusAddressEdit:
      // Entering the line selects what it holds, so typing replaces it.
      if (focusWidget() != AddressEdit) {
        AddressEdit->setFocus();
        AddressEdit->selectAll();
      }
      return false;
    case KeyDownAction::CopySelection:
      CopySelection();
      return true;
    case KeyDownAction::FocusAddressLine:
      FocusAddressLine();
      return true;
    case KeyDownAction::None:
      return false;
  }
  return false;
}

bool TMainForm::FormKeyPress(char32_t character) {
  switch (RouteKeyPress(character, Bible.Searching, CurrentFocusPlace())) {
    case KeyPressAction::StopSearch:
      Bible.Searching = false;
      return true;
    case KeyPressAction::IncreaseFont:
      IncreaseFontClick();
      return true;
    case KeyPressAction::DecreaseFont:
      DecreaseFontClick();
      return true;
    case KeyPressAction::PassOn:
      return false;
  }
  return false;
}

bool TMainForm::IsOwnShortcut(const QKeyEvent* event) const {
  const QKeySequence pressed(event->keyCombination());
  const QList<QAction*> actions = findChildren<QAction*>();
  for (const QAction* action : actions) {
    if (action->isEnabled() && action->shortcuts().contains(pressed)) return true;
  }
  return false;
}

bool TMainForm::FilterKey(QObject* watched, QKeyEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != this) return false;
  if (event->type() == QEvent::ShortcutOverride) {
    // The window's commands win over a control's own use of the key
    // (Ctrl+Z and Ctrl+X in the address line are chapter steps).
    if (IsOwnShortcut(event)) {
      event->ignore();
      return true;
    }
    return false;
  }
  // A key event travels up from the focused control when it is ignored;
  // act on it once, where it starts.
  QWidget* focus = focusWidget();
  if (watched != focus && !(focus == nullptr && watched == this)) return false;

  const QWidget* focusBefore = focus;
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  // Esc leaves the parallel view, unless it stops a search or empties the
  // address line.
  if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier && focus != AddressEdit &&
      !Bible.Searching && parallel_->Shown()) {
    LeaveParallelView();
    return true;
  }
  // The notes page's filter and list take their own keys; of the window's,
  // only the tab switches reach past them.
  if (notesPage_->Contains(focus)) {
    const KeyDownAction action = RouteKeyDown(event->key(), modifiers, FocusPlace::Other);
    if (action != KeyDownAction::PreviousWindow && action != KeyDownAction::NextWindow)
      return false;
  }
  if (FormKeyDown(event->key(), modifiers)) return true;
  const QString text = event->text();
  if (text.size() == 1 && FormKeyPress(text[0].unicode())) return true;

  // Typing elsewhere starts a reference in the address line: the character
  // itself goes there too.
  if (focusBefore != AddressEdit && focusWidget() == AddressEdit &&
      text.size() == 1 && text[0].isPrint() && !(modifiers & Qt::ControlModifier)) {
    QKeyEvent copy(QEvent::KeyPress, event->key(), modifiers, text);
    QApplication::sendEvent(AddressEdit, &copy);
    return true;
  }
  if (watched == AddressEdit && text.size() == 1 && AddressEditKeyPress(text[0].unicode()))
    return true;
  if (watched == ResultsListBox && text.size() == 1 && ResultsListBoxKeyPress(text[0].unicode()))
    return true;
  if (watched == VersesTreeView && text.size() == 1 &&
      VersesTreeViewKeyPress(text[0].unicode()))
    return true;
  return false;
}

void TMainForm::LockKeyboardIfPending() {
  if (!keyboardLockPending_) return;
  keyboardLockPending_ = false;
  LockRussianKeyboardLayout();
}

void TMainForm::AtFirstShow(std::function<void()> work) {
  if (firstShowDone_)
    work();
  else
    atFirstShow_.push_back(std::move(work));
}

void TMainForm::AfterFirstPaint(std::function<void()> work) {
  if (firstPaintDone_)
    work();
  else
    afterFirstPaint_.push_back(std::move(work));
}

// Also run before the first key, should one come before the first paint.
void TMainForm::FirstPaintDone() {
  if (firstPaintDone_) return;
  firstPaintDone_ = true;
  LockKeyboardIfPending();
  // Work may queue more work; that runs at once.
  std::vector<std::function<void()>> work;
  work.swap(afterFirstPaint_);
  for (const auto& step : work) step();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  // Whatever the reader did may have changed a setting or a tab: they are
  // written a second later if so.
  if (event->type() == QEvent::KeyRelease || event->type() == QEvent::MouseButtonRelease ||
      event->type() == QEvent::Wheel)
    KeepSoon();
  switch (event->type()) {
    case QEvent::Paint:
      // Right after the first paint of the main text, before anything is
      // typed.
      if (!firstPaintDone_ && watched == MainMemo->viewport())
        QTimer::singleShot(0, this, &TMainForm::FirstPaintDone);
      return false;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
      // A key before the first paint finds the work done that it may need
      // (the dialogs) and the layout locked.
      FirstPaintDone();
      return FilterKey(watched, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
      return histories_->MouseButton(this, watched, static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick:
      if (watched == AddressEdit) {
        AddressEditDblClick();
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace versana
