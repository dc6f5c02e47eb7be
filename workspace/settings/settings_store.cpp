/*
 * Wraps a QSettings INI file so that values are found and written by name without regard to case:
 * integers and booleans are kept as decimal text, and strings pass between 1251 bytes and Qt text.
 * Reads go through StoredName, which builds a map from lower-case name to stored name at the first
 * lookup. Write and Remove keep that map current, so later reads see their changes without
 * rebuilding it. SetAsideDamagedStore works on the raw file before any store object opens it.
 */
#include "settings_store.h"

#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>

#include "qt1251.h"
#include "store_lines.h"

namespace versana {
namespace {

// Latin-1 maps each byte of the name to one character, so a name never fails to convert.
QString NameText(const std::string& name) { return QString::fromLatin1(name.c_str()); }

}  // namespace

TSettingsStore::TSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("Versana"), QStringLiteral("Versana"))) {}

TSettingsStore::TSettingsStore(const QString& file_path)
    : settings_(std::make_unique<QSettings>(file_path, QSettings::IniFormat)) {}

TSettingsStore::~TSettingsStore() = default;

QString TSettingsStore::FileName() const { return settings_->fileName(); }

bool TSettingsStore::OpenForReading() const {
  // A file QSettings could not parse, or one with no top-level keys, counts as not readable.
  return settings_->status() == QSettings::NoError && !settings_->childKeys().isEmpty();
}

bool TSettingsStore::OpenForWriting() const { return settings_->isWritable(); }

bool TSettingsStore::Close() {
  settings_->sync();
  // sync flushes pending writes, and the status read after it reports a failed write.
  return settings_->status() == QSettings::NoError;
}

QString TSettingsStore::StoredName(const std::string& name) const {
  if (!names_) {
    names_.emplace();
    // The first of names differing only in case wins, as the keys come sorted.
    for (const QString& key : settings_->childKeys()) {
      const QString lower = key.toLower();
      if (!names_->contains(lower)) names_->insert(lower, key);
    }
  }
  return names_->value(NameText(name).toLower());
}

bool TSettingsStore::TryReadInteger(const std::string& name, int& value) const {
  const QString key = StoredName(name);
  if (key.isEmpty()) return false;
  const QVariant stored = settings_->value(key);
  // Only plain text counts: a hand-edited "12, 5" comes back as a string list and is rejected
  // here.
  if (stored.typeId() != QMetaType::QString) return false;
  bool ok = false;
  // Base 10 after trimming, so " 42 " reads as 42 while "0x10" fails.
  const int number = stored.toString().trimmed().toInt(&ok, 10);
  if (!ok) return false;
  value = number;
  return true;
}

int TSettingsStore::ReadInteger(const std::string& name) const {
  int value = 0;
  if (!TryReadInteger(name, value)) {
    throw SettingsReadError("The setting " + name + " is missing or not an integer");
  }
  return value;
}

bool TSettingsStore::TryReadBool(const std::string& name, bool& value) const {
  int number = 0;
  if (!TryReadInteger(name, number)) return false;
  value = number != 0;
  return true;
}

bool TSettingsStore::ReadBool(const std::string& name) const { return ReadInteger(name) != 0; }

std::string TSettingsStore::ReadString(const std::string& name) const {
  const QString key = StoredName(name);
  if (key.isEmpty()) return std::string();
  const QVariant stored = settings_->value(key);
  // A hand-edited value with commas comes back as a list.
  if (stored.typeId() == QMetaType::QStringList) return FromQt(stored.toStringList().join(','));
  return FromQt(stored.toString());
}

void TSettingsStore::Write(const std::string& name, const QVariant& value) {
  const QString wanted = NameText(name);
  for (const QString& key : settings_->childKeys()) {
    // Other spellings are removed first, so "fontname" and "FontName" never stay side by side; the
    // exact name is left for setValue to overwrite.
    if (key != wanted && key.compare(wanted, Qt::CaseInsensitive) == 0) settings_->remove(key);
  }
  settings_->setValue(wanted, value);
  // Updated in place so that a read after this write finds the new name.
  if (names_) names_->insert(wanted.toLower(), wanted);
}

void TSettingsStore::WriteInteger(const std::string& name, int value) {
  // As text, so that the file reads the same whatever wrote it.
  Write(name, QString::number(value));
}

void TSettingsStore::WriteString(const std::string& name, const std::string& text1251) {
  Write(name, ToQt(text1251));
}

std::vector<std::string> TSettingsStore::Names() const {
  std::vector<std::string> names;
  for (const QString& key : settings_->childKeys()) names.push_back(key.toStdString());
  return names;
}

void TSettingsStore::Remove(const std::string& name) {
  const QString wanted = NameText(name);
  for (const QString& key : settings_->childKeys()) {
    if (key.compare(wanted, Qt::CaseInsensitive) == 0) settings_->remove(key);
  }
  if (names_) names_->remove(wanted.toLower());
}

TStoreCheck SetAsideDamagedStore(const QString& path) {
  TStoreCheck check;
  QFile file(path);
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) return check;
  const QByteArray bytes = file.readAll();
  file.close();
  const TStoreLines lines = ReadableStoreLines(bytes.toStdString());
  check.Damaged = lines.Damaged;
  check.Readable = QByteArray::fromStdString(lines.Readable);
  if (!check.Damaged) return check;
  // An earlier copy is never overwritten: it may be the only one left of
  // what the reader had.
  for (int n = 1; n < 100 && check.Aside.isEmpty(); ++n) {
    // Tries path.bad, then path.bad2 and on up to path.bad99. If all of these are taken, Aside
    // stays empty and the file is left as it is.
    const QString aside = path + ".bad" + (n == 1 ? QString() : QString::number(n));
    if (QFile::exists(aside)) continue;
    // A failed copy leaves Aside empty, so the damaged file is never replaced.
    if (!QFile::copy(path, aside)) return check;
    check.Aside = aside;
  }
  if (check.Aside.isEmpty()) return check;
  // QSaveFile writes to a temporary file and renames it on commit, so an interrupted write leaves
  // the damaged original in place.
  QSaveFile replacement(path);
  if (replacement.open(QIODevice::WriteOnly)) {
    replacement.write(check.Readable);
    replacement.commit();
  }
  return check;
}

void TSettingsStore::WriteBool(const std::string& name, bool value) { WriteInteger(name, value ? 1 : 0); }

}  // namespace versana
