/*
 * Maps OSIS book names to full names and abbreviation lists, from an English table or a Russian
 * one, and builds the blank-separated ShortName value of a module description. AllBookNames picks
 * the table, FindBookNames scans it in order, and ShortNameList builds its list from the found
 * entry or, for an unknown book, from the OSIS name and the caller's fallback. CanonicalBookNumber
 * reads only the first 66 entries of the English table. NamesForLanguage reduces a language tag to
 * its leading letters before choosing.
 */
#include "book_names.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "book_names_ru.h"

namespace versana::import {
namespace {

// The first 66 entries are the canon in its usual order; their position is
// the book number cross-references use.
const std::vector<BookNames> kBooks = {
    {"Gen", "Genesis", "Gen Ge Gn"},
    {"Exod", "Exodus", "Exod Ex Exo"},
    {"Lev", "Leviticus", "Lev Le Lv"},
    {"Num", "Numbers", "Num Nu Nm Nb"},
    {"Deut", "Deuteronomy", "Deut Dt Deu De"},
    {"Josh", "Joshua", "Josh Jos Jsh"},
    {"Judg", "Judges", "Judg Jdg Jg Jdgs"},
    {"Ruth", "Ruth", "Ruth Rth Ru"},
    {"1Sam", "1 Samuel", "1Sam 1Sa 1Sm 1_Sam 1Samuel"},
    {"2Sam", "2 Samuel", "2Sam 2Sa 2Sm 2_Sam 2Samuel"},
    {"1Kgs", "1 Kings", "1Kgs 1Ki 1Kg 1Kin 1_Kgs 1Kings"},
    {"2Kgs", "2 Kings", "2Kgs 2Ki 2Kg 2Kin 2_Kgs 2Kings"},
    {"1Chr", "1 Chronicles", "1Chr 1Ch 1Chron 1_Chr 1Chronicles"},
    {"2Chr", "2 Chronicles", "2Chr 2Ch 2Chron 2_Chr 2Chronicles"},
    {"Ezra", "Ezra", "Ezra Ezr"},
    {"Neh", "Nehemiah", "Neh Ne"},
    {"Esth", "Esther", "Esth Est Es"},
    {"Job", "Job", "Job Jb"},
    {"Ps", "Psalms", "Ps Psa Psm Pss Psalm"},
    {"Prov", "Proverbs", "Prov Pro Prv Pr"},
    {"Eccl", "Ecclesiastes", "Eccl Ecc Ec Qoh"},
    {"Song", "Song of Solomon", "Song SS Sng Cant Canticles"},
    {"Isa", "Isaiah", "Isa Is"},
    {"Jer", "Jeremiah", "Jer Je Jr"},
    {"Lam", "Lamentations", "Lam La"},
    {"Ezek", "Ezekiel", "Ezek Eze Ezk"},
    {"Dan", "Daniel", "Dan Da Dn"},
    {"Hos", "Hosea", "Hos Ho"},
    {"Joel", "Joel", "Joel Jl"},
    {"Amos", "Amos", "Amos Am"},
    {"Obad", "Obadiah", "Obad Ob Oba"},
    {"Jonah", "Jonah", "Jonah Jon Jnh"},
    {"Mic", "Micah", "Mic Mc"},
    {"Nah", "Nahum", "Nah Na"},
    {"Hab", "Habakkuk", "Hab Hb"},
    {"Zeph", "Zephaniah", "Zeph Zep Zp"},
    {"Hag", "Haggai", "Hag Hg"},
    {"Zech", "Zechariah", "Zech Zec Zc"},
    {"Mal", "Malachi", "Mal Ml"},
    {"Matt", "Matthew", "Matt Mt Mat"},
    {"Mark", "Mark", "Mark Mk Mrk Mar"},
    {"Luke", "Luke", "Luke Lk Luk"},
    {"John", "John", "John Jn Jhn Joh"},
    {"Acts", "Acts", "Acts Ac Act"},
    {"Rom", "Romans", "Rom Ro Rm"},
    {"1Cor", "1 Corinthians", "1Cor 1Co 1_Cor 1Corinthians"},
    {"2Cor", "2 Corinthians", "2Cor 2Co 2_Cor 2Corinthians"},
    {"Gal", "Galatians", "Gal Ga"},
    {"Eph", "Ephesians", "Eph Ephes"},
    {"Phil", "Philippians", "Phil Php Pp"},
    {"Col", "Colossians", "Col Colos"},
    {"1Thess", "1 Thessalonians", "1Thess 1Th 1Thes 1_Thess 1Thessalonians"},
    {"2Thess", "2 Thessalonians", "2Thess 2Th 2Thes 2_Thess 2Thessalonians"},
    {"1Tim", "1 Timothy", "1Tim 1Ti 1Tm 1_Tim 1Timothy"},
    {"2Tim", "2 Timothy", "2Tim 2Ti 2Tm 2_Tim 2Timothy"},
    {"Titus", "Titus", "Titus Tit Tt"},
    {"Phlm", "Philemon", "Phlm Phm Philem"},
    {"Heb", "Hebrews", "Heb He"},
    {"Jas", "James", "Jas Jm Jam"},
    {"1Pet", "1 Peter", "1Pet 1Pe 1Pt 1_Pet 1Peter"},
    {"2Pet", "2 Peter", "2Pet 2Pe 2Pt 2_Pet 2Peter"},
    {"1John", "1 John", "1John 1Jn 1Jo 1Jhn 1_John 1_Jn"},
    {"2John", "2 John", "2John 2Jn 2Jo 2Jhn 2_John 2_Jn"},
    {"3John", "3 John", "3John 3Jn 3Jo 3Jhn 3_John 3_Jn"},
    {"Jude", "Jude", "Jude Jud Jd"},
    {"Rev", "Revelation", "Rev Re Rv Apoc Revelations"},
    // Deuterocanon, in the order of the NRSV with Apocrypha.
    {"Tob", "Tobit", "Tob Tb"},
    {"Jdt", "Judith", "Jdt Jth"},
    {"EsthGr", "Esther (Greek)", "EsthGr AddEsth Esg"},
    {"Wis", "Wisdom of Solomon", "Wis Ws Wisdom"},
    {"Sir", "Sirach", "Sir Ecclus"},
    {"Bar", "Baruch", "Bar"},
    {"EpJer", "Letter of Jeremiah", "EpJer LetJer"},
    {"PrAzar", "Prayer of Azariah", "PrAzar Aza SgThree"},
    {"Sus", "Susanna", "Sus"},
    {"Bel", "Bel and the Dragon", "Bel"},
    {"1Macc", "1 Maccabees", "1Macc 1Mac 1Ma 1_Macc 1Maccabees"},
    {"2Macc", "2 Maccabees", "2Macc 2Mac 2Ma 2_Macc 2Maccabees"},
    {"1Esd", "1 Esdras", "1Esd 1Es 1_Esd 1Esdras"},
    {"PrMan", "Prayer of Manasseh", "PrMan Man"},
    {"AddPs", "Psalm 151", "AddPs Ps151"},
    {"3Macc", "3 Maccabees", "3Macc 3Mac 3Ma 3_Macc 3Maccabees"},
    {"2Esd", "2 Esdras", "2Esd 2Es 2_Esd 2Esdras"},
    {"4Macc", "4 Maccabees", "4Macc 4Mac 4Ma 4_Macc 4Maccabees"},
};

// CanonicalBookNumber searches only this many leading entries of kBooks, so a deuterocanonical
// name such as "Tob" gives 0.
constexpr int kCanonSize = 66;

// Characters, not bytes: a Cyrillic letter takes two bytes of UTF-8.
std::size_t Utf8Length(const std::string& text) {
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx): a three-letter Cyrillic
  // word of six bytes counts 3, and "1Sam" counts 4.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::vector<std::string> SplitBlanks(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  // Splits on any run of whitespace, so no empty word is kept and empty text gives an empty list.
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

int CanonicalBookNumber(const std::string& osis) {
  // The position in the table is the number: "Gen" at index 0 gives 1 and "Rev" at index 65 gives
  // 66.
  for (int i = 0; i < kCanonSize; ++i) {
    if (osis == kBooks[i].Osis) return i + 1;
  }
  return 0;
}

NameLanguage NamesForLanguage(const std::string& lang) {
  std::string code;
  // Only the leading letters, lower-cased, are compared: "uk-UA" and "sr_Latn" give "uk" and "sr",
  // while an empty tag or one that starts with a non-letter gives English.
  for (const char c : lang) {
    if (std::isalpha(static_cast<unsigned char>(c)) == 0) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  static const char* const kRussianNames[] = {"ru", "uk", "be", "bg", "sr"};
  for (const char* russian : kRussianNames) {
    if (code == russian) return NameLanguage::Russian;
  }
  return NameLanguage::English;
}

const std::vector<BookNames>& AllBookNames(NameLanguage language) {
  return language == NameLanguage::Russian ? RussianBookNames() : kBooks;
}

const BookNames* FindBookNames(const std::string& osis, NameLanguage language) {
  // The first entry with the name wins; the pointer is into the chosen table.
  for (const BookNames& book : AllBookNames(language)) {
    if (osis == book.Osis) return &book;
  }
  return nullptr;
}

std::string ShortNameList(const std::string& osis, const std::string& fallback,
                          NameLanguage language) {
  const BookNames* names = FindBookNames(osis, language);
  std::vector<std::string> abbrevs;
  std::string fullName;
  if (names != nullptr) {
    // Words in the table join multi-word forms with '_': "1_Sam" becomes "1 Sam".
    for (std::string word : SplitBlanks(names->Abbrevs)) {
      std::replace(word.begin(), word.end(), '_', ' ');
      abbrevs.push_back(word);
    }
    fullName = names->FullName;
  } else {
    // An unknown book is still reachable by its OSIS name and, when it is
    // one word, by the name the library gives it.
    abbrevs.push_back(osis);
    fullName = fallback;
  }
  std::vector<std::string> list = abbrevs;
  auto listed = [&list](const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
  };
  // The full name is added only when it is one word and not already listed: "Genesis" is added,
  // while "1 Samuel" and "Ruth" (already an abbreviation) are not.
  if (!fullName.empty() && fullName.find(' ') == std::string::npos && !listed(fullName)) {
    list.push_back(fullName);
  }
  for (const std::string& abbrev : abbrevs) {
    const bool hasBlank = abbrev.find(' ') != std::string::npos;
    // Ruth traced: abbrevs are Ruth Rth Ru; "Ruth" equals the one-word full name and gets no
    // dotted form, so the list becomes "Ruth Rth Ru Rth. Ru.".
    if ((abbrev == fullName && !hasBlank) || abbrev.back() == '.') continue;
    // Long forms with a dot would only lengthen the list; forms with a
    // blank are usable only with their dot.
    if (Utf8Length(abbrev) > 6 && !hasBlank) continue;
    // Skipping forms already listed keeps each word in the list once.
    if (!listed(abbrev + ".")) list.push_back(abbrev + ".");
  }
  std::string joined;
  // The words are joined by single blanks in the order built: abbreviations, full name, then
  // dotted forms.
  for (const std::string& word : list) {
    if (!joined.empty()) joined += ' ';
    joined += word;
  }
  return joined;
}

}  // namespace versana::import
