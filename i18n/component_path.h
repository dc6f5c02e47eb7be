// Finding the object a translation path names. The windows are the
// application's top-level widgets; below a window, any object it holds
// counts as its component, whatever panel or menu contains it on screen.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <string>
#include <unordered_map>
#include <vector>

namespace versana {

class TOwnedObjectIndex;

// Walks `path` ("Window.Component.Property", trimmed piece by piece) from the
// application object, matching object names without regard to ASCII case.
// Returns the object reached, or nullptr when a name is not found; `property`
// receives the text after the last ".". A path without "." names a property
// of the application object itself. With `index`, names below a window are
// looked up there (the same answers, for many paths at once).
QObject* WalkTranslationPath(const std::string& path, std::string& property,
                             TOwnedObjectIndex* index = nullptr);

// The first object below `owner` (depth first, in child order) named `name`
// without regard to ASCII case. Another window held by `owner` may match
// but is not searched, so a dialog's controls never answer for its parent.
QObject* FindOwnedObject(const QObject* owner, const QString& name);

// Answers FindOwnedObject for many names below the same owners, walking
// each owner's objects once rather than once a name: a language applied
// looks some two hundred names up below the main window. An object
// deleted or renamed since its owner was walked, or a name not found
// then, is searched for as FindOwnedObject does. For one pass over a
// language file, while no window is made.
class TOwnedObjectIndex {
 public:
  QObject* Find(const QObject* owner, const QString& name);
  // FindWindow among the windows there were at the first call.
  QObject* FindWindow(const QString& name);

 private:
  std::vector<QPointer<QWidget>> windows_;
  bool windowsListed_ = false;
  // Per owner: each ASCII-lowercased name's first object, depth first.
  std::unordered_map<const QObject*, QHash<QString, QPointer<QObject>>> names_;
};

// The application's window named `name`; windows without a parent win.
QObject* FindWindow(const QString& name);

// Equal without regard to ASCII letter case; other characters exactly.
bool SameAsciiName(const QString& a, const QString& b);

}  // namespace versana
