// The main window's controls, toolbar and menus, as designed. Texts that
// are control names are placeholders the language file replaces.
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

#include "command_builders.h"
#include "jump_recorder.h"
#include "main_form.h"
#include "splitter_bar.h"
#include "tabcontrol.h"

namespace versana {
namespace {

// Every caption in this file goes through this, so the Cyrillic literals are read as UTF-8 and not
// in the platform's local encoding.
QString Utf(const char* text) { return QString::fromUtf8(text); }

// Creates a menu owned by the bar and appends it after the menus added before it. The call order
// in BuildMenus is therefore the left-to-right order on the bar. The object name is set apart from
// the caption so the menu can be found by name whatever caption it ends up with.
QMenu* TopMenu(QMenuBar* bar, const char* name, const char* caption) {
  auto* menu = new QMenu(Utf(caption), bar);
  menu->setObjectName(name);
  bar->addMenu(menu);
  return menu;
}

}  // namespace

// The size is set in pixels, not points, so the text stays 12 pixels high whatever the screen's
// point-to-pixel scale. Each caller gets its own QFont by value to set on a widget.
QFont TMainForm::DesignedFont() {
  QFont designed("Arial");
  designed.setPixelSize(12);
  return designed;
}

// Fills a vertical column with three things: the hidden message panel on top, the main panel that
// takes the rest, and the page tabs at the bottom. It also sets ImageList1, which BuildToolbar
// indexes, so it must run before BuildToolbar.
void TMainForm::BuildControls() {
  // Set on the window before any child exists, so every control below inherits it unless it sets a
  // font of its own.
  setFont(DesignedFont());
  ImageList1 = MakeImageList();

  auto* central = new QWidget(this);
  central->setObjectName("ClientArea");
  auto* column = new QVBoxLayout(central);
  // With zero margins and zero spacing, the message panel, main panel and tabs touch each other
  // and the window's edges.
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  MessagePanel = new QLabel(central);
  MessagePanel->setObjectName("MessagePanel");
  MessagePanel->setFixedHeight(33);
  MessagePanel->setAlignment(Qt::AlignCenter);
  MessagePanel->setFrameShape(QFrame::StyledPanel);
  // Hidden at start. When shown it takes its fixed 33 pixels above the main panel, and the main
  // panel shrinks by that much.
  MessagePanel->hide();
  column->addWidget(MessagePanel);

  MainPanel = new QWidget(central);
  MainPanel->setObjectName("MainPanel");
  auto* row = new QHBoxLayout(MainPanel);
  row->setContentsMargins(3, 3, 3, 3);
  row->setSpacing(0);
  // Stretch 1 gives the main panel all the height left after the message panel and the tab bar,
  // whose heights are fixed.
  column->addWidget(MainPanel, 1);

  VersesTreeView = new QTreeWidget(MainPanel);
  VersesTreeView->setObjectName("VersesTreeView");
  VersesTreeView->setFixedWidth(131);
  VersesTreeView->setHeaderHidden(true);
  // Items cannot be renamed by double-click or by key, so the tree only serves for picking.
  VersesTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A hidden widget takes no room in the row, so the memo gets the 131 pixels back until the tree
  // is shown.
  VersesTreeView->hide();
  row->addWidget(VersesTreeView);

  Splitter = new TSplitterBar(VersesTreeView, MainPanel);
  Splitter->setObjectName("Splitter");
  Splitter->hide();
  row->addWidget(Splitter);

  // The main text; the parallel view puts it in a splitter beside the
  // second module's (BuildParallelView).
  MainMemo = new TColorMemo(MainPanel);
  MainMemo->setObjectName("MainMemo");
  MainMemo->setReadOnly(true);
  MainMemo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // A scroll bar that is always shown keeps the text width fixed, so the text is not laid out
  // again when it grows past one screen.
  MainMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The font comes with the settings (LoadSettings), the designed one for
  // what they lack: set here too, it would be looked up and the empty text
  // laid out in it only to be replaced.
  MainMemo->FontCharset = 204;
  // Text between '<' and '>' is drawn in the hot-spot colour of the page roles, without underline.
  THotSpot hotSpot;
  hotSpot.BeginChar = '<';
  hotSpot.EndChar = '>';
  hotSpot.Color = PageRoleColor(TPageRole::HotSpot);
  hotSpot.Underlined = false;
  hotSpot.Active = false;
  MainMemo->SetHotSpot(hotSpot);
  MainMemo->ColorRules().Clear();
  // Stretch 1 gives the memo whatever width is left after the tree (131), the splitter and the
  // results list (118), when those are shown.
  row->addWidget(MainMemo, 1);

  ResultsListBox = new TResultsListBox(MainPanel);
  ResultsListBox->setObjectName("ResultsListBox");
  ResultsListBox->setFixedWidth(118);
  // Extended selection lets the reader pick several found entries with Shift and Ctrl;
  // CopyWithReferenceClick reads them through SelectedRows.
  ResultsListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ResultsListBox->hide();
  row->addWidget(ResultsListBox);

  MemoPages = new QTabBar(central);
  MemoPages->setObjectName("MemoPages");
  // Tabs sit below the text and keep their natural width. Scroll buttons appear once the tabs no
  // longer fit.
  MemoPages->setShape(QTabBar::RoundedSouth);
  MemoPages->setExpanding(false);
  MemoPages->setUsesScrollButtons(true);
  // Clicking a tab does not take the keyboard focus from the text or the address line.
  MemoPages->setFocusPolicy(Qt::NoFocus);
  MemoPages->setMinimumHeight(26);
  // currentChanged is connected only in ConnectCommands. As long as that runs later, creating this
  // first tab does not reach MemoPagesChange.
  MemoPages->addTab(Utf("О программе"));
  column->addWidget(MemoPages);

  // The window takes ownership of the column and everything in it.
  setCentralWidget(central);

  Lang = new TLanguage(this);
  Lang->setObjectName("Lang");
  OnlyOpenOnce1 = new TOnlyOpenOnce(this);
  OnlyOpenOnce1->setObjectName("OnlyOpenOnce1");
  OnlyOpenOnce1->UniqueString = "VersanaUniqueString";
  OnlyOpenOnce1->IsAppVisible = true;
}

// Builds a fixed tool bar at the top: the address line, then the buttons in separated groups. Its
// icons come from ImageList1, so BuildControls must have run first.
void TMainForm::BuildToolbar() {
  Toolbar = new QToolBar(this);
  Toolbar->setObjectName("Toolbar");
  Toolbar->setMovable(false);
  Toolbar->setFloatable(false);
  // Hiding the toggle action and blocking the context menu leave the reader no right-click way to
  // hide the tool bar.
  Toolbar->toggleViewAction()->setVisible(false);
  Toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
  Toolbar->setIconSize(QSize(24, 24));
  addToolBar(Qt::TopToolBarArea, Toolbar);

  AddressPanel = new QWidget(Toolbar);
  AddressPanel->setObjectName("AddressPanel");
  // With a fixed policy the panel keeps its layout's size: the 122-pixel edit plus 5-pixel margins
  // on each side, 132 pixels wide. The tool bar cannot stretch it.
  AddressPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // Its own: the tool bar lets the panel go as a window of its own when the
  // window closes, and the address line would be laid out again in the
  // application's font, loading it only to be deleted.
  AddressPanel->setFont(DesignedFont());
  auto* addressLayout = new QHBoxLayout(AddressPanel);
  addressLayout->setContentsMargins(5, 5, 5, 5);
  AddressEdit = new QLineEdit(AddressPanel);
  AddressEdit->setObjectName("AddressEdit");
  AddressEdit->setFixedWidth(122);
  addressLayout->addWidget(AddressEdit);
  Toolbar->addWidget(AddressPanel);
  Toolbar->addSeparator();

  // Bound by reference, so each im[...] below reads the list built in BuildControls.
  const TImageList& im = ImageList1;
  ChapterBackButton = AddToolButton(Toolbar, "ChapterBackButton", im[imChapterBack],
                                    "Показать предыдущую главу (Ctrl+Z)");
  PassageButton = AddToolButton(Toolbar, "PassageButton", im[imPassage], "Показать отрывок (F2)");
  ChapterForwardButton = AddToolButton(Toolbar, "ChapterForwardButton", im[imChapterForward],
                                       "Показать следующую главу (Ctrl+X)");
  Toolbar->addSeparator();
  SearchButton = AddToolButton(Toolbar, "SearchButton", im[imSearch], "Поиск по Библии (F3)");
  AddWindowButton =
      AddToolButton(Toolbar, "AddWindowButton", im[imAddWindow], "Открыть новое окно (F4)");
  DeleteWindowButton = AddToolButton(Toolbar, "DeleteWindowButton", im[imDeleteWindow],
                                     "Закрыть текущее окно (Ctrl+F4)");
  CopyButton = AddToolButton(Toolbar, "CopyButton", im[imCopy],
                             "Скопировать выделенное или весь текст в буфер обмена (F5)");
  Toolbar->addSeparator();
  PickBibleButton =
      AddToolButton(Toolbar, "PickBibleButton", im[imPickBible], "Дополнительные модули (F7)");
  CrossRefButton =
      AddToolButton(Toolbar, "CrossRefButton", im[imCrossRef], "Параллельные места (F8)");
  Toolbar->addSeparator();
  ConfigButton = AddToolButton(Toolbar, "ConfigButton", im[imConfig],
                               "Настройка параметров программы (F9)");
  HelpButton =
      AddToolButton(Toolbar, "HelpButton", im[imHelp], "Документация к программе (F1)");

  // Owned by the window. In MenuButtonPopup mode, the main part of ConfigButton still emits
  // clicked (ConfigButtonClick), and only its arrow opens this menu.
  FontPopupMenu = new QMenu(this);
  FontPopupMenu->setObjectName("FontPopupMenu");
  // The empty key sequence leaves the item with no shortcut.
  IncreaseFont = AddMenuItem(FontPopupMenu, "IncreaseFont", {}, "Увеличить шрифт окна ( + )");
  DecreaseFont = AddMenuItem(FontPopupMenu, "DecreaseFont", {}, "Уменьшить шрифт окна ( — )");
  ConfigButton->setMenu(FontPopupMenu);
  ConfigButton->setPopupMode(QToolButton::MenuButtonPopup);
}

// The TopMenu calls run left to right on the bar, in the order written. Every action built here is
// stored in a member that ConnectCommands connects.
void TMainForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  // menuBar() creates the bar on its first call and the window owns it.
  bar->setObjectName("MainMenu");

