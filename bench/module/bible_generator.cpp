/*
 * Writes a synthetic whole-Bible module: one 1251-encoded text file per book and a versana.ini
 * that describes them all. WriteGeneratedModule builds a 4000-word vocabulary and then every verse
 * from a single Random with a fixed seed, so the output is the same on every run. The order of
 * draws matters: any change to how Vocabulary draws shifts every word that follows. The words from
 * Words() are scattered into verses at set odds, so searches for them find predictable counts.
 */
#include "bible_generator.h"

#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "text1251.h"

namespace versana::bench {
namespace {

// Converts UTF-8 source literals to the 1251 bytes that the module files hold.
std::string W(const char* utf8) {
  std::string out;
  Utf8ToCp1251(utf8, out);
  return out;
}

// Chapters of the 66 books in the usual order.
constexpr int kChapters[66] = {50, 40, 27, 36, 34, 24, 21, 4,  31, 24, 22, 25, 29, 36, 10, 13, 10,
                               42, 150, 31, 12, 8, 66, 52, 5,  48, 12, 14, 3,  9,  1,  4,  7,  3,
                               3,  3,  2,  14, 4,  28, 16, 24, 21, 28, 16, 16, 13, 6,  6,  4,  4,
                               5,  3,  6,  4,  3,  1,  13, 5,  5,  3,  5,  1,  1,  1,  22};

// A small deterministic generator, so every run measures the same text.
class Random {
 public:
  std::uint32_t Next() {
    // A 64-bit linear congruential step; only the high 31 bits are returned, because the low bits
    // of such a generator repeat over short periods.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>(state_ >> 33);
  }
  // Returns a value in 0..n-1; n must be positive, since zero would divide by zero.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

 private:
  std::uint64_t state_ = 20240601;
};

std::vector<std::string> Vocabulary(Random& random) {
  std::vector<std::string> words;
  for (const char* w : {"и", "в", "не", "на", "что", "с", "к", "он", "его", "сказал", "бог",
                        "израиль", "земля", "народ", "царь", "сын", "дом", "сыны", "богатство",
                        "всё", "когда", "был", "было", "их", "который", "от", "ибо", "также"}) {
    words.push_back(W(w));
  }
  // Made-up words from Russian syllables fill the rest of the vocabulary.
  const char* syllables[] = {"ба", "ве", "го", "да", "ел", "жи", "за", "им", "ко", "ла",
                             "ми", "но", "пе", "ра", "со", "ту", "фи", "ха", "це", "чу",
                             "ша", "щи", "ню", "ря", "ст", "ов", "ен", "ил", "ат", "ую"};
  // The 28 fixed words come first, so the cubed draw below favours them. Made-up words of 2 to 4
  // syllables fill the list up to 4000 entries, and repeats among them are not removed.
  while (words.size() < 4000) {
    std::string word;
    const int parts = 2 + random.Below(3);
    for (int i = 0; i < parts; ++i) word += W(syllables[random.Below(30)]);
    words.push_back(word);
  }
  return words;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

const GeneratedWords& Words() {
  // Built once, on the first call. The fields in order are common, rare, second, phraseFirst and
  // whole.
  static const GeneratedWords words{W("господь"), W("вефиль"), W("израиль"), W("сказал"),
                                    W("бог")};
  return words;
}

std::string WriteGeneratedModule(const std::string& folder) {
  ::mkdir(folder.c_str(), 0755);
  Random random;
  const std::vector<std::string> vocabulary = Vocabulary(random);
  const GeneratedWords& named = Words();
  std::string description = W(
      "BibleName=Образец для замеров\r\nBibleShortName=Образец\r\nChapterSign=<h4>\r\n"
      "VerseSign=<p>\r\nAlphabet=абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
      "\r\nBookQty=66\r\n");
  // Caps the rare word at 12 verses across the whole module.
  int rareLeft = 12;
  for (int book = 1; book <= 66; ++book) {
    // Pads the book number to two digits: book 7 gives "07.txt" and book 19 gives "19.txt".
    const std::string file = (book < 10 ? "0" : "") + std::to_string(book) + ".txt";
    description += "PathName=" + file + "\r\n" + W("FullName=Книга ") + std::to_string(book) +
                   "\r\n" + W("ShortName=Кн") + std::to_string(book) + "\r\nChapterQty=" +
                   std::to_string(kChapters[book - 1]) + "\r\n";
    std::string text = W("Книга ") + std::to_string(book) + "\r\n";
    for (int chapter = 1; chapter <= kChapters[book - 1]; ++chapter) {
      text += W("<h4>Глава ") + std::to_string(chapter) + "\r\n";
      // Only Psalm 119 (book 19, chapter 119) gets 176 verses; every other chapter has 26.
      const int verses = book == kLargestBook && chapter == kLargestChapter ? 176 : 26;
      for (int verse = 1; verse <= verses; ++verse) {
        text += "<p>" + std::to_string(verse) + " ";
        const int length = 15 + random.Below(10);
        for (int w = 0; w < length; ++w) {
          // Out of 1000: rolls 0–8 (0.9%) give "phraseFirst common", rolls 9–11 give common alone,
          // rolls 12–14 give second, and any other roll draws from the vocabulary.
          const int roll = random.Below(1000);
          std::string word;
          if (roll < 9) {
            word = named.phraseFirst + " " + named.common;
          } else if (roll < 12) {
            word = named.common;
          } else if (roll < 15) {
            word = named.second;
          } else {
            // Frequent words first: the cube skews towards the start.
            const double u = random.Below(1 << 20) / double(1 << 20);
            // Because u < 1, the index always stays below the size. For example, u = 0.5 gives
            // 0.125 × 4000 = index 500.
            word = vocabulary[static_cast<std::size_t>(u * u * u * vocabulary.size())];
          }
          // Capitalising only the first byte works because 1251 uses one byte per letter.
          if (w == 0) word[0] = static_cast<char>(UpperChar1251(static_cast<unsigned char>(word[0])));
          text += word;
          // The last word ends the verse with a full stop; any other word is followed by ", " one
          // time in eight.
          text += w + 1 == length ? "." : (random.Below(8) == 0 ? ", " : " ");
        }
        // Each verse has a 1-in-2500 chance to get the rare word while the cap lasts.
        if (rareLeft > 0 && random.Below(2500) == 0) {
          text += " " + named.rare + ".";
          --rareLeft;
        }
        text += "\r\n";
      }
    }
    WriteFile(folder + "/" + file, text);
  }
  const std::string ini = folder + "/versana.ini";
  WriteFile(ini, description);
  return ini;
}

}  // namespace versana::bench
