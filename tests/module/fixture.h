// Helpers for tests of the module core: 1251 text written as readable UTF-8
// literals, and small modules held in memory.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "bible.h"
#include "text1251.h"
#include "text_file.h"

namespace versana::test {

// A UTF-8 literal as 1251 bytes.
inline std::string W(const std::string& utf8) {
  std::string out;
  EXPECT_TRUE(Utf8ToCp1251(utf8, out)) << "not representable in 1251: " << utf8;
  return out;
}

// 1251 bytes as UTF-8, for readable failure messages.
inline std::string U(const std::string& cp1251) { return Cp1251ToUtf8(cp1251); }

// UTF-8 lines joined by CR LF and converted to 1251.
inline std::string CrLf(const std::vector<std::string>& utf8Lines) {
  std::string text;
  for (const auto& line : utf8Lines) text += line + "\r\n";
  return W(text);
}

// A book of `chapters` chapters with the given verse counts, chapter lines
// "<h4>Глава n" and verse lines "<p>v Текст c:v".
inline std::string BookText(const std::vector<int>& verseCounts) {
  std::vector<std::string> lines{"Бытие"};
  for (std::size_t c = 0; c < verseCounts.size(); ++c) {
    lines.push_back("<h4>Глава " + std::to_string(c + 1));
    for (int v = 1; v <= verseCounts[c]; ++v) {
      lines.push_back("<p>" + std::to_string(v) + " Текст " + std::to_string(c + 1) + ":" +
                      std::to_string(v));
    }
  }
  return CrLf(lines);
}

// The description of a one-book module: Genesis in /m/01.txt, abbreviated
// Быт, chapter sign <h4>, verse sign <p>. `extra` lines come after.
inline std::string GenesisDescription(const std::vector<std::string>& extra = {}) {
  std::vector<std::string> lines{
      "BibleName = Пример модуля", "BibleShortName = Пример", "ChapterSign = <h4>",
      "VerseSign = <p>",
      "Alphabet = абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
      "BookQty = 1", "PathName = 01.txt", "FullName = Бытие", "ShortName = Быт Бт",
      "ChapterQty = 2"};
  lines.insert(lines.end(), extra.begin(), extra.end());
  return CrLf(lines);
}

// A module made the way Windows users make them, written into `folder`
// (ending with "/"): the description named VERSANA.INI, CR LF lines,
// backslashes in PathName, names in another case than on disk, and
// Cyrillic file names stored as UTF-8 (as unpacking an archive leaves
// them). Three books of one chapter each; every verse holds "свет".
inline void WriteWindowsModule(const std::string& folder) {
  const auto write = [&folder](const std::string& name, const std::string& bytes) {
    std::ofstream(folder + name, std::ios::binary) << bytes;
  };
  ::mkdir((folder + "books").c_str(), 0755);
  write("VERSANA.INI",
        CrLf({"BibleName=Модуль из Windows", "ChapterSign=<h4>", "VerseSign=<p>",
              "Alphabet=абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
              "BookQty=3", "PathName=Books\\Бытие.TXT", "FullName=Бытие", "ShortName=Быт",
              "ChapterQty=1", "PathName=ИСХОД.TXT", "FullName=Исход", "ShortName=Исх",
              "ChapterQty=1", "PathName=LEV.TXT", "FullName=Левит", "ShortName=Лев",
              "ChapterQty=1"}));
  // File names as UTF-8 bytes on disk: no conversion.
  write("books/Бытие.txt", CrLf({"<h4>1", "<p>1 Да будет свет в Бытии"}));
  write("Исход.txt", CrLf({"<h4>1", "<p>1 Свет в Исходе"}));
  write("lev.txt", CrLf({"<h4>1", "<p>1 Свет в Левите"}));
}

}  // namespace versana::test
