// Settings persistence: the user's store read once at creation and written
// once at close.
#include <QGuiApplication>
#include <QScreen>

#include "font_size.h"
#include "main_form.h"
#include "module_list.h"
#include "qt1251.h"
#include "reading_font.h"
#include "settings_range.h"
#include "settings_store.h"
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

}  // namespace

void TMainForm::LoadSettings() {
  TextSelColor = 0x000000FF;
  TextColor = clWindowText;
  TextBGColor = clWindow;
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
  const std::unique_ptr<TSettingsStore> store = OpenStore(SettingsFile);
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

    // The designed font gives what the store does not.
    QFont collecting = MainMemo->font();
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
    MainMemo->setFont(collecting);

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
      KeptTabs.clear();
      KeptCurrentTab = 0;
      int tabCount = 0;
      if (store->TryReadInteger("TabCount", tabCount)) {
        for (int i = 1; i <= std::min(tabCount, kMaxPages); ++i)
          KeptTabs.push_back(store->ReadString("Tab" + std::to_string(i)));
        store->TryReadInteger("CurrentTab", KeptCurrentTab);
      }
    }
    store->TryReadBool("Maximized", Maximized);
    store->TryReadBool("FullScreen", FullScreen);
  }
  resize(geometry.Width, geometry.Height);
  move(geometry.Left, geometry.Top);

  LastLanguageFile = store->ReadString("LastLanguageFile");
  // No saved choice: the system's locale picks the language.
  if (LastLanguageFile.empty()) LastLanguageFile = ProgramFolder + SystemLanguageFile();
  DefaultBible = store->ReadString("DefaultBible");
  if (DefaultBible.empty()) DefaultBible = DefaultModuleFile(ProgramFolder);
  if (!store->TryReadBool("RussianKeyboard", RussianKeyboard)) RussianKeyboard = true;

  MainMemo->SetBackgroundColor(TextBGColor);
  MainMemo->SetTextColor(TextColor);
  // A font that is not installed (the designed one on most Linux systems)
  // gives way to the system's serif family, so the name kept and offered
  // is the font drawn.
  MainMemo->setFont(InstalledReadingFont(MainMemo->font()));
  MemoFontName = FromQt(MainMemo->font().family());
  MemoFontCharset = MainMemo->FontCharset;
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

void TMainForm::SaveSettings() {
  const std::unique_ptr<TSettingsStore> store = OpenStore(SettingsFile);
  if (!store->OpenForWriting()) return;
  const QSize screen = ScreenSize();
  // The geometry is always the window's normal one, so that a run that
  // ends maximized still leaves a size to come back to.
  const QRect normal = NormalFrameGeometry();
  store->WriteInteger("FormWidth", ToStoredX(normal.width(), screen.width()));
  store->WriteInteger("FormHeight", ToStoredY(normal.height(), screen.height()));
  store->WriteInteger("FormLeft", ToStoredX(normal.x(), screen.width()));
  store->WriteInteger("FormTop", ToStoredY(normal.y(), screen.height()));
  store->WriteBool("Maximized", isMaximized());
  store->WriteBool("FullScreen", isFullScreen());

  const QFont font = MainMemo->font();
  const int dpi = MainMemo->logicalDpiY();
  store->WriteString("FontName", MemoFontName);
  store->WriteInteger("FontCharSet", MemoFontCharset);
  store->WriteInteger("FontHeight", -FontPixelHeight(font, dpi));
  store->WriteInteger("FontPitch", StoredPitch(font));
  store->WriteInteger("FontSize", FontPointSize(font, dpi));
  store->WriteBool("isBold", font.bold());
  store->WriteBool("isItalic", font.italic());
  store->WriteBool("isUnderline", font.underline());
  store->WriteBool("isStrikeout", font.strikeOut());

  store->WriteInteger("TextColor", static_cast<int>(TextColor));
  store->WriteInteger("TextBGColor", static_cast<int>(TextBGColor));
  store->WriteInteger("TextSelColor", static_cast<int>(TextSelColor));
  store->WriteBool("AlwaysUseDesiredFont", AlwaysUseDesiredFont);
  store->WriteBool("RememberLastPlace", RememberLastPlace);
  store->WriteBool("SearchEndBox", SearchEndBox);

  if (RememberLastPlace) {
    // Only a relative description path is made whole; an absolute one
    // elsewhere is kept as it is.
    std::string moduleFile = Bible.ModuleFile;
    if (IsRelativePath(moduleFile)) moduleFile = ProgramFolder + moduleFile;
    store->WriteString("LastBible", moduleFile);
    store->WriteInteger("LastBook", Bible.CurBook);
    store->WriteInteger("LastChapter", Bible.CurChapter);
    store->WriteInteger("LastStartVerse", Bible.CurFromVerse);
    store->WriteInteger("LastFinishVerse", Bible.CurToVerse);
    const std::vector<std::string> tabs = TabsToKeep();
    store->WriteInteger("TabCount", static_cast<int>(tabs.size()));
    store->WriteInteger("CurrentTab", CurrentPage);
    for (std::size_t i = 0; i < tabs.size(); ++i)
      store->WriteString("Tab" + std::to_string(i + 1), tabs[i]);
  }
  store->WriteString("ProgramDirectory", ProgramFolder);
  store->WriteString("LastLanguageFile", LastLanguageFile);
  store->Close();
}

}  // namespace versana
