// The interface language: the language menu, applying a language file to
// every window, and the captions that follow the language.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWindow>
#include <stdexcept>
#include <utility>
#include <vector>

#include "commentary_pane.h"
#include "Message.h"
#include "language_keys.h"
#include "main_form.h"
#include "message_box.h"
#include "parallel_view.h"
#include "qt1251.h"
#include "qt_translation.h"
#include "shown_path.h"
#include "string_procs.h"
#include "text1251.h"

namespace versana {

namespace {

// The window system shows a window's caption with the application's display
// name added (unless the caption already ends with it), joined at the time
// the caption is set. Captions the translations set before the name changed
// would keep the old language's name, and a caption that did not change is
// not handed over again; so every window's caption is handed over anew.
void ShowTitlesToWindowSystem() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (QWindow* handle = window->windowHandle()) handle->setTitle(window->windowTitle());
  }
}

// The one item of the language menu whose file is `path` is marked.
void MarkLanguageInForce(const QMenu& menu, const std::string& path) {
  const QString inForce = QFileInfo(PathToQt(path)).canonicalFilePath();
  for (QAction* item : menu.actions()) {
    if (!item->isCheckable()) continue;
    const QString file = QFileInfo(item->data().toString()).canonicalFilePath();
    item->setChecked(!inForce.isEmpty() && file == inForce);
  }
}

}  // namespace

void TMainForm::BuildLanguageMenu() {
  const QFileInfoList files = QDir(PathToQt(ProgramFolder))
                                  .entryInfoList({"*.lng"}, QDir::Files | QDir::Hidden | QDir::System,
                                                 QDir::Name);
  if (files.isEmpty()) {
    LangMenu->setEnabled(false);
    return;
  }
  for (const QFileInfo& file : files) {
    const std::string name = FromQt(file.fileName());
    const std::string language = CapitalizeFirst(Lower1251(name.substr(0, name.find('.'))));
    auto* item = new QAction(ToQt(language), this);
    // The item keeps its own file: file names are case-sensitive here.
    item->setData(file.absoluteFilePath());
    item->setCheckable(true);
    LangMenu->addAction(item);
  }
}

void TMainForm::LangMenuClick(QAction* item) {
  if (item == nullptr || item == LangMenu->menuAction() || !item->data().isValid()) return;
  ApplyLanguage(PathFromQt(item->data().toString()));
  // A click toggles the item itself; the mark follows the language in
  // force, also when the file could not be applied.
  MarkLanguageInForce(*LangMenu, LastLanguageFile);
}

void TMainForm::LoadLanguageKeys(const std::string& path) {
  // An unreadable file changes nothing: the keys of the language in force
  // stay, and so does the file its messages come from.
  std::vector<std::string> keys;
  if (!ReadLanguageKeys(DefaultFileSystem(), path, keys))
    throw std::runtime_error("Cannot open file " + ShownPath(path));
  Lang->Properties = std::move(keys);
}

void TMainForm::ApplyLanguage(const std::string& path) {
  const std::string oldNewTabCaption = Message("DefaultNewTabPageCaption");
  const std::string oldTabCaption = Message("DefaultTabPageCaption");
  const std::string oldNotice = NewPageNotice();
  const std::string oldNotesCaption = Message("NotesPageCaption");
  try {
    LoadLanguageKeys(path);
    Lang->LanguageFile = path;
    Lang->Translate();
  } catch (const std::exception& error) {
    ShowMessageBox(error.what(), BoxKind::Error);
    return;
  }
  const QString title = ToQt(Lang->GetMessage("ApplicationTitle"));
  QGuiApplication::setApplicationDisplayName(title);
  setWindowTitle(title);
  ShowTitlesToWindowSystem();
  const std::string newTabCaption = Message("DefaultNewTabPageCaption");
  const std::string tabCaption = Message("DefaultTabPageCaption");
  for (int i = 0; i < MemoPages->count(); ++i) {
    if (FromQt(MemoPages->tabText(i)) == oldTabCaption) MemoPages->setTabText(i, ToQt(tabCaption));
    if (FromQt(MemoPages->tabText(i)) == oldNewTabCaption)
      MemoPages->setTabText(i, ToQt(newTabCaption));
  }
  // New pages show their notice in the new language, as do pages filled
  // before the first language was applied.
  const std::string notice = NewPageNotice();
  for (int i = 0; i < MemoPages->count() && i < kMaxPages; ++i) {
    if (Pages[i] == nullptr || Pages[i]->Text != oldNotice) continue;
    Pages[i]->Text = notice;
    if (i == CurrentPage && MainMemo->Text() == oldNotice) MainMemo->SetText(notice);
  }
  // The parallel view's note about a book or chapter the second module
  // lacks is the program's text too.
  if (parallel_->Shown() && parallel_->ShowsNote()) ShowPageContent(pmPassage, false);
  // The chapter's heading names the chapter in the language.
  ShowPageHeading();
  ApplyNotesPageLanguage(oldNotesCaption);
  // So are the commentary pane's notes.
  commentary_->Reload();
  LastLanguageFile = path;
  MarkLanguageInForce(*LangMenu, path);
  // Qt's own texts follow; a language file without a code leaves them English.
  const std::string code = Message("LanguageCode");
  UseQtTranslation(code == "LanguageCode" ? std::string() : code);
}

void TMainForm::TranslateNewWindows() {
  try {
    Lang->Translate();
  } catch (const std::exception&) {
    // The same fault of the file was reported when the language was applied.
  }
}

}  // namespace versana
