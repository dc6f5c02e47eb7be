// The notes page: a tab kind of its own that lists every note and every
// highlighted verse in Bible order, filtered as the reader types; Enter or
// a double click asks the window to open the passage at the verse. The
// component also holds the export of notes to a file (File menu).
//
// The page is drawn by a widget of its own that takes the main text's room
// while its tab shows it; the window says when (Show, Hide).
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "notes_page_host.h"
#include "notes_page_rows.h"
#include "place.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QWidget;

namespace versana {

class TNotesPageModel;

class TNotesPage : public QObject {
  Q_OBJECT

 public:
  // `window` is the dialogs' parent and the component's; the page's widget
  // is made in `panel`, hidden, for the window to lay out. `host` outlives
  // the component.
  TNotesPage(QWidget* window, QWidget* panel, TNotesPageHost& host);

  QWidget* View() const { return view_; }
  // "Notes" (Ctrl+Shift+N), put in a menu by the window: emits
  // OpenPageRequested.
  QAction* OpenPageAction() const { return openPage_; }
  // "Export notes...", put in the File menu by the window.
  QAction* ExportAction() const { return export_; }

  // Shows the page's widget with the notes as they stand now, filtered by
  // `filter` (UTF-8) and `shown`; Hide puts it away.
  void Show(const std::string& filter, NotesShown shown);
  void Hide();
  bool Shown() const;
  // Gives the keyboard to the filter.
  void Focus();
  // The filter as the reader left it.
  std::string Filter() const;
  NotesShown ShownKinds() const;
  // How many rows the page lists now, and in all.
  int ListedRows() const;
  int AllRows() const;
  // The row listed at `index`; null past the end.
  const TNotesPageRow* ListedRow(int index) const;
  // True when `widget` is the page's or inside it: its keys are its own.
  bool Contains(const QWidget* widget) const;

  // The texts in the interface's language; again after the language changes.
  void ApplyTexts();

  // Asks which notes and which form, then where, and writes the file. A
  // file that cannot be written is reported.
  void ExportClick();
  // Where the export goes: asked of the reader in a save dialog unless set
  // (tests answer it); an empty answer cancels.
  std::function<QString(const QString& suggested)> AskExportPath;

 public slots:
  // The notes or highlights changed: a page in view lists them anew.
  void NotesChanged();

 signals:
  void OpenPageRequested();
  // The reader chose a listed place to read.
  void OpenRequested(const versana::TPlace& place);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Rebuild();
  void Refilter();
  void ShowCount();
  void OpenCurrent();

  QWidget* window_;
  TNotesPageHost& host_;
  QWidget* view_;
  QLineEdit* filterEdit_;
  QComboBox* shownBox_;
  QLabel* countLabel_;
  QListView* list_;
  TNotesPageModel* model_;
  QAction* openPage_;
  QAction* export_;
};

}  // namespace versana
