// A reader on a small module written into a temporary program folder, with
// its own settings file and every message box captured.
#pragma once

#include <QEvent>
#include <QObject>
#include <QResizeEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "main_form.h"
#include "message_box.h"

namespace versana {

// Verse counts of the chapters of one book.
struct FixtureBook {
  std::string FullName;   // UTF-8
  std::string ShortName;  // UTF-8
  std::vector<int> Verses;
};

// Writes a module folder `folder` + `name` + "/" with versana.ini and one
// book file per book; `extraLines` (UTF-8) go into the description.
// Verse v of chapter c of book b reads "<p>v Book b chapter c verse v".
// Returns the path of its versana.ini.
std::string WriteFixtureModule(const std::string& folder, const std::string& name,
                               const std::vector<FixtureBook>& books,
                               const std::vector<std::string>& extraLines = {});

// Three books: Бытие (3 chapters: 4, 3, 5 verses), Исход (2: 2, 6),
// Левит (1: 3).
std::vector<FixtureBook> ThreeBooks();

// UTF-8 as 1251 bytes, and back.
std::string Cp(const std::string& utf8);
std::string Utf(const std::string& text1251);

void WriteFile(const std::string& path, const std::string& bytes);

// The widths the widgets it watches are given, each width once in turn.
class WidthsSeen : public QObject {
 public:
  void Watch(QWidget* widget) { widget->installEventFilter(this); }
  const std::vector<int>& Of(QWidget* widget) { return seen_[widget]; }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      std::vector<int>& widths = seen_[watched];
      const int width = static_cast<QResizeEvent*>(event)->size().width();
      if (widths.empty() || widths.back() != width) widths.push_back(width);
    }
    return false;
  }

 private:
  std::map<QObject*, std::vector<int>> seen_;
};

class ReaderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The program folder, with its trailing separator.
  std::string Folder() const { return folder_; }
  QString SettingsPath() const;

  // Creates the main window with FormCreate run; shows it when asked.
  TMainForm& Start(bool show = true);
  void ShowAndActivate();

  // Writes `folder` + "russian.lng" with these [Messages] lines (UTF-8).
  void WriteLanguage(const std::vector<std::string>& messageLines);
  // The fixture module as the default module (russian/versana.ini).
  std::string WriteDefaultModule(const std::vector<std::string>& extraLines = {});

  // A settings store of every value a start reads, with the window
  // `windowSize` pixels square and the last place remembered: `moduleFile`
  // at `book`, `chapter`, `verse`.
  void RememberPlace(const std::string& moduleFile, int book, int chapter, int verse,
                     int windowSize = 600);

  // Sets the locale variables a first start reads its language from
  // (nullptr: unset); the fixture starts with LC_MESSAGES=ru_RU.UTF-8 alone
  // and restores the caller's values after the test.
  static void SetLocaleVariables(const char* lcAll, const char* lcMessages, const char* lang);

  // Shows chapter `chapter` of book `book` in the parallel view beside the
  // module `secondModule`: its second text, or nullptr when none is shown.
  TColorMemo* ShowBeside(int book, int chapter, const std::string& secondModule);

  // The texts of the message boxes shown so far; clears the list.
  std::vector<std::string> TakeMessages();

  std::unique_ptr<TMainForm> form_;
  std::vector<std::string> messages_;

 private:
  QTemporaryDir dir_;
  std::string folder_;
  std::vector<std::pair<const char*, std::optional<std::string>>> savedLocale_;
};

}  // namespace versana
