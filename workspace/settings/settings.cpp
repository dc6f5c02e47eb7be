// Settings persistence: the user's store read once at creation, and
// written while the reader runs (a second after a change, what changed) and
// at close.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "commentary_pane.h"
#include "font_size.h"
#include "main_form.h"
#include "message_box.h"
#include "qt1251.h"
#include "reading_font.h"
#include "settings_range.h"
#include "settings_store.h"
#include "store_lines.h"
#include "system_language.h"
#include "window_geometry.h"

namespace versana {
namespace {

QSize ScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry().size() : QSize(1024, 768);
}

std::unique_ptr<TSettingsStore> OpenStore(const QString& file) {
  return file.isEmpty() ? std::make_unique<TSettingsStore>()
                        : std::make_unique<TSettingsStore>(file);
}

// The font pitch as stored: 0 default, 1 variable, 2 fixed.
int StoredPitch(const QFont& font) { return font.fixedPitch() ? 2 : 0; }

void ApplyStoredPitch(QFont& font, int pitch) {
  if (pitch == 1) font.setFixedPitch(false);
  if (pitch == 2) font.setFixedPitch(true);
}

bool IsRelativePath(const std::string& path) { return !path.empty() && path[0] != '/'; }

QString StorePath(const QString& file) {
  return file.isEmpty() ? TSettingsStore().FileName() : file;
}

// Least time between two writes of the store while the reader runs.
constexpr int kKeepIntervalMs = 1000;

}  // namespace

