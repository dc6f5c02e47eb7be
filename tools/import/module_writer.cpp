#include "module_writer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "book_names.h"
#include "text1251.h"

namespace versana::import {
namespace {

constexpr const char* kLineEnd = "\n";

bool IsBlankAt(const std::string& text, std::size_t i, std::size_t& width) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
    width = 1;
    return true;
  }
  if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0) {
    width = 2;  // no-break space
    return true;
  }
  return false;
}

bool IsLetter1251(unsigned char c) { return UpperChar1251(c) != LowerChar1251(c); }

// The letters of the module's language in both cases, plus every letter the
// text itself uses, so that the search treats all of them as word letters.
std::string BuildAlphabet(const std::string& language, const ModuleFiles& files) {
  std::array<bool, 256> letter{};
  for (int c = 'A'; c <= 'Z'; ++c) letter[c] = letter[c + 32] = true;
  static const std::set<std::string> kCyrillic = {"ru", "uk", "be", "bg", "sr", "mk"};
  if (kCyrillic.count(language.substr(0, 2)) != 0) {
    for (int c = 0xC0; c <= 0xFF; ++c) letter[c] = true;
    letter[0xA8] = letter[0xB8] = true;  // Ё ё
  }
  for (const auto& book : files.Books) {
    for (const char ch : book.second) {
      const unsigned char c = static_cast<unsigned char>(ch);
      if (c >= 0x80 && IsLetter1251(c)) {
        letter[UpperChar1251(c)] = true;
        letter[LowerChar1251(c)] = true;
      }
    }
  }
  std::string alphabet;
  for (int c = 1; c < 256; ++c) {
    if (letter[c]) alphabet += static_cast<char>(c);
  }
  return alphabet;
}

std::string TwoDigits(std::size_t number) {
  std::string text = std::to_string(number);
  return text.size() < 2 ? "0" + text : text;
}

std::string YesNo(bool value) { return value ? "Y" : "N"; }

// File names carry only letters, digits and "_" whatever the OSIS name holds.
std::string SafeFileName(const std::string& osis) {
  std::string name;
  for (const char c : osis) {
    name += (std::isalnum(static_cast<unsigned char>(c)) != 0) ? c : '_';
  }
  return name;
}

}  // namespace

std::string JoinVerseLines(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  bool pendingBlank = false;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t width = 0;
    if (IsBlankAt(text, i, width)) {
      pendingBlank = true;
      i += width;
      continue;
    }
    if (pendingBlank && !out.empty()) out += ' ';
    pendingBlank = false;
    out += text[i++];
  }
  return out;
}

std::vector<const SourceBook*> OrderBooks(const SourceModule& module) {
  std::vector<const SourceBook*> canon;
  std::vector<const SourceBook*> others;
  for (const SourceBook& book : module.Books) {
    (CanonicalBookNumber(book.Osis) > 0 ? canon : others).push_back(&book);
  }
  std::stable_sort(canon.begin(), canon.end(), [](const SourceBook* a, const SourceBook* b) {
    return CanonicalBookNumber(a->Osis) < CanonicalBookNumber(b->Osis);
  });
  canon.insert(canon.end(), others.begin(), others.end());
  return canon;
}

std::string BibleName(const SourceModule& module) {
  if (NamesForLanguage(module.Language) != NameLanguage::Russian) return module.Description;
  // Cyrillic letters are U+0400 to U+04FF: lead bytes 0xD0 to 0xD3 in UTF-8.
  const bool cyrillic = std::any_of(module.Description.begin(), module.Description.end(), [](char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    return b >= 0xD0 && b <= 0xD3;
  });
  if (cyrillic) return module.Description;
  const std::string bible = "Библия";
  if (module.Description.empty()) return bible;
  return bible + " (" + module.Description + ")";
}

std::string DescriptionValue(const std::string& text) {
  std::string value = JoinVerseLines(text);
  std::size_t at;
  while ((at = value.find("//")) != std::string::npos) value.erase(at, 1);
  return value;
}