  FileMenu = TopMenu(bar, "FileMenu", "FileMenu");
  PickBibleMenu = AddMenuItem(FileMenu, "PickBibleMenu", Qt::Key_F7, "Выбор библейского модуля");
  ExitMenu = AddMenuItem(FileMenu, "ExitMenu", {}, "Выход");

  ActionMenu = TopMenu(bar, "ActionMenu", "ActionMenu");
  ShowPassageMenu = AddMenuItem(ActionMenu, "ShowPassageMenu", Qt::Key_F2, "Показать отрывок");
  GoBackMenu = AddMenuItem(ActionMenu, "GoBackMenu", Qt::CTRL | Qt::Key_Z, "Одну главу назад");
  GoForwardMenu =
      AddMenuItem(ActionMenu, "GoForwardMenu", Qt::CTRL | Qt::Key_X, "Одну главу вперед");
  ActionMenu->addSeparator();
  SearchMenu = AddMenuItem(ActionMenu, "SearchMenu", Qt::Key_F3, "Поиск по слову/фразе");
  ShowSearchResultsMenu = AddMenuItem(ActionMenu, "ShowSearchResultsMenu",
                                      Qt::CTRL | Qt::Key_F3, "Показать все найденные стихи");
  ActionMenu->addSeparator();
  CopyMenu = AddMenuItem(ActionMenu, "CopyMenu", Qt::Key_F5, "Весь текст - в буфер обмена");
  ActionMenu->addSeparator();
  XRefMenu = AddMenuItem(ActionMenu, "XRefMenu", Qt::Key_F8);
  ConfigMenu = AddMenuItem(ActionMenu, "ConfigMenu", Qt::Key_F9);

