// TNotesLayer: the reader's notes and highlights on the verses of the text.
// It owns the notes file (read at the start, written after every change),
// the commands that write a note and mark verses, and the signs and
// backgrounds they put on passage pages and both texts of the parallel
// view. A note belongs to the standard place, so it shows in every module
// whose book pairs with it.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <array>
#include <map>
#include <string>

#include "notes_file.h"
#include "notes_host.h"
#include "place.h"

class QAction;
class QMenu;
class QWidget;

namespace versana {

class TColorMemo;
class TParallelView;

// Where the layer is put in the window: its commands into `Menu` before
// `MenuBefore` (last when null), its signs on `MainMemo` and the view's
// texts.
struct TNotesPlaces {
  TColorMemo* MainMemo = nullptr;
  TParallelView* Parallel = nullptr;
  QMenu* Menu = nullptr;
  QAction* MenuBefore = nullptr;
};

class TNotesLayer : public QObject {
  Q_OBJECT

 public:
  // `window` is the parent and the dialogs'; `host` and the places outlive
  // the layer.
  TNotesLayer(TNotesHost& host, const TNotesPlaces& places, QWidget* window);

  // Reads notes.txt of `folder`; a file that cannot be read is reported
  // (once the language is applied) and never written.
  void Load(const std::string& folder);
  const std::string& File() const { return file_.Path(); }
  const TStudyNotes& Notes() const { return file_.Notes(); }

  // The signs and backgrounds of the page shown now; called after its text
  // is shown (a new text has none).
  void ShowMarks();

  // The commands, for the verse at the caret or the selected verses of the
  // text that has the focus.
  void NoteClick();
  // `colour` 1..5; 0 clears.
  void HighlightClick(int colour);
  // Opens the editor on the note on exactly `place`.
  void EditNote(const TPlace& place);

  QAction* NoteAction() const { return note_; }
  QMenu* HighlightMenu() const { return highlightMenu_; }

 signals:
  // A note or a highlight was added, changed or removed.
  void NotesChanged();

 private:
  // The verses the commands act on; false, with the reader told why, when
  // the focus is on no passage.
  bool ChosenPlace(TPlace& place) const;
  // Writes the changes; false, with the reader told why, when it failed
  // (the changes stay in memory for the next save).
  bool Save();
  void MarkText(TColorMemo* memo, int memoIndex);
  void AddToContextMenu(QMenu* menu);
  void MarkClicked(const TColorMemo* memo, int line);

  TNotesHost& host_;
  TColorMemo* mainMemo_;
  TParallelView* parallel_;
  QWidget* window_;
  TNotesFile file_;
  QAction* note_;
  QMenu* highlightMenu_;
  // The note each sign opens, per text.
  std::map<const TColorMemo*, std::map<int, TPlace>> signPlaces_;
};

// Highlight colour `colour` (1..5) as a light page shows it, for a swatch
// beside a command or a listed verse; invalid for any other number.
QColor HighlightSwatch(int colour);

// The message for a notes file that failed `result`, in the interface's
// language (1251): the path, then the reason.
std::string NotesFileMessage(const TNotesFileResult& result, bool saving);

}  // namespace versana
