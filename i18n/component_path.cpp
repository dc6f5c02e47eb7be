/*
 * Resolves dotted translation paths to objects. The first piece names a top-level window, and each
 * later piece names an object held anywhere below the previous one, matched by name without regard
 * to ASCII case. FindOwnedObject searches depth first at every call. TOwnedObjectIndex instead
 * keeps one name table per owner, built by CollectOwnedNames in the same order, and trusts a
 * cached hit only while it is still alive and still carries that name.
 */
#include "component_path.h"

#include <QApplication>
#include <QMenu>
#include <QWidget>

#include "qt1251.h"
#include "text1251.h"

namespace versana {
namespace {

QChar LowerAscii(QChar c) {
  // Only A to Z are folded; Cyrillic and other letters must match exactly.
  return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(c.unicode() + 32) : c;
}

// A window held by another (a dialog created with the main window as its
// parent) is a form of its own; its popup menus are not.
bool IsSeparateWindow(const QObject* object) {
  const auto* widget = qobject_cast<const QWidget*>(object);
  // Popup menus are top-level widgets too, yet they count as components of the window that holds
  // them.
  return widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget);
}

QString LowerAsciiName(const QString& name) {
  QString lower = name;
  for (QChar& c : lower) c = LowerAscii(c);
  return lower;
}

// Every object below `owner` by name, the first in FindOwnedObject's order
// kept for each name.
void CollectOwnedNames(const QObject* owner, QHash<QString, QPointer<QObject>>& names) {
  for (QObject* child : owner->children()) {
    const QString name = child->objectName();
    if (!name.isEmpty()) {
      const QString key = LowerAsciiName(name);
      if (!names.contains(key)) names.insert(key, child);
    }
    // A held window's own name is recorded, but its controls are not, matching the skip in
    // FindOwnedObject.
    if (!IsSeparateWindow(child)) CollectOwnedNames(child, names);
  }
}

}  // namespace

bool SameAsciiName(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

QObject* FindOwnedObject(const QObject* owner, const QString& name) {
  for (QObject* child : owner->children()) {
    if (SameAsciiName(child->objectName(), name)) return child;
    if (IsSeparateWindow(child)) continue;
    if (QObject* found = FindOwnedObject(child, name)) return found;
  }
  return nullptr;
}

QObject* TOwnedObjectIndex::Find(const QObject* owner, const QString& name) {
  auto walked = names_.find(owner);
  if (walked == names_.end()) {
    walked = names_.emplace(owner, QHash<QString, QPointer<QObject>>()).first;
    CollectOwnedNames(owner, walked->second);
  }
  const auto known = walked->second.constFind(LowerAsciiName(name));
  // A cached object deleted since the walk reads as null, and one renamed no longer matches; both
  // cases fall to the full search.
  if (known != walked->second.cend() && !known->isNull() && SameAsciiName((*known)->objectName(), name))
    return known->data();
  return FindOwnedObject(owner, name);
}

namespace {

// FindWindow among `windows`, the application's top-level widgets.
QObject* FindWindowAmong(const QWidgetList& windows, const QString& name) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    QWidget* held = nullptr;
    for (QWidget* window : windows) {
      if (!SameAsciiName(window->objectName(), name)) continue;
      // A parentless window is returned at once; the first held one is returned only when no
      // parentless window matches.
      if (!window->parentWidget()) return window;
      if (!held) held = window;
    }
    if (held) return held;
  }
  if (QCoreApplication::instance()) {
    // When no widget matches, or in a non-widget application, the named plain children of the
    // application object are tried.
    for (QObject* child : QCoreApplication::instance()->children()) {
      if (SameAsciiName(child->objectName(), name)) return child;
    }
  }
  return nullptr;
}

}  // namespace

QObject* FindWindow(const QString& name) {
  return FindWindowAmong(qobject_cast<QApplication*>(QCoreApplication::instance())
                             ? QApplication::topLevelWidgets()
                             : QWidgetList(),
                         name);
}

QObject* TOwnedObjectIndex::FindWindow(const QString& name) {
  if (!windowsListed_) {
    // Qt makes the list from every widget of the application at each call.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
      for (QWidget* window : QApplication::topLevelWidgets()) windows_.push_back(window);
    windowsListed_ = true;
  }
  QWidgetList windows;
  for (const QPointer<QWidget>& window : windows_)
    if (!window.isNull()) windows.push_back(window.data());
  return FindWindowAmong(windows, name);
}

QObject* WalkTranslationPath(const std::string& path, std::string& property,
                             TOwnedObjectIndex* index) {
  std::string rest = Trim(path);
  QObject* current = QCoreApplication::instance();
  bool at_application = true;
  std::size_t dot;
  while ((dot = rest.find('.')) != std::string::npos) {
    const QString name = ToQt(Trim(rest.substr(0, dot)));
    rest = Trim(rest.substr(dot + 1));
    // Once a piece is not found, current stays null while the remaining pieces are still consumed,
    // so property is always the trimmed text after the last dot.
    if (current) {
      if (index != nullptr)
        current = at_application ? index->FindWindow(name) : index->Find(current, name);
      else
        current = at_application ? FindWindow(name) : FindOwnedObject(current, name);
    }
    at_application = false;
  }
  // For "MainForm . Button1 . Caption", the window MainForm is found, then Button1 below it, and
  // property becomes "Caption".
  property = rest;
  return current;
}

}  // namespace versana