  PageMenu = TopMenu(bar, "PageMenu", "PageMenu");
  NewPageMenu = AddMenuItem(PageMenu, "NewPageMenu", Qt::Key_F4, "Открыть новое окно");
  ClosePageMenu =
      AddMenuItem(PageMenu, "ClosePageMenu", Qt::CTRL | Qt::Key_F4, "Закрыть текущее окно");
  PageMenu->addSeparator();
  NextPageMenu = AddMenuItem(PageMenu, "NextPageMenu", Qt::Key_F6, "К следующему окну");
  PrevPageMenu =
      AddMenuItem(PageMenu, "PrevPageMenu", Qt::CTRL | Qt::Key_F6, "К предыдущему окну");

  HelpMenu = TopMenu(bar, "HelpMenu", "HelpMenu");
  MainHelpMenu = AddMenuItem(HelpMenu, "MainHelpMenu", Qt::Key_F1, "Документация к программе");
  WhatsNewMenu = AddMenuItem(HelpMenu, "WhatsNewMenu", Qt::CTRL | Qt::Key_F1, "Что нового?");
  HelpMenu->addSeparator();
  ShortNamesMenu = AddMenuItem(HelpMenu, "ShortNamesMenu", Qt::CTRL | Qt::Key_F2);
  HotKeysMenu = AddMenuItem(HelpMenu, "HotKeysMenu", Qt::CTRL | Qt::Key_F10, "Горячие клавиши");

  LangMenu = TopMenu(bar, "LangMenu", "Do you speak...");
}

