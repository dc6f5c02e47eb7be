// The main window's controls, toolbar and menus, as designed. Texts that
// are control names are placeholders the language file replaces.
#include <QHBoxLayout>
#include <QMenuBar>
#include <QSplitter>
#include <QVBoxLayout>

#include "jump_recorder.h"
#include "main_form.h"
#include "splitter_bar.h"
#include "tabcontrol.h"

namespace versana {
namespace {

QString Utf(const char* text) { return QString::fromUtf8(text); }

QToolButton* ImageButton(QToolBar* bar, const char* name, const QIcon& icon, const char* hint) {
  auto* button = new QToolButton(bar);
  button->setObjectName(name);
  button->setIcon(icon);
  button->setToolTip(Utf(hint));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  bar->addWidget(button);
  return button;
}

QAction* MenuItem(QMenu* menu, const char* name, const char* caption, const QKeySequence& key) {
  auto* action = new QAction(Utf(caption), menu);
  action->setObjectName(name);
  if (!key.isEmpty()) action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  menu->addAction(action);
  return action;
}

QMenu* TopMenu(QMenuBar* bar, const char* name, const char* caption) {
  auto* menu = new QMenu(Utf(caption), bar);
  menu->setObjectName(name);
  bar->addMenu(menu);
  return menu;
}

}  // namespace

void TMainForm::BuildControls() {
  QFont designed("Arial");
  designed.setPixelSize(12);
  setFont(designed);
  ImageList1 = MakeImageList();

  auto* central = new QWidget(this);
  central->setObjectName("ClientArea");
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  MessagePanel = new QLabel(central);
  MessagePanel->setObjectName("MessagePanel");
  MessagePanel->setFixedHeight(33);
  MessagePanel->setAlignment(Qt::AlignCenter);
  MessagePanel->setFrameShape(QFrame::StyledPanel);
  MessagePanel->hide();
  column->addWidget(MessagePanel);

  MainPanel = new QWidget(central);
  MainPanel->setObjectName("MainPanel");
  auto* row = new QHBoxLayout(MainPanel);
  row->setContentsMargins(3, 3, 3, 3);
  row->setSpacing(0);
  column->addWidget(MainPanel, 1);

  VersesTreeView = new QTreeWidget(MainPanel);
  VersesTreeView->setObjectName("VersesTreeView");
  VersesTreeView->setFixedWidth(131);
  VersesTreeView->setHeaderHidden(true);
  VersesTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  VersesTreeView->hide();
  row->addWidget(VersesTreeView);

  Splitter = new TSplitterBar(VersesTreeView, MainPanel);
  Splitter->setObjectName("Splitter");
  Splitter->hide();
  row->addWidget(Splitter);

  // The main text, and the second module's beside it in the parallel view.
  auto* memoSplitter = new QSplitter(Qt::Horizontal, MainPanel);
  memoSplitter->setObjectName("MemoSplitter");
  memoSplitter->setChildrenCollapsible(false);
  MemoSplitter = memoSplitter;
  MainMemo = new TColorMemo(memoSplitter);
  MainMemo->setObjectName("MainMemo");
  MainMemo->setReadOnly(true);
  MainMemo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  MainMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont memoFont("Times New Roman");
  memoFont.setPixelSize(19);
  MainMemo->setFont(memoFont);
  MainMemo->FontCharset = 204;
  THotSpot hotSpot;
  hotSpot.BeginChar = '<';
  hotSpot.EndChar = '>';
  hotSpot.Color = PageRoleColor(TPageRole::HotSpot);
  hotSpot.Underlined = false;
  hotSpot.Active = false;
  MainMemo->SetHotSpot(hotSpot);
  MainMemo->ColorRules().Clear();
  memoSplitter->addWidget(MainMemo);
  row->addWidget(memoSplitter, 1);

  ResultsListBox = new TResultsListBox(MainPanel);
  ResultsListBox->setObjectName("ResultsListBox");
  ResultsListBox->setFixedWidth(118);
  ResultsListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ResultsListBox->hide();
  row->addWidget(ResultsListBox);

  MemoPages = new QTabBar(central);
  MemoPages->setObjectName("MemoPages");
  MemoPages->setShape(QTabBar::RoundedSouth);
  MemoPages->setExpanding(false);
  MemoPages->setUsesScrollButtons(true);
  MemoPages->setFocusPolicy(Qt::NoFocus);
  MemoPages->setMinimumHeight(26);
  MemoPages->addTab(Utf("О программе"));
  column->addWidget(MemoPages);

  setCentralWidget(central);

  Lang = new TLanguage(this);
  Lang->setObjectName("Lang");
  OnlyOpenOnce1 = new TOnlyOpenOnce(this);
  OnlyOpenOnce1->setObjectName("OnlyOpenOnce1");
  OnlyOpenOnce1->UniqueString = "VersanaUniqueString";
  OnlyOpenOnce1->IsAppVisible = true;
}

void TMainForm::BuildToolbar() {
  Toolbar = new QToolBar(this);
  Toolbar->setObjectName("Toolbar");
  Toolbar->setMovable(false);
  Toolbar->setFloatable(false);
  Toolbar->toggleViewAction()->setVisible(false);
  Toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
  Toolbar->setIconSize(QSize(24, 24));
  addToolBar(Qt::TopToolBarArea, Toolbar);

  AddressPanel = new QWidget(Toolbar);
  AddressPanel->setObjectName("AddressPanel");
  AddressPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* addressLayout = new QHBoxLayout(AddressPanel);
  addressLayout->setContentsMargins(5, 5, 5, 5);
  AddressEdit = new QLineEdit(AddressPanel);
  AddressEdit->setObjectName("AddressEdit");
  AddressEdit->setFixedWidth(122);
  addressLayout->addWidget(AddressEdit);
  Toolbar->addWidget(AddressPanel);
  Toolbar->addSeparator();

  const TImageList& im = ImageList1;
  ChapterBackButton = ImageButton(Toolbar, "ChapterBackButton", im[imChapterBack],
                                  "Показать предыдущую главу (Ctrl+Z)");
  PassageButton = ImageButton(Toolbar, "PassageButton", im[imPassage], "Показать отрывок (F2)");
  ChapterForwardButton = ImageButton(Toolbar, "ChapterForwardButton", im[imChapterForward],
                                     "Показать следующую главу (Ctrl+X)");
  Toolbar->addSeparator();
  SearchButton = ImageButton(Toolbar, "SearchButton", im[imSearch], "Поиск по Библии (F3)");
  AddWindowButton =
      ImageButton(Toolbar, "AddWindowButton", im[imAddWindow], "Открыть новое окно (F4)");
  DeleteWindowButton = ImageButton(Toolbar, "DeleteWindowButton", im[imDeleteWindow],
                                   "Закрыть текущее окно (Ctrl+F4)");
  CopyButton = ImageButton(Toolbar, "CopyButton", im[imCopy],
                           "Скопировать выделенное или весь текст в буфер обмена (F5)");
  Toolbar->addSeparator();
  PickBibleButton =
      ImageButton(Toolbar, "PickBibleButton", im[imPickBible], "Дополнительные модули (F7)");
  CrossRefButton =
      ImageButton(Toolbar, "CrossRefButton", im[imCrossRef], "Параллельные места (F8)");
  Toolbar->addSeparator();
  ConfigButton = ImageButton(Toolbar, "ConfigButton", im[imConfig],
                             "Настройка параметров программы (F9)");
  HelpButton = ImageButton(Toolbar, "HelpButton", im[imHelp], "Документация к программе (F1)");

  FontPopupMenu = new QMenu(this);
  FontPopupMenu->setObjectName("FontPopupMenu");
  IncreaseFont = MenuItem(FontPopupMenu, "IncreaseFont", "Увеличить шрифт окна ( + )", {});
  DecreaseFont = MenuItem(FontPopupMenu, "DecreaseFont", "Уменьшить шрифт окна ( — )", {});
  ConfigButton->setMenu(FontPopupMenu);
  ConfigButton->setPopupMode(QToolButton::MenuButtonPopup);
}

void TMainForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu");