void TMainForm::LoadSettings() {
  TextSelColor = 0x000000FF;
  TextColor = clWindowText;
  TextBGColor = clWindow;
  PageLook.VerseNumberColor = kDefaultVerseNumberColor;
  PageLook.ColumnChars = 0;
  PageLook.LineSpacing = kMinLineSpacing;
  AlwaysUseDesiredFont = true;
  RememberLastPlace = false;
  SearchEndBox = true;
  Maximized = false;
  FullScreen = false;
  const QSize screen = ScreenSize();
  WindowRect geometry = DefaultGeometry(screen.width(), screen.height());

  // Each value stands on its own: one that is missing, not a number or out
  // of range takes its default, and every other value still loads. (A store
  // saved by a maximized window once lacked its geometry, and stopping at
  // the first missing value lost the colours and the place with it.)
  // A store with lines that cannot be read is set aside before anything is
  // written, and every value that can be read still is.
  QFont memoFont = DesignedReadingFont();
  const QString storePath = StorePath(SettingsFile);
  bookmarks_->SetFolder(QFileInfo(storePath).absolutePath());
  const TStoreCheck check = SetAsideDamagedStore(storePath);
  // Made on disk only for a damaged store: most starts need no folder.
  std::optional<QTemporaryDir> readableCopy;
  if (check.Damaged) readableCopy.emplace();
  std::unique_ptr<TSettingsStore> store;
  if (check.Damaged && readableCopy->isValid()) {
    const QString copy = readableCopy->filePath("Versana.ini");
    QFile file(copy);
    if (file.open(QIODevice::WriteOnly)) file.write(check.Readable);
    file.close();
    store = std::make_unique<TSettingsStore>(copy);
  } else {
    store = OpenStore(SettingsFile);
  }
  if (check.Damaged) {
    // A file that could not be copied aside is never overwritten.
    storeLocked_ = check.Aside.isEmpty();
    const std::string path = FromQt(storePath);
    const std::string aside = FromQt(check.Aside);
    ShowWhenLanguageApplied([path, aside] {
      if (aside.empty())
        ShowFormattedMessage("SettingsDamagedKept", path);
      else
        ShowFormattedMessage("SettingsDamaged", aside);
    });
  }
  if (store->OpenForReading()) {
    int value = 0;
    if (store->TryReadInteger("FormWidth", value)) geometry.Width = FromStoredX(value, screen.width());
    if (store->TryReadInteger("FormHeight", value))
      geometry.Height = FromStoredY(value, screen.height());
    if (store->TryReadInteger("FormLeft", value)) geometry.Left = FromStoredX(value, screen.width());
    if (store->TryReadInteger("FormTop", value)) geometry.Top = FromStoredY(value, screen.height());
    geometry = KeepOnScreen(geometry, screen.width(), screen.height());

    auto readColor = [&store](const char* name, TColor& color) {
      int stored = 0;
      if (store->TryReadInteger(name, stored) && IsUsableColor(static_cast<TColor>(stored)))
        color = static_cast<TColor>(stored);
    };
    readColor("TextColor", TextColor);
    readColor("TextBGColor", TextBGColor);
    readColor("TextSelColor", TextSelColor);
    TPageRole role = TPageRole::Text;
    if (store->TryReadInteger("VerseNumberColor", value) &&
        (IsUsableColor(static_cast<TColor>(value)) || PageRoleOf(static_cast<TColor>(value), role)))
      PageLook.VerseNumberColor = static_cast<TColor>(value);
    if (store->TryReadInteger("ColumnChars", value) && value >= 0 && value <= kMaxColumnChars)
      PageLook.ColumnChars = value;
    if (store->TryReadInteger("LineSpacing", value) && value >= kMinLineSpacing && value <= kMaxLineSpacing)
      PageLook.LineSpacing = value;

    // The designed font gives what the store does not.
    QFont& collecting = memoFont;
    const std::string fontName = store->ReadString("FontName");
    if (!fontName.empty()) collecting.setFamily(ToQt(fontName));
    if (store->TryReadInteger("FontCharset", value)) MainMemo->FontCharset = value & 0xFF;
    if (store->TryReadInteger("FontHeight", value) && value != 0)
      collecting.setPixelSize(value < 0 ? -value : value);
    if (store->TryReadInteger("FontPitch", value)) ApplyStoredPitch(collecting, value);
    if (store->TryReadInteger("FontSize", value)) {
      if (value > 0) SetFontPointSize(collecting, value);
      if (value < 0) collecting.setPixelSize(-value);
    }
    bool flag = false;
    if (store->TryReadBool("isBold", flag)) collecting.setBold(flag);
    if (store->TryReadBool("isItalic", flag)) collecting.setItalic(flag);
    if (store->TryReadBool("isUnderline", flag)) collecting.setUnderline(flag);
    if (store->TryReadBool("isStrikeout", flag)) collecting.setStrikeOut(flag);
    const int dpi = MainMemo->logicalDpiY();
    const int points = FontPointSize(collecting, dpi);
    if (points != FontPointsInRange(points)) SetFontPointSize(collecting, FontPointsInRange(points));

    store->TryReadBool("AlwaysUseDesiredFont", AlwaysUseDesiredFont);
    store->TryReadBool("RememberLastPlace", RememberLastPlace);
    store->TryReadBool("SearchEndBox", SearchEndBox);
    if (RememberLastPlace) {
      // A place with a part missing starts from the first verse of the
      // first chapter; one the module lacks is reported when shown.
      LastBible = store->ReadString("LastBible");
      LastBook = 1;
      LastChapter = 1;
      LastStartVerse = 1;
      LastFinishVerse = kWholeChapter;
      store->TryReadInteger("LastBook", LastBook);
      store->TryReadInteger("LastChapter", LastChapter);
      store->TryReadInteger("LastStartVerse", LastStartVerse);
      store->TryReadInteger("LastFinishVerse", LastFinishVerse);
      keptTabs_->Load(*store);
    }
    store->TryReadBool("Maximized", Maximized);
    store->TryReadBool("FullScreen", FullScreen);
  }
  resize(geometry.Width, geometry.Height);
  move(geometry.Left, geometry.Top);

  LastLanguageFile = store->ReadString("LastLanguageFile");
  // No saved choice: the system's locale picks the language.
  if (LastLanguageFile.empty()) LastLanguageFile = ProgramFolder + SystemLanguageFile();
  // Empty: worked out by a start that has no remembered place to open
  // (FormCreate), so that one that has reads no module list.
  DefaultBible = store->ReadString("DefaultBible");
  if (!store->TryReadBool("RussianKeyboard", RussianKeyboard)) RussianKeyboard = true;
  commentary_->SetLastCommentary(store->ReadString("CommentaryModule"));

  MainMemo->SetBackgroundColor(TextBGColor);
  MainMemo->SetTextColor(TextColor);
  ApplyPageLook();
  // A font that is not installed (the designed one on most Linux systems)
  // gives way to the system's serif family, so the name kept and offered
  // is the font drawn.
  MainMemo->setFont(InstalledReadingFont(memoFont));
  MemoFontName = FromQt(MainMemo->font().family());
  MemoFontCharset = MainMemo->FontCharset;

  // What the store holds is not written again until this reader changes it.
  TStoreKeeper::Values stored;
  for (const std::string& name : store->Names()) stored[name] = store->ReadString(name);
  keeper_.Read(stored);
  if (keepTimer_ == nullptr) {
    keepTimer_ = new QTimer(this);
    keepTimer_->setSingleShot(true);
    keepTimer_->setInterval(kKeepIntervalMs);
    connect(keepTimer_, &QTimer::timeout, this, [this] {
      if (closed_) return;
      // A search lets events run: its page is not settled yet.
      if (Busy) {
        keepTimer_->start();
        return;
      }
      KeepSettings();
    });
  }
}

