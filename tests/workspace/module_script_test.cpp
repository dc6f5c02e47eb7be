// Modules in other scripts in the reader: a Greek module read, searched
// from the address line and the search dialog, copied; a Hebrew one laid
// out right to left; the program's own texts staying 1251 beside them.
#include <QClipboard>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QTest>
#include <QTextBlock>

#include "module_font.h"
#include "pickbible.h"
#include "qt1251.h"
#include "reader_fixture.h"
#include "search.h"

namespace versana {
namespace {

const CodePage& Greek() { return CodePageByNumber(1253); }
const CodePage& Hebrew() { return CodePageByNumber(1255); }

// UTF-8 as bytes of `page`.
std::string In(const CodePage& page, const std::string& utf8) {
  // FromUtf8 returns false when some character has no byte in the page. The expectation then
  // reports the text, and whatever was converted is still returned.
  std::string out;
  EXPECT_TRUE(page.FromUtf8(utf8, out)) << utf8;
  return out;
}

// A module folder `name` with one book of one chapter, all in `page`.
std::string WriteScriptModule(const std::string& programFolder, const std::string& name,
                              const CodePage& page, int charset, const std::string& title,
                              const std::string& alphabet, const std::string& fullName,
                              const std::string& shortName,
                              const std::vector<std::string>& verses,
                              const std::vector<std::string>& extra = {}) {
  // The folder name is appended directly to programFolder, so that path must already end in a
  // separator.
  const std::string folder = programFolder + name + "/";
  QDir().mkpath(QString::fromStdString(folder));
  // ChapterSign and VerseSign name the same markers that the book text below is written with, so
  // "<p>2 …" is read as verse 2 of chapter 1.
  std::string ini = "BibleName=" + title + "\r\nDesiredFontCharset=" + std::to_string(charset) +
                    "\r\nChapterSign=<h4>\r\nVerseSign=<p>\r\nAlphabet=" + alphabet +
                    "\r\nBookQty=1\r\nPathName=book1.txt\r\nFullName=" + fullName +
                    "\r\nShortName=" + shortName + "\r\nChapterQty=1\r\n";
  // Extra lines are appended after the fixed keys, each with its own CRLF.
  for (const std::string& line : extra) ini += line + "\r\n";
  std::string text = "<h4>1\r\n";
  // Verses are numbered by position from 1, so the first string becomes "<p>1 …".
  for (std::size_t v = 0; v < verses.size(); ++v)
    text += "<p>" + std::to_string(v + 1) + " " + verses[v] + "\r\n";
  // Both files are converted into the module's code page, so the title, book names and alphabet in
  // the ini are stored as that script's bytes, like the verses.
  WriteFile(folder + "book1.txt", In(page, text));
  WriteFile(folder + "versana.ini", In(page, ini));
  return folder + "versana.ini";
}

class ScriptTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    // After Start the form shows this Greek module, as the first test checks. The Hebrew module
    // below is opened only by an explicit OpenModule call.
    greekFile_ = WriteScriptModule(
        Folder(), "russian", Greek(), 161, "Καινή Διαθήκη",
        "αβγδεζηθικλμνξοπρσςτυφχψωάέήίόύώΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΆΈΉΊΌΎΏ", "Ιωάννης", "Ιω Ιωάν",
        {"Εν αρχή ην ο λόγος,", "και ο λόγος ην προς τον θεόν,", "ΚΑΙ ΘΕΟΣ ΗΝ Ο ΛΟΓΟΣ."});
    hebrewFile_ = WriteScriptModule(Folder(), "hebrew", Hebrew(), 177, "תורה",
                                    "אבגדהוזחטיךכלםמןנסעףפץצקרשת", "בראשית", "בר",
                                    {"בְּרֵאשִׁית בָּרָא אֱלֹהִים"});
    // The program's own messages and the readme are written in Cyrillic through Cp. The last test
    // checks that they still display correctly while the open module is Greek.
    WriteLanguage({"SearchCompleted=Найдено: %d", "WrongAddressLine=Неверная ссылка",
                   "DefaultTabPageCaption=Справка", "readme.txt=readme.txt"});
    WriteFile(Folder() + "readme.txt", Cp("Справка по программе\r\n"));
    Start();
    // The dialog is built after Start because it takes the form's Bible, which exists only once
    // the form does.
    dialog_ = std::make_unique<TSearchForm>(form_->Bible, form_.get());
    form_->ShowPassage(1, 1, 1, kWholeChapter);
    // Messages raised while opening are discarded, so each test begins with none to check.
    TakeMessages();
  }
  void TearDown() override {
    // The dialog is released before the base tear-down, while the form it was made with still
    // exists.
    dialog_.reset();
    ReaderTest::TearDown();
  }
  // The result entries are joined with "|", for example "Ιω1:1|Ιω1:2".
  std::string Entries() const {
    std::string out;
    for (int i = 0; i < form_->ResultsListBox->count(); ++i)
      out += (i ? "|" : "") + form_->ResultsListBox->EntryText(i).toStdString();
    return out;
  }

