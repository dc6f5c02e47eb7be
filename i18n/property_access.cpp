/*
 * Resolves a property name on a Qt object into a PropertyAccess that holds a kind and type-erased
 * getter and setter closures. Find lowercases the trimmed name and tries the alias builders for
 * Caption, Hint, Lines/Items and geometry. When none of them applies, it searches the
 * meta-object's properties, ignoring case, under the name as given. The closures capture raw
 * object and widget pointers, so they must not be called after that object is destroyed. Each
 * setter checks the kind before it calls its closure.
 */
#include "property_access.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>

#include "component_path.h"
#include "qt1251.h"
#include "text1251.h"

namespace versana {
namespace {

// Covers each signed and unsigned integer width that Qt's meta types name; Meta still sends
// enum-typed properties to kOther.
bool IsIntegerType(int id) {
  switch (id) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return true;
    default:
      return false;
  }
}

// The tab widget that shows `page` as one of its tabs, or nullptr.
QTabWidget* TabWidgetOf(QObject* object) {
  auto* page = qobject_cast<QWidget*>(object);
  if (!page || !page->parentWidget()) return nullptr;
  // A page sits in the tab widget's internal stack.
  auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
  // indexOf confirms that the widget really is one of the tabs, not some other grandchild of a tab
  // widget.
  return tabs && tabs->indexOf(page) >= 0 ? tabs : nullptr;
}

}  // namespace

