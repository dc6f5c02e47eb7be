#include "reader_windows.h"

#include <QGuiApplication>
#include <QIcon>

// Outside the namespace: the resource's initialiser is a global function.
static void InitIconResource() { Q_INIT_RESOURCE(versana_icons); }

namespace versana {

void SetApplicationTitle() {
  QGuiApplication::setOrganizationName("Versana");
  QGuiApplication::setApplicationName("Versana");
  QGuiApplication::setApplicationDisplayName(QString::fromUtf8("Версана"));
}

void SetApplicationIcon() {
  InitIconResource();
  QIcon icon;
  // With its size given, a file is added without being read.
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addFile(QString(":/icons/versana-%1.png").arg(size), QSize(size, size));
  QGuiApplication::setWindowIcon(icon);
  QGuiApplication::setDesktopFileName("versana");
}

bool CreateReaderWindows(ReaderWindows& windows, const std::string& programFolder,
                         const QString& settingsFile) {
  windows.MainForm = std::make_unique<TMainForm>(programFolder);
  TMainForm& main = *windows.MainForm;
  if (!main.CheckSingleInstance()) return false;
  main.SettingsFile = settingsFile;
  main.FormCreate();
  windows.SearchForm = std::make_unique<TSearchForm>(main.Bible, &main);
  windows.PassageForm = std::make_unique<TPassageForm>(main.Bible, &main);
  windows.PickBibleForm = std::make_unique<TPickBibleForm>(main.Bible, main.ProgramFolder, &main);
  windows.ConfigForm = std::make_unique<TConfigForm>(&main);
  windows.HelpForm = std::make_unique<THelpForm>(&main);
  return true;
}

}  // namespace versana
