// Settings persistence: the user's store read once at creation and written
// once at close.
#include <QGuiApplication>
#include <QScreen>

#include "font_size.h"
#include "main_form.h"
#include "module_list.h"
#include "qt1251.h"
#include "reading_font.h"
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
  QFont collecting;  // the platform's default font, no style
  collecting.setBold(false);
  collecting.setItalic(false);
  const QSize screen = ScreenSize();
  const WindowRect defaults = DefaultGeometry(screen.width(), screen.height());
  auto applyDefaults = [&] {
    resize(defaults.Width, defaults.Height);
    move(defaults.Left, defaults.Top);
    AlwaysUseDesiredFont = true;
    RememberLastPlace = false;
  };

  const std::unique_ptr<TSettingsStore> store = OpenStore(SettingsFile);
  if (!store->OpenForReading()) {
    applyDefaults();
  } else {
    // One protected block: the first value that is missing or not a number
    // ends it, and the defaults take over from there.
    try {
      resize(FromStoredX(store->ReadInteger("FormWidth"), screen.width()), height());
      resize(width(), FromStoredY(store->ReadInteger("FormHeight"), screen.height()));
      move(FromStoredX(store->ReadInteger("FormLeft"), screen.width()), y());
      move(x(), FromStoredY(store->ReadInteger("FormTop"), screen.height()));
      TextColor = static_cast<TColor>(store->ReadInteger("TextColor"));
      TextBGColor = static_cast<TColor>(store->ReadInteger("TextBGColor"));
      TextSelColor = static_cast<TColor>(store->ReadInteger("TextSelColor"));

      const std::string fontName = store->ReadString("FontName");
      if (!fontName.empty()) collecting.setFamily(ToQt(fontName));
      const int charset = store->ReadInteger("FontCharset");
      const int fontHeight = store->ReadInteger("FontHeight");
      if (fontHeight != 0) collecting.setPixelSize(fontHeight < 0 ? -fontHeight : fontHeight);
      ApplyStoredPitch(collecting, store->ReadInteger("FontPitch"));
      const int fontSize = store->ReadInteger("FontSize");
      if (fontSize > 0) SetFontPointSize(collecting, fontSize);
      if (fontSize < 0) collecting.setPixelSize(-fontSize);
      if (store->ReadBool("isBold")) collecting.setBold(true);
      if (store->ReadBool("isItalic")) collecting.setItalic(true);
      if (store->ReadBool("isUnderline")) collecting.setUnderline(true);
      if (store->ReadBool("isStrikeout")) collecting.setStrikeOut(true);
      MainMemo->setFont(collecting);
      MainMemo->FontCharset = charset & 0xFF;

      AlwaysUseDesiredFont = store->ReadBool("AlwaysUseDesiredFont");
      RememberLastPlace = store->ReadBool("RememberLastPlace");
      if (RememberLastPlace) {
        LastBible = store->ReadString("LastBible");
        LastBook = store->ReadInteger("LastBook");
        LastChapter = store->ReadInteger("LastChapter");
        LastStartVerse = store->ReadInteger("LastStartVerse");
        LastFinishVerse = store->ReadInteger("LastFinishVerse");
      }
      Maximized = store->ReadBool("Maximized");
    } catch (const SettingsReadError&) {
      applyDefaults();
    }
  }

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

void TMainForm::SaveSettings() {
  const std::unique_ptr<TSettingsStore> store = OpenStore(SettingsFile);
  if (!store->OpenForWriting()) return;
  const QSize screen = ScreenSize();
  if (!isMaximized()) {
    store->WriteInteger("FormWidth", ToStoredX(width(), screen.width()));
    store->WriteInteger("FormHeight", ToStoredY(height(), screen.height()));
    store->WriteInteger("FormLeft", ToStoredX(x(), screen.width()));
    store->WriteInteger("FormTop", ToStoredY(y(), screen.height()));
    store->WriteBool("Maximized", false);
  } else {
    store->WriteBool("Maximized", true);
  }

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
  }
  store->WriteString("ProgramDirectory", ProgramFolder);
  store->WriteString("LastLanguageFile", LastLanguageFile);
  store->Close();
}

}  // namespace versana
