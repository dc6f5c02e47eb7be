/*
 * Sets the application's names, desktop entry and icon, and builds the reader's windows: the main
 * window first, whose instance check can end the start, then its creation handler, then the
 * dialogs, which share its Bible and folder and have it as parent. PrepareReader postpones both
 * the dialogs and the icon until the main window's first paint.
 */
#include "reader_windows.h"

#include <QGuiApplication>
#include <QIcon>

#include "reader_style.h"

// Outside the namespace: the resource's initialiser is a global function.
static void InitIconResource() { Q_INIT_RESOURCE(versana_icons); }

namespace versana {

void SetApplicationTitle() {
  QGuiApplication::setOrganizationName("Versana");
  QGuiApplication::setApplicationName("Versana");
  QGuiApplication::setApplicationDisplayName(QString::fromUtf8("Версана"));
}

void SetDesktopEntry() { QGuiApplication::setDesktopFileName("versana"); }

void SetApplicationIcon() {
  InitIconResource();
  QIcon icon;
  // One file per size, named by it: size 32 reads :/icons/versana-32.png.
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addFile(QString(":/icons/versana-%1.png").arg(size), QSize(size, size));
  QGuiApplication::setWindowIcon(icon);
  SetDesktopEntry();
}

namespace {

void CreateDialogs(ReaderWindows& windows) {
  TMainForm& main = *windows.MainForm;
  windows.SearchForm = std::make_unique<TSearchForm>(main.Bible, &main);
  windows.PassageForm = std::make_unique<TPassageForm>(main.Bible, &main);
  windows.PickBibleForm = std::make_unique<TPickBibleForm>(main.Bible, main.ProgramFolder, &main);
  windows.ConfigForm = std::make_unique<TConfigForm>(&main);
  windows.HelpForm = std::make_unique<THelpForm>(&main);
  // Made after the language was applied, they take it now.
  if (main.LanguageApplied) main.TranslateNewWindows();
}

}  // namespace

bool CreateReaderWindows(ReaderWindows& windows, const std::string& programFolder,
                         const QString& settingsFile, DialogsMade dialogs) {
  windows.MainForm = std::make_unique<TMainForm>(programFolder);
  TMainForm& main = *windows.MainForm;
  // Another instance running stops creation here, before the settings file is set or FormCreate
  // reads anything.
  if (!main.CheckSingleInstance()) return false;
  main.SettingsFile = settingsFile;
  main.FormCreate();
  if (dialogs == DialogsMade::AfterFirstPaint)
    main.AfterFirstPaint([&windows] { CreateDialogs(windows); });
  else
    CreateDialogs(windows);
  return true;
}

bool PrepareReader(ReaderWindows& windows, const std::string& programFolder,
                   const QString& settingsFile) {
  SetApplicationTitle();
  SetDesktopEntry();
  SetReaderStyle();
  if (!CreateReaderWindows(windows, programFolder, settingsFile, DialogsMade::AfterFirstPaint))
    return false;
  windows.MainForm->AfterFirstPaint(SetApplicationIcon);
  return true;
}

}  // namespace versana