ModuleFiles BuildModuleFiles(const SourceModule& module, EncodeReport& report) {
  ModuleFiles files;
  const std::vector<const SourceBook*> books = OrderBooks(module);
  bool oldTestament = false;
  bool newTestament = false;
  bool apocrypha = false;
  std::string bookLines;
  const NameLanguage language = NamesForLanguage(module.Language);
  for (std::size_t i = 0; i < books.size(); ++i) {
    const SourceBook& book = *books[i];
    const int canonical = CanonicalBookNumber(book.Osis);
    oldTestament |= canonical >= 1 && canonical <= 39;
    newTestament |= canonical >= 40;
    apocrypha |= canonical == 0;

    const BookNames* names = FindBookNames(book.Osis, language);
    const std::string fullName = names != nullptr ? names->FullName : book.Name;
    const std::string fileName = TwoDigits(i + 1) + "_" + SafeFileName(book.Osis) + ".txt";

    std::string text = "<h2>" + EncodeCp1251(fullName, report) + "</h2>" + kLineEnd;
    for (std::size_t c = 0; c < book.Chapters.size(); ++c) {
      text += std::string(kChapterSign) + EncodeCp1251(fullName, report) + " " +
              std::to_string(c + 1) + "</h4>" + kLineEnd;
      const auto& verses = book.Chapters[c];
      for (std::size_t v = 0; v < verses.size(); ++v) {
        // An empty verse keeps its line, so the verses after it keep their
        // numbers and the search can still read this one's.
        text += std::string(kVerseSign) + std::to_string(v + 1) + " " +
                EncodeCp1251(JoinVerseLines(verses[v]), report) + kLineEnd;
        ++files.VerseCount;
      }
    }
    files.Books.emplace_back(fileName, std::move(text));

    bookLines += kLineEnd;
    bookLines += "PathName=" + fileName + kLineEnd;
    bookLines += "FullName=" + EncodeCp1251(DescriptionValue(fullName), report) + kLineEnd;
    bookLines += "ShortName=" +
                 EncodeCp1251(DescriptionValue(ShortNameList(book.Osis, book.Name, language)), report) +
                 kLineEnd;
    bookLines += "ChapterQty=" + std::to_string(book.Chapters.size()) + kLineEnd;
  }

  std::string& ini = files.Description;
  ini += "// Versana module description, made by versana-import from the SWORD module " +
         DescriptionValue(module.Name) + kLineEnd;
  ini += kLineEnd;
  ini += "BibleName=" + EncodeCp1251(DescriptionValue(BibleName(module)), report) + kLineEnd;
  ini += "BibleShortName=" + EncodeCp1251(DescriptionValue(module.Abbreviation), report) + kLineEnd;
  ini += std::string("Bible=Y") + kLineEnd;
  ini += "OldTestament=" + YesNo(oldTestament) + kLineEnd;
  ini += "NewTestament=" + YesNo(newTestament) + kLineEnd;
  ini += "Apocrypha=" + YesNo(apocrypha) + kLineEnd;
  ini += "Alphabet=" + BuildAlphabet(module.Language, files) + kLineEnd;
  ini += std::string("ChapterSign=") + kChapterSign + kLineEnd;
  ini += std::string("VerseSign=") + kVerseSign + kLineEnd;
  ini += "BookQty=" + std::to_string(books.size()) + kLineEnd;
  ini += bookLines;
  return files;
}

bool CheckFolderWritable(const std::string& folder, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path existing = fs::absolute(fs::path(folder), ec);
  while (!existing.empty() && !fs::exists(existing, ec)) {
    if (existing == existing.parent_path()) break;
    existing = existing.parent_path();
  }
  if (!fs::is_directory(existing, ec)) {
    error = "cannot create the folder " + folder + ": " + existing.string() + " is not a folder";
    return false;
  }
  if (::access(existing.c_str(), W_OK) != 0) {
    error = "cannot create the folder " + folder + ": " + existing.string() + " is not writable";
    return false;
  }
  return true;
}

bool WriteModuleFiles(const ModuleFiles& files, const std::string& folder, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder)) {
    error = "cannot create the folder " + folder + (ec ? ": " + ec.message() : "");
    return false;
  }
  auto write = [&error](const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      error = "cannot write " + path.string();
      return false;
    }
    return true;
  };
  for (const auto& [name, text] : files.Books) {
    if (!write(fs::path(folder) / name, text)) return false;
  }
  return write(fs::path(folder) / "versana.ini", files.Description);
}

}  // namespace versana::import
