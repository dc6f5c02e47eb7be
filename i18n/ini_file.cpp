#include "ini_file.h"

#include <string_view>

#include "text1251.h"

namespace versana {
namespace {

// Blanks as the profile reader sees them: every code below 33.
std::string_view TrimView(std::string_view text) {
  std::size_t start = 0;
  std::size_t end = text.size();
  while (start < end && static_cast<unsigned char>(text[start]) < 33) ++start;
  while (end > start && static_cast<unsigned char>(text[end - 1]) < 33) --end;
  return text.substr(start, end - start);
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    if (LowerChar1251(static_cast<unsigned char>(a[i])) !=
        LowerChar1251(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string ValueText(std::string_view value) {
  value = TrimView(value);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value.substr(0, kIniValueLimit));
}

std::string FallbackText(const std::string& fallback) {
  std::string_view text(fallback);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text.substr(0, kIniValueLimit));
}

// Walks the lines of INI text without copying them. A line ends at CR, LF
// or CR LF; a NUL byte ends the text, as it ends a line read from a file.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : text_(text.substr(0, text.find('\0'))) {}

  bool Next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    std::size_t end = pos_;
    while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r') ++end;
    if (end == text_.size()) {
      line = text_.substr(pos_);
      pos_ = text_.size();
      return true;
    }
    line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Calls `visit(name, value)` for each key line of the first section named
// `section`, names trimmed, in the file's order, until it returns true;
// whether one did.
template <typename Visit>
bool ForEachKey(const std::string& bytes, const std::string& section, Visit visit) {
  const std::string_view wanted_section = TrimView(section);
  LineCursor cursor(bytes);
  std::string_view raw;
  bool inside = false;
  while (cursor.Next(raw)) {
    const std::string_view line = TrimView(raw);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      // The profile reader searches only the first section of a name, so
      // its end ends the search.
      if (inside) break;
      std::string_view name = line.substr(1);
      const std::size_t close = name.rfind(']');
      if (close != std::string_view::npos) name = name.substr(0, close);
      inside = SameName(TrimView(name), wanted_section);
      continue;
    }
    if (!inside) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    if (visit(TrimView(line.substr(0, equals)), line.substr(equals + 1))) return true;
  }
  return false;
}

// A name as SameName compares it.
std::string LowerName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(LowerChar1251(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

std::string FindIniValue(const std::string& bytes, const std::string& section,
                         const std::string& key, const std::string& fallback) {
  const std::string_view wanted_key = TrimView(key);
  std::string found;
  const bool any = ForEachKey(bytes, section, [&](std::string_view name, std::string_view value) {
    if (!SameName(name, wanted_key)) return false;
    found = ValueText(value);
    return true;
  });
  return any ? found : FallbackText(fallback);
}

TIniSection::TIniSection(const std::string& bytes, const std::string& section) {
  ForEachKey(bytes, section, [this](std::string_view name, std::string_view value) {
    // The first key of a name wins.
    values_.emplace(LowerName(name), ValueText(value));
    return false;
  });
}

std::string TIniSection::Find(const std::string& key, const std::string& fallback) const {
  const auto found = values_.find(LowerName(TrimView(key)));
  return found != values_.end() ? found->second : FallbackText(fallback);
}

std::string ReadIniString(const FileSystem& fs, const std::string& path,
                          const std::string& section, const std::string& key,
                          const std::string& fallback) {
  std::string bytes;
  if (!fs.ReadAll(path, bytes)) return FallbackText(fallback);
  return FindIniValue(bytes, section, key, fallback);
}

}  // namespace versana
