// Finding the object a translation path names. The windows are the
// application's top-level widgets; below a window, any object it holds
// counts as its component, whatever panel or menu contains it on screen.
#pragma once

#include <QObject>
#include <string>

namespace versana {

// Walks `path` ("Window.Component.Property", trimmed piece by piece) from the
// application object, matching object names without regard to ASCII case.
// Returns the object reached, or nullptr when a name is not found; `property`
// receives the text after the last ".". A path without "." names a property
// of the application object itself.
QObject* WalkTranslationPath(const std::string& path, std::string& property);

// The first object below `owner` (depth first, in child order) named `name`
// without regard to ASCII case. Another window held by `owner` may match
// but is not searched, so a dialog's controls never answer for its parent.
QObject* FindOwnedObject(const QObject* owner, const QString& name);

// The application's window named `name`; windows without a parent win.
QObject* FindWindow(const QString& name);

// Equal without regard to ASCII letter case; other characters exactly.
bool SameAsciiName(const QString& a, const QString& b);

}  // namespace versana
