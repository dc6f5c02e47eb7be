// The user's settings store: one INI file per user ("Versana"/"Versana" in
// the user's config folder). Value names match without regard to case, as
// the settings were designed for a case-blind store. Strings are 1251 bytes
// in memory and Unicode text in the file.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class QSettings;

namespace versana {

// Raised by the reads that fail: the value is missing or not an integer.
class SettingsReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TSettingsStore {
 public:
  // The store in the user's config folder.
  TSettingsStore();
  // The store in the INI file `file_path` (tests, other locations).
  explicit TSettingsStore(const QString& file_path);
  // Writes what is still pending.
  ~TSettingsStore();

  TSettingsStore(const TSettingsStore&) = delete;
  TSettingsStore& operator=(const TSettingsStore&) = delete;

  QString FileName() const;

  // True when the store exists, could be read and holds at least one value.
  bool OpenForReading() const;
  // True when the store can be written (its folder is created if missing).
  bool OpenForWriting() const;
  // Writes pending changes to disk; false when that failed.
  bool Close();

  // The integer `name` holds (decimal text, 32 bits). Throws
  // SettingsReadError when it is missing or not an integer.
  int ReadInteger(const std::string& name) const;
  // The same without throwing: false (and `value` unchanged) on failure.
  bool TryReadInteger(const std::string& name, int& value) const;
  // An integer read, true when not 0; throws as ReadInteger does.
  bool ReadBool(const std::string& name) const;
  bool TryReadBool(const std::string& name, bool& value) const;
  // The text `name` holds as 1251 bytes; empty when missing.
  std::string ReadString(const std::string& name) const;

  // Each write replaces every value whose name differs only in case.
  void WriteInteger(const std::string& name, int value);
  void WriteString(const std::string& name, const std::string& text1251);
  // Stored as the integer 0 or 1.
  void WriteBool(const std::string& name, bool value);

  // The names of the values the store holds, as stored.
  std::vector<std::string> Names() const;
  // Removes every value whose name is `name` in any case.
  void Remove(const std::string& name);

 private:
  // The stored name that matches `name` without regard to case, or empty.
  QString StoredName(const std::string& name) const;
  void Write(const std::string& name, const QVariant& value);

  std::unique_ptr<QSettings> settings_;
  // Stored names by their lower-case form, made at the first lookup: each
  // read asked the whole key list again before.
  mutable std::optional<QHash<QString, QString>> names_;
};

// What was found in a store's file before it was read.
struct TStoreCheck {
  bool Damaged = false;  // some lines could not be read
  QString Aside;         // where the damaged file was copied; empty: no copy
  QByteArray Readable;   // the lines that can be read
};

// Reads the store file `path` line by line (ReadableStoreLines). When some
// lines cannot be read, the file is first copied aside unchanged (`path` +
// ".bad", or ".bad2" and on when that is taken), then replaced atomically
// by the lines that can be read; when no copy can be made the file is left
// as it is, and must not be written. A missing file is not damaged.
TStoreCheck SetAsideDamagedStore(const QString& path);

}  // namespace versana