// Reads the pointers set by BuildControls, BuildToolbar and BuildMenus, so it must run after all
// three. A button and the menu item for the same command get the same handler, so both reach the
// same code.
void TMainForm::ConnectCommands() {
  // With this as the context object, each connection ends when the form is destroyed.
  auto onClick = [this](QToolButton* button, void (TMainForm::*handler)()) {
    connect(button, &QToolButton::clicked, this, handler);
  };
  auto onTrigger = [this](QAction* action, void (TMainForm::*handler)()) {
    connect(action, &QAction::triggered, this, handler);
  };
  onClick(ChapterBackButton, &TMainForm::ChapterBackButtonClick);
  onClick(PassageButton, &TMainForm::PassageButtonClick);
  onClick(ChapterForwardButton, &TMainForm::ChapterForwardButtonClick);
  onClick(SearchButton, &TMainForm::SearchButtonClick);
  onClick(AddWindowButton, &TMainForm::AddWindowButtonClick);
  onClick(DeleteWindowButton, &TMainForm::DeleteWindowButtonClick);
  onClick(CopyButton, &TMainForm::CopyButtonClick);
  onClick(PickBibleButton, &TMainForm::PickBibleButtonClick);
  onClick(CrossRefButton, &TMainForm::CrossRefButtonClick);
  onClick(ConfigButton, &TMainForm::ConfigButtonClick);
  onClick(HelpButton, &TMainForm::HelpButtonClick);
  onTrigger(IncreaseFont, &TMainForm::IncreaseFontClick);
  onTrigger(DecreaseFont, &TMainForm::DecreaseFontClick);

  // Menu items reuse the button handlers, so F7 and PickBibleButton both run PickBibleButtonClick.
  onTrigger(PickBibleMenu, &TMainForm::PickBibleButtonClick);
  onTrigger(ExitMenu, &TMainForm::ExitMenuClick);
  onTrigger(ShowPassageMenu, &TMainForm::PassageButtonClick);
  onTrigger(GoBackMenu, &TMainForm::ChapterBackButtonClick);
  onTrigger(GoForwardMenu, &TMainForm::ChapterForwardButtonClick);
  onTrigger(SearchMenu, &TMainForm::SearchButtonClick);
  onTrigger(ShowSearchResultsMenu, &TMainForm::ShowAllSearchResultsMenuClick);
  onTrigger(CopyMenu, &TMainForm::CopyButtonClick);
  onTrigger(XRefMenu, &TMainForm::CrossRefButtonClick);
  onTrigger(ConfigMenu, &TMainForm::ConfigButtonClick);
  onTrigger(NewPageMenu, &TMainForm::AddWindowButtonClick);
  onTrigger(ClosePageMenu, &TMainForm::DeleteWindowButtonClick);
  // Paging to the next and previous window has only these menu items and no tool bar button.
  onTrigger(NextPageMenu, &TMainForm::NextWindow);
  onTrigger(PrevPageMenu, &TMainForm::PreviousWindow);
  onTrigger(MainHelpMenu, &TMainForm::HelpButtonClick);
  onTrigger(WhatsNewMenu, &TMainForm::WhatsNewMenuClick);
  onTrigger(ShortNamesMenu, &TMainForm::ShortNamesMenuClick);
  onTrigger(HotKeysMenu, &TMainForm::HotKeysMenuClick);
  // QMenu::triggered fires for any action in the menu. Language items added to LangMenu after this
  // line still reach LangMenuClick, with the chosen action as its argument.
  connect(LangMenu, &QMenu::triggered, this, &TMainForm::LangMenuClick);

  // The lambda drops the index that currentChanged passes and calls MemoPagesChange with no
  // argument.
  connect(MemoPages, &QTabBar::currentChanged, this, [this] { MemoPagesChange(); });
  connect(ResultsListBox, &TResultsListBox::SelectionChanged, this,
          &TMainForm::ResultsListBoxClick);
  connect(ResultsListBox, &QAbstractItemView::doubleClicked, this,
          &TMainForm::ResultsListBoxDblClick);
  // A click in the tree changes the page's text and place: not while a
  // search runs.
  connect(VersesTreeView, &QTreeWidget::itemClicked, this, [this] {
    // While Busy is set, a tree click is ignored entirely, with no jump recorded.
    if (Busy) return;
    // Built before VersesTreeViewClick and destroyed when the lambda returns, so it spans the
    // whole change, as in PickBibleButtonClick.
    const TJumpRecorder jump(*this);
    VersesTreeViewClick();
  });
  // OnlyOpenOnce1's Activate signal goes to ActivateFromOtherInstance.
  connect(OnlyOpenOnce1, &TOnlyOpenOnce::Activate, this, &TMainForm::ActivateFromOtherInstance);
}

}  // namespace versana
