/*
 * Translate reads the language file once, turns its Translations section into a TIniSection, and
 * for each key of Properties finds the object its path names through one shared TOwnedObjectIndex,
 * then writes the value into the named property according to that property's kind. OnTranslate may
 * rewrite each value before it is written. GetMessage instead reads the Messages section anew at
 * every call.
 */
#include "Lang.h"

#include <QStringList>
#include <stdexcept>

#include "component_path.h"
#include "ini_file.h"
#include "integer_text.h"
#include "property_access.h"
#include "qt1251.h"
#include "text1251.h"

namespace versana {

TLanguage::TLanguage(QObject* parent) : QObject(parent) {}

void TLanguage::SetSeparator(const std::string& value) {
  // Only the blank check trims; a separator with spaces around it, such as " ; ", is stored as
  // given.
  separator_ = Trim(value).empty() ? std::string(",") : value;
}

std::vector<std::string> TLanguage::CutLines(const std::string& value) const {
  std::vector<std::string> lines;
  if (separator_.empty()) {
    lines.push_back(Trim(value));
    return lines;
  }
  std::size_t start = 0;
  std::size_t found;
  // With separator ",", "a, b,," gives "a", "b" and "": the empty piece before the last comma is
  // kept, and the empty rest after it is dropped.
  while ((found = value.find(separator_, start)) != std::string::npos) {
    lines.push_back(Trim(value.substr(start, found - start)));
    start = found + separator_.size();
  }
  const std::string last = Trim(value.substr(start));
  if (!last.empty()) lines.push_back(last);
  return lines;
}

void TLanguage::Translate() {
  if (OnBeforeTranslation) OnBeforeTranslation(this);
  // The file is read once for all entries; one that cannot be read gives
  // every entry an empty value, as each read would.
  std::string bytes;
  const bool readable = DefaultFileSystem().ReadAll(LanguageFile, bytes);
  // Some two hundred entries: the section is walked once, not once each.
  const TIniSection translations(readable ? bytes : std::string(), "Translations");
  // The windows' objects are walked once for all entries, not once each.
  TOwnedObjectIndex index;
  for (const std::string& entry : Properties) {
    if (Trim(entry).empty()) continue;
    const std::string value = readable ? translations.Find(entry, "") : std::string();
    ApplyEntry(entry, value, &index);
  }
  if (OnAfterTranslation) OnAfterTranslation(this);
}

void TLanguage::ApplyEntry(const std::string& path, const std::string& value,
                           TOwnedObjectIndex* index) {
  if (Trim(path).empty()) return;
  std::string property_name;
  QObject* component = WalkTranslationPath(path, property_name, index);
  // A path that reaches no object, or an empty value, leaves the property untouched, so a key
  // missing from the file changes nothing.
  if (!component || value.empty()) return;
  const PropertyAccess property = PropertyAccess::Find(component, property_name);
  std::string new_value = value;
  if (OnTranslate) {
    const std::string old_value = FromQt(property.Text());
    OnTranslate(this, component, property_name, old_value, new_value);
  }
  switch (property.Kind()) {
    case PropertyKind::kMissing:
      return;
    case PropertyKind::kText:
      property.SetText(ToQt(new_value));
      return;
    case PropertyKind::kInteger: {
      int number = 0;
      // The exception leaves Translate at this entry, so OnAfterTranslation is not called either.
      if (!ParseInteger(new_value, number)) throw std::runtime_error(InvalidIntegerMessage(new_value));
      property.SetInteger(number);
      return;
    }
    case PropertyKind::kLines:
    case PropertyKind::kOther: {
      QStringList lines;
      for (const std::string& line : CutLines(new_value)) lines << ToQt(line);
      property.SetLines(lines);
      return;
    }
  }
}

std::string TLanguage::GetMessage(const std::string& key) const {
  return ReadIniString(DefaultFileSystem(), LanguageFile, "Messages", key, key);
}

}  // namespace versana
