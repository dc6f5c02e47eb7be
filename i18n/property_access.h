// Properties by name, as the language component sees them: a kind (text,
// integer, list of lines or another) and operations to read and set them.
// Qt's meta-object properties answer most names; a small alias table maps
// the designed names (Caption, Hint, Lines, Items, Left, Top, Width, Height)
// onto the Qt widgets that carry them.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

namespace versana {

enum class PropertyKind { kMissing, kText, kInteger, kLines, kOther };

class PropertyAccess {
 public:
  // The property `name` of `object` (names compared without regard to ASCII
  // case); kind kMissing when it has none.
  static PropertyAccess Find(QObject* object, const std::string& name);

  PropertyKind Kind() const { return kind_; }
  // The current value of a text property; empty for other kinds.
  QString Text() const { return get_text_ ? get_text_() : QString(); }
  // Each setter does nothing unless the kind matches and the property can
  // be written.
  void SetText(const QString& value) const;
  void SetInteger(int value) const;
  void SetLines(const QStringList& lines) const;

 private:
  friend class PropertyBuilder;
  PropertyKind kind_ = PropertyKind::kMissing;
  std::function<QString()> get_text_;
  std::function<void(const QString&)> set_text_;
  std::function<void(int)> set_integer_;
  std::function<void(const QStringList&)> set_lines_;
};

}  // namespace versana