  std::string greekFile_, hebrewFile_;
  std::unique_ptr<TSearchForm> dialog_;
};

TEST_F(ScriptTest, AGreekModuleReadsInGreek) {
  EXPECT_EQ(form_->MainMemo->toPlainText().toStdString(),
            "1 Εν αρχή ην ο λόγος,\n2 και ο λόγος ην προς τον θεόν,\n3 ΚΑΙ ΘΕΟΣ ΗΝ Ο ΛΟΓΟΣ.\n"
            "(Ιω1:1-3)");
  EXPECT_EQ(form_->MemoPages->tabText(form_->CurrentPage).toStdString(), "Ιω1:1-3");
  // The text read back is the module's bytes.
  EXPECT_EQ(form_->MainMemo->Text(), form_->Page().Text);
  EXPECT_EQ(Greek().ToUtf8(form_->MainMemo->LineText(0)), "1 Εν αρχή ην ο λόγος,");

  // A reference typed in Greek, in any case.
  for (const char* typed : {"Ιω 1:2", "ιω 1:2", "ΙΩΆΝ 1:2"}) {
    // The view is reset to the whole chapter before each reference, so the check proves that the
    // typed reference moved it.
    form_->ShowPassage(1, 1, 1, kWholeChapter);
    form_->AddressEdit->setText(QString::fromUtf8(typed));
    form_->AddressEditDblClick();
    EXPECT_EQ(form_->MainMemo->toPlainText().toStdString(),
              "2 και ο λόγος ην προς τον θεόν,\n(Ιω1:2)")
        << typed;
    // The lower-case form and the accented capitals of the longer short name both resolve to verse
    // 2. The address line is rewritten to the canonical "Ιω1:2" each time.
    EXPECT_EQ(form_->AddressEdit->text().toStdString(), "Ιω1:2") << typed;
  }
  EXPECT_TRUE(TakeMessages().empty());

  // Copying puts Greek on the clipboard.
  form_->MainMemo->SetSel(2, 3);
  form_->CopyButtonClick();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "και");
}

TEST_F(ScriptTest, AQuickSearchTypedInGreekFindsEveryCase) {
  form_->AddressEdit->setFocus();
  // The "?" prefix makes the address line a quick search. "ΛΌΓΟΣ" finds "λόγος" in verses 1 and 2
  // but not the unaccented "ΛΟΓΟΣ" of verse 3: case is folded, accents are not.
  form_->AddressEdit->setText(QString::fromUtf8("?ΛΌΓΟΣ"));
  QTest::keyClick(form_->AddressEdit, Qt::Key_Return);
  EXPECT_EQ(Entries(), "Ιω1:1|Ιω1:2");
  // Both finds are coloured in the verse shown, whatever their case.
  form_->MainMemo->viewport()->repaint();
  ASSERT_GE(form_->MainMemo->RunCount(), 1);
  const TKeyDescr& run = form_->MainMemo->Runs()[0];
  // EndPos is inclusive, so the run's length is EndPos − StartPos + 1.
  EXPECT_EQ(Greek().ToUtf8(form_->MainMemo->Text().substr(run.StartPos, run.EndPos - run.StartPos + 1)),
            "λόγος");
  // The page keeps its entries through a page switch.
  form_->AddWindowButtonClick();
  form_->SwitchToPage(0);
  EXPECT_EQ(Entries(), "Ιω1:1|Ιω1:2");

  // "λογοσ", with a plain σ and no accent, finds only verse 3's capitals. This shows that final ς
  // and σ fold together while accented forms stay apart.
  form_->AddressEdit->setText(QString::fromUtf8("?λογοσ"));
  form_->AddressEditDblClick();
  EXPECT_EQ(Entries(), "Ιω1:3");
}

// SearchText holds the module's code-page bytes, not UTF-8. The history is newest first and drops
// an earlier entry equal to the new one regardless of case, so "θεόν", "свет", "ΘΕΌΝ" leave
// "ΘΕΌΝ|свет". The Cyrillic entry is kept beside the Greek ones.
TEST_F(ScriptTest, TheSearchDialogTakesGreekAndKeepsItsHistoryAcrossScripts) {
  dialog_->FormShow();
  EXPECT_EQ(dialog_->BookList->item(0)->text().toStdString(), "Ιωάννης");
  dialog_->WithEdit->setEditText(QString::fromUtf8("θεόν"));
  dialog_->OKButtonClick();
  EXPECT_EQ(dialog_->SearchText, In(Greek(), "θεόν"));
  dialog_->WithEdit->setEditText(QString::fromUtf8("свет"));
  dialog_->OKButtonClick();
  dialog_->WithEdit->setEditText(QString::fromUtf8("ΘΕΌΝ"));
  dialog_->OKButtonClick();
  QStringList history;
  for (int i = 0; i < dialog_->WithEdit->count(); ++i) history << dialog_->WithEdit->itemText(i);
  EXPECT_EQ(history.join('|').toStdString(), "ΘΕΌΝ|свет");
}