  FileMenu = TopMenu(bar, "FileMenu", "FileMenu");
  PickBibleMenu = MenuItem(FileMenu, "PickBibleMenu", "Выбор библейского модуля", Qt::Key_F7);
  ExitMenu = MenuItem(FileMenu, "ExitMenu", "Выход", {});

  ActionMenu = TopMenu(bar, "ActionMenu", "ActionMenu");
  ShowPassageMenu = MenuItem(ActionMenu, "ShowPassageMenu", "Показать отрывок", Qt::Key_F2);
  GoBackMenu = MenuItem(ActionMenu, "GoBackMenu", "Одну главу назад", Qt::CTRL | Qt::Key_Z);
  GoForwardMenu =
      MenuItem(ActionMenu, "GoForwardMenu", "Одну главу вперед", Qt::CTRL | Qt::Key_X);
  ActionMenu->addSeparator();
  SearchMenu = MenuItem(ActionMenu, "SearchMenu", "Поиск по слову/фразе", Qt::Key_F3);
  ShowSearchResultsMenu = MenuItem(ActionMenu, "ShowSearchResultsMenu",
                                   "Показать все найденные стихи", Qt::CTRL | Qt::Key_F3);
  ActionMenu->addSeparator();
  CopyMenu = MenuItem(ActionMenu, "CopyMenu", "Весь текст - в буфер обмена", Qt::Key_F5);
  ActionMenu->addSeparator();
  XRefMenu = MenuItem(ActionMenu, "XRefMenu", "XRefMenu", Qt::Key_F8);
  ConfigMenu = MenuItem(ActionMenu, "ConfigMenu", "ConfigMenu", Qt::Key_F9);

