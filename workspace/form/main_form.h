// TMainForm: the reader's main window. It owns the one module object, the
// 20 reading pages and the current-page index for the whole run; its
// controls always hold the current page's live state.
//
// The window's own files are in workspace/form: main_form.cpp (lifecycle
// and keys), main_form_build.cpp (controls, menus, toolbar), key_routing.*,
// language.cpp, module_switch.cpp (the module picker), config_apply.cpp
// (the settings dialog), reading_commands.cpp. Its handlers for each
// subject live beside that subject: pages/ (tabs, passages, the address
// line, text pages, copy), search/, xref/, settings/, and the features
// beside the designed window in parallel/, history/, bookmarks/ and
// kept_tabs/; support/ holds the small pieces they share.
#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ColMemo.h"
#include "Lang.h"
#include "OnlyOpenOnce.h"
#include "bible.h"
#include "bible_page.h"
#include "crossref.h"
#include "icons.h"
#include "key_routing.h"
#include "results_list.h"
#include "bookmarks_menu.h"
#include "commentary_host.h"
#include "kept_tabs.h"
#include "notes_page_host.h"
#include "page_history.h"
#include "parallel_host.h"
#include "place.h"
#include "notes_host.h"
#include "store_keeper.h"
#include "topics_host.h"

namespace versana {

class TNotesLayer;
class TNotesPage;
class TCommentaryPane;
class TPageHistories;
class TParallelView;
class TSplitterBar;
class TTopics;

constexpr int kMaxPages = 20;

// The folder of the running executable, with its trailing separator.
std::string ExecutableFolder();

// The module opened when no last place is used: `defaultBible` (a relative
// path counts from the program folder) when that file exists, otherwise
// the program's default module folder.
std::string StartModuleFile(const std::string& defaultBible, const std::string& programFolder);

// The picture a tab shows for a page mode (ImageList1's index), or -1.
int PageModeImage(std::uint8_t mode);

class TMainForm : public QMainWindow,
                  private TBookmarksHost,
                  private TParallelViewHost,
                  private TNotesPageHost,
                  private TNotesHost,
                  private TTopicsHost,
                  private TCommentaryHost {
  Q_OBJECT

 public:
  // Builds the window's controls, menus and toolbar as designed; reads
  // nothing yet. `programFolder` (with its trailing separator) is where the
  // modules, language and help files are; empty means the executable's.
  explicit TMainForm(const std::string& programFolder = std::string());
  ~TMainForm() override;
  // The window's designed font (Arial, 12 pixels), which its controls inherit.
  static QFont DesignedFont();  // main_form_build.cpp

  // ---- lifecycle and keys (main_form.cpp) ----
  // The single-instance guard; false when another instance runs (it has
  // been told to come forward and this one must end with exit code 0).
  bool CheckSingleInstance();
  // Settings, language menu, module, the 20 pages, the last place.
  void FormCreate();
  void FormShow();
  void FormClose();
  void ExitMenuClick();
  // Runs `work` once the main text has been painted for the first time, or
  // at once when it has been: what the window need not wait for to be seen.
  void AfterFirstPaint(std::function<void()> work);
  // Translates windows made after the language was applied (language.cpp).
  void TranslateNewWindows();
  // True when the key was consumed.
  bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
  bool FormKeyPress(char32_t character);

  // ---- reading pages (pages.cpp) ----
  void ShowPageContent(std::uint8_t mode, bool applyFont);
  void SetPageCaption(const std::string& caption);
  void AddWindowButtonClick();
  void DeleteWindowButtonClick();
  void MemoPagesChange();
  void SwitchToPage(int index);
  // Tab `index` of `count` is closed: every per-tab array (pages,
  // histories) drops its entry at once and the entries after it move down.
  void RemoveTabState(int index, int count);
  void NextWindow();
  void PreviousWindow();
  // The page of the selected tab.
  TBiblePage& Page() { return *Pages[CurrentPage]; }
  // Shows the page of the selected tab: its module and content, or, for a
  // tab kept from the last run and not opened since, what it showed then.
  void ShowCurrentPage();

  // ---- passages (passage_nav.cpp) ----
  void ShowPassage(int book, int chapter, int fromVerse, int toVerse);
  void PassageButtonClick();
  void ChapterBackButtonClick();
  void ChapterForwardButtonClick();

  // ---- settings (settings.cpp) ----
  void LoadSettings();
  // Writes what changed since the store was read or last written; false
  // when the store could not be written.
  bool SaveSettings();
  // Settings and tabs are written a second after a change, in one write
  // however many changes come in that second; a failed write is reported
  // once a run.
  void KeepSoon();
  void KeepSettings();

  // ---- search (search_run.cpp) ----
  void SearchButtonClick();
  void RunSearch();
  // A search of the current page, ready to run: its words as prepared, the
  // books to search (empty: all), the caption it gives the tab (empty: the
  // tab keeps its own) and the address line's text.
  struct TPageSearch {
    TSearchSettings Settings;
    std::string Caption;
    std::string Address;
  };
  void SearchPage(TPageSearch search);
  void SearchInBook(int book);
  void QuickSearch(const std::string& text);
  void ApplyHighlightRules();
  void ShowAllSearchResultsMenuClick();
  void ShowAllResults();
  void ResultsListBoxClick();
  void ResultsListBoxDblClick();
  bool ResultsListBoxKeyPress(char32_t character);
  void ScrollToVerse(int verse);
  // Least time between two turns of the event loop while a search runs, in
  // milliseconds (0: at every chance the search engine offers).
  int SearchEventIntervalMs = 10;
  // How long the message strip tells the end of a search when no box does.
  int SearchEndStripMs = 8000;

  // ---- address line (address_line.cpp) ----
  void AddressEditDblClick();
  bool AddressEditKeyPress(char32_t character);

  // ---- cross-references (xref_view.cpp) ----
  void CrossRefButtonClick();
  bool BuildCrossRefTree();
  void VersesTreeViewClick();
  bool VersesTreeViewKeyPress(char32_t character);

  // ---- text pages, help and clipboard (text_pages.cpp) ----
  void OpenTextPage(const std::string& path);
  void HelpButtonClick();
  void WhatsNewMenuClick();
  void HotKeysMenuClick();
  void ShortNamesMenuClick();
  // `text` in `page` (the program's own texts: 1251); `columns`: lined up
  // with spaces, shown in a fixed-width font that fits the viewer.
  void ShowTextDialog(const std::string& text, const CodePage& page = Cp1251Page(),
                      bool columns = false);
  void CopyButtonClick();
  void IncreaseFontClick();
  void DecreaseFontClick();

  // ---- everyday commands beside the designed ones (reading_commands.cpp) ----
  void FullScreenMenuClick();
  // Ctrl+C outside the address line: the selection, as it is, of the main
  // text or of the parallel view's text that has the focus.
  void CopySelection();
  // Ctrl+L: the address line with its text selected.
  void FocusAddressLine();
  // The selected verses of a passage page, or the verse at the caret,
  // followed by their reference and the module's short name; in the
  // parallel view those of the text that has the focus, on a results page
  // those of the chapter shown or the found verses chosen.
  void CopyWithReferenceClick();

  // ---- places read, per page (history_nav.cpp) ----
  void HistoryBackClick();
  void HistoryForwardClick();

  // ---- parallel reading (parallel_commands.cpp) ----
  // Shows the passage page's chapter beside the same chapter of the module
  // at `file`; LeaveParallelView shows it alone again.
  void PickParallelModule(const std::string& file);
  void LeaveParallelView();

  // ---- module picker and settings dialog ----
  void PickBibleButtonClick();
  void ConfigButtonClick();

  // ---- interface language (language.cpp) ----
  void BuildLanguageMenu();
  void LangMenuClick(QAction* item);
  void ApplyLanguage(const std::string& path);
  void LoadLanguageKeys(const std::string& path);

  // ---- state ----
  // The settings store's file; empty: the user's own store.
  QString SettingsFile;
  std::string ProgramFolder;
  TBible Bible;
  std::array<std::unique_ptr<TBiblePage>, kMaxPages> Pages;
  int CurrentPage = 0;
  CrossRefTable CrossRefs;

  std::string MemoFontName;  // 1251
  int MemoFontCharset = 204;
  bool Maximized = false;
  bool FullScreen = false;  // start in full screen (F11)
  TColor TextSelColor = 0x000000FF;
  TColor TextColor = clWindowText;
  TColor TextBGColor = clWindow;
  bool AlwaysUseDesiredFont = true;
  bool RememberLastPlace = false;
  // A box tells the end of a search; off: the message strip and the tab.
  bool SearchEndBox = true;
  // How the page is drawn: verse numbers apart, the verse being read
  // marked, the reading column.
  TPageLook PageLook = [] {
    TPageLook look;
    look.VerseNumbersApart = true;
    look.MarkCurrentVerse = true;
    return look;
  }();

  // What the designed unit keeps as globals.
  bool Busy = false;
  bool LanguageApplied = false;
  bool ShowHelpAtStart = false;
  std::string CurrentReference;
  std::string DefaultBible;
  std::string LastBible;
  int LastBook = 0;
  int LastChapter = 0;
  int LastStartVerse = 0;
  int LastFinishVerse = 0;
  std::string LastLanguageFile;
  bool RussianKeyboard = true;
  // Verses the last search found so far, the results-list entry and the
  // cross-reference tree's node last opened (-1: none yet).
  int FoundCount() const { return foundCount_; }
  int LastResultIndex() const { return lastResultIndex_; }
  int LastXRefIndex() const { return lastXRefIndex_; }

  // ---- controls ----
  QToolBar* Toolbar;
  QWidget* AddressPanel;
  QLineEdit* AddressEdit;
  QToolButton* ChapterBackButton;
  QToolButton* PassageButton;
  QToolButton* ChapterForwardButton;
  QToolButton* SearchButton;
  QToolButton* AddWindowButton;
  QToolButton* DeleteWindowButton;
  QToolButton* CopyButton;
  QToolButton* PickBibleButton;
  QToolButton* CrossRefButton;
  QToolButton* ConfigButton;
  QToolButton* HelpButton;
  QMenu* FontPopupMenu;
  QAction* IncreaseFont;
  QAction* DecreaseFont;
  QLabel* MessagePanel;
  QWidget* MainPanel;
  QTreeWidget* VersesTreeView;
  TSplitterBar* Splitter;
  TColorMemo* MainMemo;
  TResultsListBox* ResultsListBox;
  QTabBar* MemoPages;
  TLanguage* Lang;
  TOnlyOpenOnce* OnlyOpenOnce1;
  TImageList ImageList1;

  QMenu* FileMenu;
  QAction* PickBibleMenu;
  QAction* ExitMenu;
  QMenu* ActionMenu;
  QAction* ShowPassageMenu;
  QAction* GoBackMenu;
  QAction* GoForwardMenu;
  QAction* SearchMenu;
  QAction* ShowSearchResultsMenu;
  QAction* CopyMenu;
  QAction* CopyWithReferenceMenu;
  QAction* XRefMenu;
  QAction* ConfigMenu;
  QMenu* PageMenu;
  QAction* NewPageMenu;
  QAction* ClosePageMenu;
  QAction* NextPageMenu;
  QAction* PrevPageMenu;
  QAction* FullScreenMenu;
  QMenu* HelpMenu;
  QAction* MainHelpMenu;
  QAction* WhatsNewMenu;
  QAction* ShortNamesMenu;
  QAction* HotKeysMenu;
  QMenu* LangMenu;

  // Hourglass cursor on or off; balanced however often it is asked for.
  void SetHourglass(bool on);
  // Opens the shared module from `path`; a description the module cannot
  // take is reported, and the module is left not loaded.
  void OpenModule(const std::string& path);
  // Shows a message now, or, before the language is applied, right after
  // it is, so the reader sees it in the reader's language.
  void ShowWhenLanguageApplied(std::function<void()> show);
  // The code page the open module's text is shown and typed in, for the
  // main text's font.
  CodePage ModuleTextPage() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();      // main_form_build.cpp
  void BuildToolbar();       // main_form_build.cpp
  void BuildMenus();         // main_form_build.cpp
  void ConnectCommands();    // main_form_build.cpp
  void BuildReadingCommands();  // reading_commands.cpp
  friend class TJumpRecorder;
  void SaveCurrentPage();    // pages.cpp
  // Every setting the store keeps, as its text.
  TStoreKeeper::Values SettingsToKeep();
  TStoreKeeper keeper_;
  QTimer* keepTimer_ = nullptr;
  bool storeLocked_ = false;  // a damaged store that could not be set aside
  bool saveFailureReported_ = false;
  void ActivateFromOtherInstance();
  FocusPlace CurrentFocusPlace() const;
  bool FilterKey(QObject* watched, QKeyEvent* event);
  bool IsOwnShortcut(const QKeyEvent* event) const;
  // The window's size and, as move() takes it, its frame's place in the
  // normal state, also while it is maximized (settings.cpp).
  QRect NormalFrameGeometry() const;

  std::string programFolderAtStart_;
  std::string startError_;  // shown once the language is applied
  // Messages met before the language was applied, in order; each makes its
  // text when it is shown.
  std::vector<std::function<void()>> pendingMessages_;
  // The Russian keyboard layout is still to be locked: its round trips to
  // the X server wait until the window has been painted once.
  bool keyboardLockPending_ = false;
  void LockKeyboardIfPending();
  // Work waiting for the window's first show, when the texts have their
  // sizes and their display lines are those the reader will see; at once
  // after it.
  void AtFirstShow(std::function<void()> work);
  std::vector<std::function<void()>> atFirstShow_;
  bool firstShowDone_ = false;
  // Work waiting for the main text's first paint (AfterFirstPaint).
  std::vector<std::function<void()>> afterFirstPaint_;
  bool firstPaintDone_ = false;
  void FirstPaintDone();
  bool hourglass_ = false;
  int foundCount_ = 0;
  int lastResultIndex_ = 0;
  int lastXRefIndex_ = -1;
  // Where the window system puts the client area inside the frame while
  // the window is normal; (0, 0) until it has been seen so (settings.cpp).
  QPoint normalFrameOffset_;
  bool closed_ = false;

  // ---- the reading page's presentation ----
  TColorChoice ColorChoice() const {
    return TColorChoice{TextColor, TextBGColor, TextSelColor, PageLook.VerseNumberColor};
  }
  // The look given to both texts of the page.
  void ApplyPageLook();
  // Book and chapter of a passage page over its text; none for other pages.
  void ShowPageHeading();
  // Ctrl+0: the reading font at its designed size.
  void DefaultFontSizeClick();
  QAction* DefaultFontSize = nullptr;
  // The reading font's designed height in pixels.
  static constexpr int kDesignedMemoPixels = 19;

  // ---- feature components ----
  // The places each tab has read, and the commands that walk them.
  TPageHistories* histories_ = nullptr;
  // The current page as it stands, to come back to.
  THistoryPlace CurrentPlace();
  void ShowHistoryPlace(const THistoryPlace& place);
  void ShowCrossRefPlace(const THistoryPlace& place);
  // The Bookmarks menu; its window side is in bookmark_commands.cpp.
  TBookmarksMenu* bookmarks_ = nullptr;
  void BuildBookmarksMenu();
  void OpenBookmark(const TBookmark& bookmark);
  bool BookmarksWait() const override;
  bool PlaceToBookmark(TBookmark& place) const override;
  // The tabs kept across restarts; the window's side is in restore_tabs.cpp.
  TKeptTabs* keptTabs_ = nullptr;
  // The kept forms of all open tabs, for the settings store.
  std::vector<std::string> TabsToKeep();
  // Opens a tab for every kept one, each shown when first opened; the
  // current one is shown now. False (nothing done) when none was kept.
  bool RestoreKeptTabs();
  void RestorePendingTab();
  // The second module beside a passage page (parallel_commands.cpp).
  std::unique_ptr<TParallelView> parallel_;
  void BuildParallelView();
  TBiblePage& ShownPage() override { return Page(); }
  const TBible& MainModule() const override { return Bible; }
  const std::string& ModuleProgramFolder() const override { return ProgramFolder; }
  void ShowWhenReady(std::function<void()> show) override {
    ShowWhenLanguageApplied(std::move(show));
  }
  // Notes and highlights on the verses (notes_commands.cpp).
  TNotesLayer* notes_ = nullptr;
  void BuildNotesLayer();
  // Reads the notes kept beside the settings store.
  void LoadNotes();
  bool NotesWait() const override { return Busy; }
  const TBible& NotesModule() const override { return Bible; }
  const TBiblePage& NotesPage() const override { return *Pages[CurrentPage]; }
  void NotesShowWhenReady(std::function<void()> show) override {
    ShowWhenLanguageApplied(std::move(show));
  }
  // The notes page, a tab kind of its own (notes_page_commands.cpp).
  TNotesPage* notesPage_ = nullptr;
  void BuildNotesPage();
  void OpenNotesPage();
  void OpenNotePlace(const TPlace& place);
  // The page's widget in place of the main text, or the text back.
  void ShowNotesPage(bool shown);
  // The filter of a notes page into its record, as the page is left.
  void KeepNotesPageFilter();
  void ApplyNotesPageLanguage(const std::string& oldCaption);
  const TStudyNotes& StudyNotes() const override;
  bool NotesPageWait() const override { return Busy; }
  // The topics and their pages; the window's side is in topic_commands.cpp.
  TTopics* topics_ = nullptr;
  void BuildTopics();
  void OpenTopic(std::size_t topic);
  // The current page lists the verses of the topic `name` (1251) as a
  // results page; false, the page as it was, when there is no such topic
  // or none of its verses is in the module (said to the reader).
  bool ShowTopicPage(const std::string& name);
  // "#name" typed in the address line: that topic, or the list narrowed
  // to the name when no topic bears it.
  void AddressTopic(const std::string& typed);
  void AddTopicsToContextMenu(const TColorMemo* memo, QMenu* menu, const QPoint& pos);
  bool TopicsWait() const override { return Busy; }
  const std::string& TopicsFolder() const override { return ProgramFolder; }
  // The commentary pane beside the text (commentary_commands.cpp).
  TCommentaryPane* commentary_ = nullptr;
  void BuildCommentaryPane();
  void CommentaryMenuClick();
  void OpenCommentReference(int book, int chapter, int fromVerse, int toVerse);
  TBiblePage& CommentedPage() override { return Page(); }
  const TBible& CommentedText() const override { return Bible; }
  bool CaretVerse(int& book, int& chapter, int& verse) override;
  const std::string& CommentaryProgramFolder() const override { return ProgramFolder; }
  void CommentaryNote(const std::string& text) override;
  void AfterTextPainted(std::function<void()> work) override { AfterFirstPaint(std::move(work)); }
};

// The main window, while one exists.
extern TMainForm* MainForm;

}  // namespace versana