TEST_F(ScriptTest, AHebrewModuleReadsBackAndRunsRightToLeft) {
  // The Hebrew module is opened in place of the Greek one. The text shown must decode from its own
  // code page, with the vowel points kept.
  form_->OpenModule(hebrewFile_);
  form_->ShowPassage(1, 1, 1, kWholeChapter);
  EXPECT_EQ(form_->MainMemo->toPlainText().toStdString(), "1 בְּרֵאשִׁית בָּרָא אֱלֹהִים\n(בר1:1)");
  EXPECT_EQ(form_->MainMemo->Text(), In(Hebrew(), "1 בְּרֵאשִׁית בָּרָא אֱלֹהִים\r\n(בר1:1)"));
  // Qt lays the line out from the right: its first strong letter is Hebrew.
  EXPECT_EQ(form_->MainMemo->document()->begin().textDirection(), Qt::RightToLeft);
}

TEST_F(ScriptTest, TheProgramsOwnTextsStay1251BesideAGreekModule) {
  // The help page is read from readme.txt, and its tab caption comes from the language file's
  // DefaultTabPageCaption.
  form_->HelpButtonClick();
  EXPECT_EQ(form_->MainMemo->toPlainText().toStdString(), "Справка по программе");
  EXPECT_EQ(form_->MemoPages->tabText(form_->CurrentPage).toStdString(), "Справка");
  // Back on the Greek page, Greek again.
  form_->SwitchToPage(0);
  EXPECT_EQ(form_->MainMemo->LineText(0), In(Greek(), "1 Εν αρχή ην ο λόγος,"));
  EXPECT_EQ(form_->MainMemo->toPlainText().left(4).toStdString(), "1 Εν");
}

TEST_F(ScriptTest, ThePickerShowsEachTitleInItsOwnScript) {
  // The picker lists the module titles decoded each in its own code page, Hebrew first here.
  // FormShow selects row 1, the Greek module the form has open.
  TPickBibleForm picker(form_->Bible, Folder());
  std::vector<std::string> titles;
  for (int i = 0; i < picker.BookListBox->count(); ++i)
    titles.push_back(picker.BookListBox->item(i)->text().toStdString());
  EXPECT_EQ(titles, (std::vector<std::string>{"תורה", "Καινή Διαθήκη"}));
  picker.FormShow();
  EXPECT_EQ(picker.BookListBox->currentRow(), 1);
}

TEST(ModuleFont, TheFontBesideAModuleIsLoadedOnce) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString() + "/";
  QDir().mkpath(QString::fromStdString(folder + "Fonts"));
  // The test needs the DejaVu Sans file at this system path. It is copied under a name whose case
  // differs from the one the ini gives.
  ASSERT_TRUE(QFile::copy("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                          QString::fromStdString(folder + "Fonts/Greek.TTF")));
  // The ini names the font as "FONTS\greek.ttf", with a backslash and other letter case.
  // DesiredFontFile must still resolve it to the real "Fonts/Greek.TTF" beside the module.
  WriteFile(folder + "versana.ini",
            "BibleName=x\r\nDesiredFontName=DejaVu Sans\r\nDesiredFontPath=FONTS\\greek.ttf\r\n");
  TBible bible;
  bible.Open(folder + "versana.ini");
  EXPECT_EQ(bible.DesiredFontFile(), folder + "Fonts/Greek.TTF");
  EXPECT_TRUE(LoadModuleFont(bible));
  // A second load of the same font must also report success.
  EXPECT_TRUE(LoadModuleFont(bible));
  EXPECT_TRUE(QFontDatabase::families().contains("DejaVu Sans"));
  bible.DesiredFontPath = "missing.ttf";
  EXPECT_FALSE(LoadModuleFont(bible));
  // An absolute path to a file that exists but is no font must fail, like a path that does not
  // exist.
  bible.DesiredFontPath = folder + "versana.ini";  // absolute, but no font
  EXPECT_FALSE(LoadModuleFont(bible));
}

TEST(SymbolFont, EachByteReachesAGlyphOfTheFont) {
  const QFont font("Standard Symbols PS");
  const QRawFont raw = QRawFont::fromFont(font);
  // The test is skipped when the family is missing, or when the font database substitutes another
  // family for it.
  if (!raw.isValid() || raw.familyName() != "Standard Symbols PS")
    GTEST_SKIP() << "no symbol font installed";
  const CodePage page = ShownCodePage(2, font);
  for (unsigned char c : std::string("abgdqABGDQ")) {
    // Each letter byte, mapped through the page ShownCodePage chooses for this font, must land on
    // a character the raw font has a glyph for. It must also come back unchanged through ToQt and
    // FromQt.
    EXPECT_TRUE(raw.supportsCharacter(static_cast<uint>(page.ToUnicode(c)))) << c;
    EXPECT_EQ(FromQt(ToQt(std::string(1, static_cast<char>(c)), page), page), std::string(1, c));
  }
}

}  // namespace
}  // namespace versana