  PageMenu = TopMenu(bar, "PageMenu", "PageMenu");
  NewPageMenu = MenuItem(PageMenu, "NewPageMenu", "Открыть новое окно", Qt::Key_F4);
  ClosePageMenu =
      MenuItem(PageMenu, "ClosePageMenu", "Закрыть текущее окно", Qt::CTRL | Qt::Key_F4);
  PageMenu->addSeparator();
  NextPageMenu = MenuItem(PageMenu, "NextPageMenu", "К следующему окну", Qt::Key_F6);
  PrevPageMenu =
      MenuItem(PageMenu, "PrevPageMenu", "К предыдущему окну", Qt::CTRL | Qt::Key_F6);

  HelpMenu = TopMenu(bar, "HelpMenu", "HelpMenu");
  MainHelpMenu = MenuItem(HelpMenu, "MainHelpMenu", "Документация к программе", Qt::Key_F1);
  WhatsNewMenu = MenuItem(HelpMenu, "WhatsNewMenu", "Что нового?", Qt::CTRL | Qt::Key_F1);
  HelpMenu->addSeparator();
  ShortNamesMenu =
      MenuItem(HelpMenu, "ShortNamesMenu", "ShortNamesMenu", Qt::CTRL | Qt::Key_F2);
  HotKeysMenu = MenuItem(HelpMenu, "HotKeysMenu", "Горячие клавиши", Qt::CTRL | Qt::Key_F10);

  LangMenu = TopMenu(bar, "LangMenu", "Do you speak...");
}

void TMainForm::ConnectCommands() {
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
  onTrigger(NextPageMenu, &TMainForm::NextWindow);
  onTrigger(PrevPageMenu, &TMainForm::PreviousWindow);
  onTrigger(MainHelpMenu, &TMainForm::HelpButtonClick);
  onTrigger(WhatsNewMenu, &TMainForm::WhatsNewMenuClick);
  onTrigger(ShortNamesMenu, &TMainForm::ShortNamesMenuClick);
  onTrigger(HotKeysMenu, &TMainForm::HotKeysMenuClick);
  connect(LangMenu, &QMenu::triggered, this, &TMainForm::LangMenuClick);

  connect(MemoPages, &QTabBar::currentChanged, this, [this] { MemoPagesChange(); });
  connect(ResultsListBox, &TResultsListBox::SelectionChanged, this,
          &TMainForm::ResultsListBoxClick);
  connect(ResultsListBox, &QAbstractItemView::doubleClicked, this,
          &TMainForm::ResultsListBoxDblClick);
  // A click in the tree changes the page's text and place: not while a
  // search runs.
  connect(VersesTreeView, &QTreeWidget::itemClicked, this, [this] {
    if (Busy) return;
    const TJumpRecorder jump(*this);
    VersesTreeViewClick();
  });
  connect(OnlyOpenOnce1, &TOnlyOpenOnce::Activate, this, &TMainForm::ActivateFromOtherInstance);
}

}  // namespace versana
