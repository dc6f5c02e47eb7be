// What the notes page asks of the window it serves: the reader's notes and
// highlights, the module whose names and verses it shows, and whether a
// command runs that the page must wait for.
#pragma once

namespace versana {

class TBible;
class TStudyNotes;

class TNotesPageHost {
 public:
  // The notes and highlights as they stand; valid while the host lives.
  virtual const TStudyNotes& StudyNotes() const = 0;
  // The module being read.
  virtual const TBible& NotesModule() const = 0;
  // True while a command runs (a search lets events run meanwhile): the
  // page's commands then do nothing.
  virtual bool NotesPageWait() const = 0;

 protected:
  ~TNotesPageHost() = default;
};

}  // namespace versana
