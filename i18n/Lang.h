// TLanguage: rewrites properties of the program's windows from a language
// file and looks up message texts in it. Texts are 1251 bytes.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

namespace versana {

class TOwnedObjectIndex;

class TLanguage : public QObject {
  Q_OBJECT

 public:
  explicit TLanguage(QObject* parent = nullptr);

  // Full path of the language file; every lookup reads it anew.
  std::string LanguageFile;
  // The translation keys Translate applies, in order.
  std::vector<std::string> Properties;

  const std::string& Separator() const { return separator_; }
  // An empty or blank text stores ",".
  void SetSeparator(const std::string& value);

  // Applies every key of Properties found in section "Translations".
  // Throws std::runtime_error("'<value>' is not a valid integer value") for
  // a value an integer property cannot take; entries after it stay unapplied.
  void Translate();

  // The value of `key` in section "Messages", or `key` itself.
  std::string GetMessage(const std::string& key) const;

  // A list value cut at every Separator into trimmed lines (empty ones kept);
  // the trimmed rest is the last line when it is not empty. An empty
  // Separator gives the whole value, trimmed, as the one line.
  std::vector<std::string> CutLines(const std::string& value) const;

  std::function<void(TLanguage*)> OnBeforeTranslation;
  std::function<void(TLanguage*)> OnAfterTranslation;
  // (sender, component, property name, old value, new value by reference)
  std::function<void(TLanguage*, QObject*, const std::string&, const std::string&, std::string&)>
      OnTranslate;

 private:
  // One "path=value" of section "Translations"; an empty value changes
  // nothing. Throws as Translate does. `index` finds the path's objects.
  void ApplyEntry(const std::string& path, const std::string& value, TOwnedObjectIndex* index);

  std::string separator_;
};

}  // namespace versana