void TMainForm::KeepSoon() {
  if (keepTimer_ != nullptr && !keepTimer_->isActive() && !closed_) keepTimer_->start();
}

void TMainForm::KeepSettings() {
  if (SaveSettings() || saveFailureReported_) return;
  // Once a run: the next change would fail the same way.
  saveFailureReported_ = true;
  ShowFormattedMessage(storeLocked_ ? "SettingsDamagedKept" : "SettingsNotSaved",
                       FromQt(StorePath(SettingsFile)));
}

void TMainForm::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (isVisible() && windowState() == Qt::WindowNoState)
    normalFrameOffset_ = geometry().topLeft() - pos();
}

QRect TMainForm::NormalFrameGeometry() const {
  // In full screen the window is as large as the screen: the size to come
  // back to is the normal one, as when maximized.
  if (!isMaximized() && !isFullScreen()) return QRect(pos(), size());
  // The normal geometry is the client area's. A window maximized before it
  // was ever shown normal holds the place it was given, frame and all.
  const QRect normal = normalGeometry();
  return QRect(normal.topLeft() - normalFrameOffset_, normal.size());
}

TStoreKeeper::Values TMainForm::SettingsToKeep() {
  TStoreKeeper::Values values;
  const auto integer = [&values](const char* name, int value) {
    values[name] = std::to_string(value);
  };
  const QSize screen = ScreenSize();
  // The geometry is always the window's normal one, so that a run that
  // ends maximized still leaves a size to come back to.
  const QRect normal = NormalFrameGeometry();
  integer("FormWidth", ToStoredX(normal.width(), screen.width()));
  integer("FormHeight", ToStoredY(normal.height(), screen.height()));
  integer("FormLeft", ToStoredX(normal.x(), screen.width()));
  integer("FormTop", ToStoredY(normal.y(), screen.height()));
  integer("Maximized", isMaximized() ? 1 : 0);
  integer("FullScreen", isFullScreen() ? 1 : 0);

  const QFont font = MainMemo->font();
  const int dpi = MainMemo->logicalDpiY();
  values["FontName"] = MemoFontName;
  integer("FontCharSet", MemoFontCharset);
  integer("FontHeight", -FontPixelHeight(font, dpi));
  integer("FontPitch", StoredPitch(font));
  integer("FontSize", FontPointSize(font, dpi));
  integer("isBold", font.bold() ? 1 : 0);
  integer("isItalic", font.italic() ? 1 : 0);
  integer("isUnderline", font.underline() ? 1 : 0);
  integer("isStrikeout", font.strikeOut() ? 1 : 0);

  integer("TextColor", static_cast<int>(TextColor));
  integer("TextBGColor", static_cast<int>(TextBGColor));
  integer("TextSelColor", static_cast<int>(TextSelColor));
  integer("VerseNumberColor", static_cast<int>(PageLook.VerseNumberColor));
  integer("ColumnChars", PageLook.ColumnChars);
  integer("LineSpacing", PageLook.LineSpacing);
  integer("AlwaysUseDesiredFont", AlwaysUseDesiredFont ? 1 : 0);
  integer("RememberLastPlace", RememberLastPlace ? 1 : 0);
  integer("SearchEndBox", SearchEndBox ? 1 : 0);

  if (RememberLastPlace) {
    // Only a relative description path is made whole; an absolute one
    // elsewhere is kept as it is.
    std::string moduleFile = Bible.ModuleFile;
    if (IsRelativePath(moduleFile)) moduleFile = ProgramFolder + moduleFile;
    values["LastBible"] = moduleFile;
    integer("LastBook", Bible.CurBook);
    integer("LastChapter", Bible.CurChapter);
    integer("LastStartVerse", Bible.CurFromVerse);
    integer("LastFinishVerse", Bible.CurToVerse);
    keptTabs_->Keep(TabsToKeep(), CurrentPage, values);
  }
  values["ProgramDirectory"] = ProgramFolder;
  values["LastLanguageFile"] = LastLanguageFile;
  values["CommentaryModule"] = commentary_->LastCommentary();
  return values;
}

bool TMainForm::SaveSettings() {
  if (storeLocked_) return false;
  const TStoreKeeper::Values changed = keeper_.Changed(SettingsToKeep());
  if (changed.empty()) return true;
  const std::unique_ptr<TSettingsStore> store = OpenStore(SettingsFile);
  if (!store->OpenForWriting()) return false;
  // Integers are written as their decimal text, as WriteInteger does.
  for (const auto& [name, value] : changed) store->WriteString(name, value);
  keptTabs_->DropStale(changed, *store);
  if (!store->Close()) return false;
  keeper_.Written(changed);
  return true;
}

}  // namespace versana
