#include "reader_windows.h"

#include <QGuiApplication>

namespace versana {

void SetApplicationTitle() {
  QGuiApplication::setOrganizationName("Versana");
  QGuiApplication::setApplicationName("Versana");
  QGuiApplication::setApplicationDisplayName(QString::fromUtf8("Версана"));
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
