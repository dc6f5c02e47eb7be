#include "component_path.h"

#include <QApplication>
#include <QMenu>
#include <QWidget>

#include "qt1251.h"
#include "text1251.h"

namespace versana {
namespace {

QChar LowerAscii(QChar c) {
  return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(c.unicode() + 32) : c;
}

// A window held by another (a dialog created with the main window as its
// parent) is a form of its own; its popup menus are not.
bool IsSeparateWindow(const QObject* object) {
  const auto* widget = qobject_cast<const QWidget*>(object);
  return widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget);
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

QObject* FindWindow(const QString& name) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    QWidget* held = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (!SameAsciiName(window->objectName(), name)) continue;
      if (!window->parentWidget()) return window;
      if (!held) held = window;
    }
    if (held) return held;
  }
  if (QCoreApplication::instance()) {
    for (QObject* child : QCoreApplication::instance()->children()) {
      if (SameAsciiName(child->objectName(), name)) return child;
    }
  }
  return nullptr;
}

QObject* WalkTranslationPath(const std::string& path, std::string& property) {
  std::string rest = Trim(path);
  QObject* current = QCoreApplication::instance();
  bool at_application = true;
  std::size_t dot;
  while ((dot = rest.find('.')) != std::string::npos) {
    const QString name = ToQt(Trim(rest.substr(0, dot)));
    rest = Trim(rest.substr(dot + 1));
    if (current) current = at_application ? FindWindow(name) : FindOwnedObject(current, name);
    at_application = false;
  }
  property = rest;
  return current;
}

}  // namespace versana
