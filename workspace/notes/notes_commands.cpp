// The window's side of the notes: where the layer sits and where its file is.
#include <QFileInfo>

#include "main_form.h"
#include "notes_layer.h"
#include "qt1251.h"

namespace versana {

void TMainForm::BuildNotesLayer() {
  TNotesPlaces places;
  places.MainMemo = MainMemo;
  places.Parallel = parallel_.get();
  places.Menu = ActionMenu;
  places.MenuBefore = ConfigMenu;
  notes_ = new TNotesLayer(*this, places, this);
}

void TMainForm::LoadNotes() {
  // A window given a store of its own (a test, another profile) keeps its
  // notes beside it; the user's store keeps them in the user's folder.
  if (SettingsFile.isEmpty()) {
    notes_->Load(UserSettingsFolder());
    return;
  }
  const QByteArray folder = QFile::encodeName(QFileInfo(SettingsFile).absolutePath());
  notes_->Load(folder.toStdString());
}

}  // namespace versana