class PropertyBuilder {
 public:
  static PropertyAccess Meta(QObject* object, const QString& name) {
    PropertyAccess access;
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
      const QMetaProperty property = meta->property(i);
      // The first property whose name matches decides. Its type alone picks the kind, so a match
      // never falls through to later properties.
      if (!SameAsciiName(QString::fromLatin1(property.name()), name)) continue;
      const int type = property.metaType().id();
      const bool writable = property.isWritable();
      if (type == QMetaType::QString) {
        access.kind_ = PropertyKind::kText;
        // The getter is set even for a read-only property, so Text works while SetText does
        // nothing.
        access.get_text_ = [object, property] { return property.read(object).toString(); };
        if (writable) {
          access.set_text_ = [object, property](const QString& v) { property.write(object, v); };
        }
      } else if (IsIntegerType(type) && !property.isEnumType()) {
        access.kind_ = PropertyKind::kInteger;
        if (writable) {
          access.set_integer_ = [object, property](int v) {
            QVariant value(v);
            // The int is converted to the property's own type, such as UInt or LongLong, before it
            // is written.
            value.convert(property.metaType());
            property.write(object, value);
          };
        }
      } else if (type == QMetaType::QStringList) {
        access.kind_ = PropertyKind::kLines;
        if (writable) {
          access.set_lines_ = [object, property](const QStringList& v) { property.write(object, v); };
        }
      } else {
        access.kind_ = PropertyKind::kOther;
      }
      return access;
    }
    // With no property of that name, the kind stays kMissing, which Find and Caption use to try
    // alternatives.
    return access;
  }

  static PropertyAccess Text(std::function<QString()> get, std::function<void(const QString&)> set) {
    PropertyAccess access;
    access.kind_ = PropertyKind::kText;
    access.get_text_ = std::move(get);
    access.set_text_ = std::move(set);
    return access;
  }

  static PropertyAccess Integer(std::function<void(int)> set) {
    PropertyAccess access;
    access.kind_ = PropertyKind::kInteger;
    access.set_integer_ = std::move(set);
    return access;
  }

  static PropertyAccess Lines(std::function<void(const QStringList&)> set) {
    PropertyAccess access;
    access.kind_ = PropertyKind::kLines;
    access.set_lines_ = std::move(set);
    return access;
  }

  // Caption: the text a user reads as the object's title or label.
  static PropertyAccess Caption(QObject* object) {
    if (qobject_cast<QAction*>(object)) return Meta(object, "text");
    if (qobject_cast<QMenu*>(object) || qobject_cast<QGroupBox*>(object)) return Meta(object, "title");
    // Checked before the button and label cases: a tab page's caption is its tab's text, read and
    // written through the tab widget at the page's current index.
    if (QTabWidget* tabs = TabWidgetOf(object)) {
      auto* page = static_cast<QWidget*>(object);
      return Text([tabs, page] { return tabs->tabText(tabs->indexOf(page)); },
                  [tabs, page](const QString& v) { tabs->setTabText(tabs->indexOf(page), v); });
    }
    if (qobject_cast<QAbstractButton*>(object) || qobject_cast<QLabel*>(object)) {
      return Meta(object, "text");
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->isWindow()) return Meta(object, "windowTitle");
    // Any other object takes the first of these properties it has, in this order, whatever its
    // kind.
    for (const char* name : {"text", "title", "windowTitle"}) {
      PropertyAccess access = Meta(object, name);
      if (access.Kind() != PropertyKind::kMissing) return access;
    }
    return PropertyAccess();
  }

  // Lines, Items: the lines of a list or a plain text control.
  static PropertyAccess LineList(QObject* object) {
    if (auto* combo = qobject_cast<QComboBox*>(object)) {
      return Lines([combo](const QStringList& v) {
        // The selection is kept only when its index still exists in the new list; otherwise the
        // combo box keeps whatever selection clear and addItems leave.
        const int index = combo->currentIndex();
        combo->clear();
        combo->addItems(v);
        if (index >= 0 && index < combo->count()) combo->setCurrentIndex(index);
      });
    }
    if (auto* list = qobject_cast<QListWidget*>(object)) {
      return Lines([list](const QStringList& v) {
        list->clear();
        list->addItems(v);
      });
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(object)) {
      // The lines are joined with newlines, so each list entry becomes one line of the document.
      return Lines([plain](const QStringList& v) { plain->setPlainText(v.join('\n')); });
    }
    if (auto* rich = qobject_cast<QTextEdit*>(object)) {
      return Lines([rich](const QStringList& v) { rich->setPlainText(v.join('\n')); });
    }
    return PropertyAccess();
  }

  // Left, Top, Width, Height: the widget's geometry; a window's Left and Top
  // place its frame, as the designed forms did.
  static PropertyAccess Geometry(QObject* object, const std::string& name) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return PropertyAccess();
    // Each setter changes one coordinate and reads the current value of the other at the time it
    // is called.
    if (name == "left") return Integer([widget](int v) { widget->move(v, widget->y()); });
    if (name == "top") return Integer([widget](int v) { widget->move(widget->x(), v); });
    if (name == "width") return Integer([widget](int v) { widget->resize(v, widget->height()); });
    if (name == "height") return Integer([widget](int v) { widget->resize(widget->width(), v); });
    return PropertyAccess();
  }
};

PropertyAccess PropertyAccess::Find(QObject* object, const std::string& name) {
  if (!object) return PropertyAccess();
  const std::string lower = LowerAscii(Trim(name));
  PropertyAccess access;
  if (lower == "caption") {
    access = PropertyBuilder::Caption(object);
  } else if (lower == "hint") {
    access = PropertyBuilder::Meta(object, "toolTip");
  } else if (lower == "lines" || lower == "items") {
    access = PropertyBuilder::LineList(object);
  } else if (lower == "left" || lower == "top" || lower == "width" || lower == "height") {
    access = PropertyBuilder::Geometry(object, lower);
  }
  // An alias that does not apply to this object, such as Lines on a button, falls back to a Qt
  // property with the name as given.
  if (access.Kind() != PropertyKind::kMissing) return access;
  return PropertyBuilder::Meta(object, ToQt(name));
}

void PropertyAccess::SetText(const QString& value) const {
  // Ignored without effect for a read-only property or one of another kind.
  if (kind_ == PropertyKind::kText && set_text_) set_text_(value);
}

void PropertyAccess::SetInteger(int value) const {
  if (kind_ == PropertyKind::kInteger && set_integer_) set_integer_(value);
}

void PropertyAccess::SetLines(const QStringList& lines) const {
  if (kind_ == PropertyKind::kLines && set_lines_) set_lines_(lines);
}

}  // namespace versana
