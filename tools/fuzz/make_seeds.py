#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into corpus/<target>/.

The seeds are the test fixtures in the input form of each target: control
bytes first, then fields separated by the byte 0x1F (see fuzz_input.h).
Run it again after changing a target's input form; libFuzzer grows its own
corpus elsewhere (run.sh), so these stay small."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SEP = b"\x1f"


def cp(text):
    return text.encode("cp1251")


def crlf(lines):
    return cp("".join(line + "\r\n" for line in lines))


def book_text(verse_counts):
    lines = ["Бытие"]
    for c, count in enumerate(verse_counts, 1):
        lines.append(f"<h4>Глава {c}")
        lines += [f"<p>{v} Текст {c}:{v} свет и тьма, Бог и бог" for v in range(1, count + 1)]
    return crlf(lines)


ALPHABET = "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
GREEK = "αβγδεζηθικλμνξοπρσςτυφχψωάέήίόύώΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΆΈΉΊΌΎΏ"
DESCRIPTION = crlf([
    "BibleName = Пример модуля", "BibleShortName = Пример", "ChapterSign = <h4>",
    "VerseSign = <p>", f"Alphabet = {ALPHABET}", "BookQty = 2",
    "// a comment", "PathName = 01.txt", "FullName = Бытие", "ShortName = Быт. Бт. Бытие",
    "ChapterQty = 2", "PathName = 02.txt", "FullName = Исход", "ShortName = Исх",
    "ChapterQty = $1", "Bible = y", "ParagraphSkips = 1", "DesiredFontCharset = 204",
])


def seeds():
    yield "fuzz_description", "genesis", DESCRIPTION
    yield "fuzz_description", "cr_only", DESCRIPTION.replace(b"\r\n", b"\r")
    yield "fuzz_description", "bad_bookqty", cp("BookQty = 6x6\r\nPathName=01.txt\r\n")
    # As made on Windows: backslashes, other letter cases, a Greek module.
    yield "fuzz_description", "windows", crlf([
        "BibleName = Пример", "ChapterSign = <h4>", "VerseSign = <p>", "BookQty = 3",
        "PathName = BOOKS\\GEN.TXT", "ShortName = Быт", "ChapterQty = 1",
        "PathName = книга.TXT", "ShortName = Исх", "ChapterQty = 1",
        "PathName = .\\01.txt", "ShortName = Лев", "ChapterQty = 1",
        "DesiredFontPath = fonts\\greek.ttf"])
    yield "fuzz_description", "greek", ("\r\n".join([
        "BibleName = Καινή Διαθήκη", "DesiredFontCharset = 161", "DesiredFontName = Greek",
        "ChapterSign = <h4>", "VerseSign = <p>", f"Alphabet = {GREEK}", "BookQty = 1",
        "PathName = 01.txt", "FullName = Ιωάννης", "ShortName = Ιω Ιωάν", "ChapterQty = 1"])
        + "\r\n").encode("cp1253")

    book = book_text([3, 2])
    yield "fuzz_passage", "chapter", bytes([1, 1, 1, 255, 0]) + b"<h4>" + SEP + b"<p>" + SEP + book
    yield "fuzz_passage", "range", bytes([0, 2, 2, 5, 1]) + b"<h4>" + SEP + b"<p>" + SEP + book
    yield "fuzz_passage", "heading", bytes([1, 0, 1, 1, 0]) + b"<h4>" + SEP + b"<p>" + SEP + book

    for name, flags, term, exclude in [("part", 0, "бог", ""), ("whole", 2, "бог", "тьма"),
                                        ("phrase", 1 | 2, "свет тьма", ""),
                                        ("case", 4, "Бог", ""), ("raw", 8, "Бог  свет", "")]:
        yield "fuzz_search", name, bytes([flags, 2]) + SEP.join(
            [cp(ALPHABET), b"<h4>", b"<p>", cp(term), cp(exclude), book])
    # Greek (the charset of flag bits 4 to 6 is 161): capitals find small
    # letters, final sigma finds sigma.
    greek_book = "<h4>1\r\n<p>1 Εν αρχή ην ο λόγος\r\n<p>2 ΚΑΙ Ο ΛΟΓΟΣ ΗΝ\r\n".encode("cp1253")
    for name, flags, term in [("greek_part", 0x10, "ΛΟΓΟΣ"), ("greek_whole", 0x10 | 2, "λόγος")]:
        yield "fuzz_search", name, bytes([flags, 2]) + SEP.join(
            [GREEK.encode("cp1253"), b"<h4>", b"<p>", term.encode("cp1253"), b"", greek_book])

    names = ["Быт. Бт. Бытие", "Ин. Ин Иоан Иоанна", "1Кор 1Кор. 1 Кор 1 Кор."]
    for name, typed in [("john", "Ин 3:16"), ("range", "Иоан 3:16 - 18"),
                        ("dots", "1 Кор. 13:4-7"), ("chapter", "ИН 3"), ("bad", "Ин 3:-5")]:
        yield "fuzz_reference", name, SEP.join([cp(typed), bytes([3])] + [cp(n) for n in names])
    # After the 300 abbreviation lists, the module's character set (Greek).
    greek_names = [n.encode("cp1253") for n in ["Γεν Γένεσις", "Ιω Ιωάν"]]
    yield "fuzz_reference", "greek", SEP.join(
        ["ΙΩΆΝ 3:16".encode("cp1253"), bytes([3])]
        + greek_names + [b""] * (300 - 1 - len(greek_names))) + SEP + bytes([161])

    # A PathName and the files on disk, one a line: backslashes, other
    # letter cases, a 1251 or 1253 name stored as UTF-8.
    disk = "\n".join(["книги/бытие.txt", "VERSANA.INI", "exod.txt", "Books/Gen.TXT"]).encode()
    yield "fuzz_module_paths", "windows", bytes([1]) + cp("КНИГИ\\Бытие.TXT") + SEP + disk
    yield "fuzz_module_paths", "case", bytes([1]) + b"EXOD.TXT" + SEP + disk
    yield "fuzz_module_paths", "greek", bytes([2]) + "ΒΙΒΛΟΣ\\ιω.txt".encode("cp1253") + SEP + \
        "βίβλος/Ιω.txt\nβιβλος/ιω.txt".encode()
    yield "fuzz_module_paths", "symbol", bytes([0]) + b"qeos.txt" + SEP + b"QEOS.TXT"
    # Paths that leave the modules' folder and one to a sibling module;
    # files listed with lone-CR line ends; books and a description that
    # claim terabytes.
    collection = "\r".join(["mod/01.txt", "web/01.txt", "etc/passwd", "mod/sub/02.TXT"]).encode()
    yield "fuzz_module_paths", "outside", bytes([1]) + b"..\\..\\..\\..\\etc\\passwd" + SEP + collection
    yield "fuzz_module_paths", "sibling", bytes([1]) + b"..\\WEB\\01.txt" + SEP + collection
    yield "fuzz_module_paths", "absolute", bytes([1]) + b"/etc/passwd" + SEP + collection
    yield "fuzz_module_paths", "huge_book", bytes([0x80 | 1]) + b"SUB\\02.txt" + SEP + collection
    yield "fuzz_module_paths", "huge_description", bytes([0x40 | 1]) + b"01.txt" + SEP + collection

    xref = bytes([1, 1, 1, 43, 1, 1, 1, 1, 1, 58, 11, 3, 1, 1, 2, 2, 2, 4,
                  1, 2, 4, 1, 1, 1, 43, 1, 1, 1, 1, 1])
    yield "fuzz_crossref", "records", xref
    yield "fuzz_crossref", "thirteen", xref[:13]

    # A commentary's book: comments with ranges, paragraphs and hot spots;
    # chapter 1, verse 5 asked for.
    comments = ("<h2>John</h2>\n<h4>John 1</h4>\n<#>1-3 In the beginning \x1eGen 1:1\x1f.\n"
                "A second paragraph.\n<#>5 Light; \x1e1Cor 13:4-7\x1f, \x1eJer 4\x1f\n"
                "<#>9-2:3 Over the chapter's end.\n<h4>John 2</h4>\n<#>x bad\n").encode()
    yield "fuzz_commentary", "chapter", bytes([2, 6]) + comments
    yield "fuzz_commentary", "second", bytes([3, 2]) + comments

    topics = ("Versana topics 1\nAARON\t2.6.16-20 6.21.4 2.6.23\nLORD'S SUPPER\t46.11.23-26\n"
              "end 2\n").encode()
    yield "fuzz_topics", "file", b"aa" + SEP + bytes([2, 6, 18]) + topics
    yield "fuzz_topics", "cut", b"S" + SEP + bytes([46, 11, 24]) + topics[:-8]

    # A results page's listing, a cross-reference with its parallels, and
    # a found verse's chapter: two books, "Jn" and "1Jn".
    names = SEP.join([cp("Ин"), cp("Иоанна"), cp("1Ин"), cp("1 Иоанна")])
    yield "fuzz_listed_lines", "listing", bytes([2, 0, 0, 0, 1]) + names + SEP + \
        crlf(["Ин3:16 16 Ибо так возлюбил", "1Ин4:8 8 Бог есть любовь", "---"])
    yield "fuzz_listed_lines", "crossref", bytes([2, 1, 1, 0, 0]) + names + SEP + \
        crlf(["В начале было Слово", "", "(Ин1:1)", "", "Параллели:", "1Ин1:1 1 О том"])
    yield "fuzz_listed_lines", "chapter", bytes([2, 2, 4, 1, 3]) + names + SEP + \
        crlf(["1 Иоанна, 4", "1 Возлюбленные!", "", "2 Духа Божия", ""])

    for lang in ["russian", "english"]:
        with open(os.path.join(HERE, "..", "..", "data", "lang", f"{lang}.lng"), encoding="utf-8") as f:
            text = f.read()
        yield "fuzz_language", lang, cp(text[:3000])
    yield "fuzz_language", "formats", crlf([
        "[Messages]", "A=Cannot open file %s", "B=%d of %d", "C=%-10.3s|%5d", "D=%0:s %%",
        "E=\"  quoted  \"", "; comment", "[Translations]", "MainForm.Width=$300"])

    yield "fuzz_color_rules", "keywords", bytes([0, 0, 0]) + SEP.join([
        b"Lord;red\nGod;#00FF00\nJesus ;$0000FF\nlight;255\nx;nonsense",
        b"<;>;navy\n[;];teal", b"//;gray\n;;fuchsia",
        b"In the beginning God created <the heaven> and [the earth].\r\n// note\r\nLord GOD"])
    yield "fuzz_color_rules", "pairs_last", bytes([4 | 2, 1, 2]) + SEP.join([
        b"a", b"{;}\n(;)", b"#", b"{one} (two) #three\r\n{unclosed"])

    yield "fuzz_hot_spots", "markers", bytes([30, 31, 0, 2]) + b"see \x1eGen 1:1\x1f and \x1eJohn 3:16\x1f\r\nnext \x1eopen"
    yield "fuzz_hot_spots", "same_char", bytes([ord("|"), ord("|"), 0, 2]) + b"a |b| c |d"

    # Kept tabs as the store holds them: a passage with a parallel module,
    # a search with its words and books, a text page, a new page.
    yield "fuzz_kept_tab", "passage", b"1|1|/m/kjv/versana.ini|43|3|16|18|2|5|1000||||John%203%3A16|Jn%203%3A16-18|/m/web/versana.ini"
    yield "fuzz_kept_tab", "results", b"1|2|/m/r/versana.ini|1|1|1|1000|0|0|0011|+%E1%EE%E3,-%F2%FC%EC%E0|1,2,40|||%3Fbog|"
    yield "fuzz_kept_tab", "text", b"1|4|/m/kjv/versana.ini|1|1|1|1000|7|0|1000|||readme.txt|Help||"
    yield "fuzz_kept_tab", "empty", b"1|0|||1|1|1|1000|0|0|0000|||||"
    yield "fuzz_kept_tab", "notes", b"1|5|/m/kjv/versana.ini|1|1|1|1000|0|0|0000||||Notes|love||1|/m/mhcc/versana.ini|2"

    # A bookmarks file: bookmarks, a comment, a line not understood, blank
    # lines, a name in Cyrillic and bytes that are not UTF-8.
    yield "fuzz_bookmarks", "file", (
        "# Versana bookmarks\n"
        "Psalm 23\t/home/u/kjv/versana.ini\t19\t23\t1\t3\n"
        "\n"
        "Ин 3:16\t/m/rst/versana.ini\t43\t3\t16\t16\n"
        "a line by hand\n").encode() + b"caf\xe9\t/m/\xff/versana.ini\t1\t1\t1\t1000\r\n"

    # Settings stores: a whole one, one with a broken line and odd values.
    yield "fuzz_settings_store", "whole", (
        "[General]\nFormWidth=800\nFormHeight=600\nMaximized=0\nFontSize=22\n"
        "FontName=DejaVu Serif\nRememberLastPlace=1\nLastBible=/m/kjv/versana.ini\n"
        "TabCount=2\nTab0=1|1|/m/kjv/versana.ini|1|1|1|1000|0|0|0000|||||\n"
        "Language=\\x420\\x443\\x441\\x441\\x43a\\x438\\x439\n").encode()
    yield "fuzz_settings_store", "broken", (
        "[General]\nFormWidth=wide\nFontSize=12pt\n[Broken\nformwidth=12800\n"
        "FONTNAME=Courier\nFormTop=$32\nFormHeight=\"300\"\nFormLeft=\n=x\n").encode()

    # Language keys: the shipped file's start, and keys that walk the tree.
    yield "fuzz_language_keys", "walk", crlf([
        "[Translations]", "MainForm.Caption=Versana", " MainForm . MainMenu . FileItem .Caption = File",
        "SearchForm.OkButton.Caption=OK", "mainform.searchbutton.Hint=Search", "Caption=x",
        "NoForm.X.Caption=y", "; comment", "[Messages]", "A.B.C.D.E=z", "=empty"])
    with open(os.path.join(HERE, "..", "..", "data", "lang", "english.lng"), encoding="utf-8") as f:
        yield "fuzz_language_keys", "english", cp(f.read()[:4000])

    # The importer's readers: byte 0 picks the reader (0 topics, 1 an OSIS
    # reference, 2 a commentary, 3 a verse's notes), byte 1 the largest line.
    arrow = "\u2192"
    yield "fuzz_import_refs", "topics", bytes([0, 8]) + (
        f"<entryFree n=\"A\"> <def> <lb/>{arrow} Son of Terah <ref osisRef=\"Gen.11.26\">Ge 11:26</ref>,"
        "<ref osisRef=\"Gen.11.27\">27</ref> <lb/> INSTANCES OF <list> <item>Daniel "
        "<ref osisRef=\"Dan.1.8\">Da 1:8</ref>,<ref osisRef=\"Dan.1.12\">12</ref></item> <item>"
        "<ref osisRef=\"Jer.35.6-Jer.35.14\">Jer 35:6-14</ref></item> <item>See "
        "<ref target=\"Nave:TEMPERANCE\">TEMPERANCE</ref></item> </list></def>").encode()
    for name, ref in [("osis_range", "1Cor.13.4-1Cor.13.7"), ("osis_chapter", "Gen.12-Gen.13"),
                      ("osis_bad", "Gen.99999.1")]:
        yield "fuzz_import_refs", name, bytes([1, 0]) + ref.encode()
    yield "fuzz_import_refs", "commentary", bytes([2, 0]) + (
        "<div/> <title type=\"x-s\">Book Introduction - Genesis</title> <reference osisRef=\"mt 19:4-6\">"
        "</reference> <hi type=\"bold\">beginning</hi> <reference osisRef=\"joh 1:1\">John 1:1</reference>"
        "<reference osisRef=\"lu 15:4 lu 15:6 lu 15:32\">Luke 15:4,6,32</reference>"
        "<reference osisRef=\"Scofield:Mt 4:8\">Matthew 4:8</reference>").encode()
    yield "fuzz_import_refs", "notes", bytes([3, 0]) + (
        "God<note placement=\"foot\">a note</note>created a<note>x</note><note>y</note>b "
        "way<note type=\"crossReference\"><reference subType=\"x-origin\" type=\"annotateRef\">1:2 "
        "</reference><reference>See Isaiah 40:3\u2013" "5; Gen 1:1 &amp; 2:4</reference></note>. "
        "<notes>kept</notes> a<note>unclosed").encode()

    yield "fuzz_encode1251", "mixed", "Бытие æ Æ é \u2010 \u200b <b> א \u2192 ΑΩ".encode() + b" \xff\xc3"
    yield "fuzz_encode1251", "plain", b"In the beginning God created the heaven and the earth."

    for name, args in [("import", ["--strict", "KJV", "kjv"]),
                       ("xref", ["--xref", "engWEB2015eb", "Nave", "Scofield", "x.dat"]),
                       ("list", ["--list"]), ("bad", ["--force", "KJV", "kjv"])]:
        yield "fuzz_import_options", name, SEP.join(a.encode() for a in args)

    # versana-cli: byte 0 bit 0 set resolves the first argument as
    # --module does; otherwise the arguments are a whole command line.
    for name, args in [("passage", ["--module", "kjv", "passage", "Gen", "1", "1", "1000"]),
                       ("ref", ["ref", "Gen", "1:2"]),
                       ("search", ["--module", "mine", "search", "--phrase", "--books", "1-2,2",
                                   "--exclude", "form", "the", "beginning"]),
                       ("xref", ["--xref", "xref.dat", "xref", "1", "1"]),
                       ("parallel", ["--module", "kjv/versana.ini", "parallel", "mine", "Jn", "1"]),
                       ("modules", ["modules", "kjv/"]), ("help", ["--help"])]:
        yield "fuzz_cli", name, bytes([0]) + SEP.join(a.encode() for a in args)
    for name, arg in [("resolve_name", "mine"), ("resolve_folder", "kjv/"),
                      ("resolve_file", "kjv/versana.ini")]:
        yield "fuzz_cli", name, bytes([1]) + arg.encode()

    # The notes file: notes (one on a range, escapes, every control
    # character escaped), highlights, and lines kept as they are (a comment,
    # a duplicate, a bad colour, a bad escape, a cross-chapter range); a
    # CRLF file with a byte order mark; a later version; bad UTF-8.
    yield "fuzz_notes", "file", (
        "# Versana notes 1\n# mine\n"
        "note\tGen.1.1-Gen.1.3\tIn the beginning\\nGod\n"
        "note\tJohn.3.16\tloved \\\\ \\t \\x01\\x7F\n"
        "highlight\tJohn.3.17\t2\nhighlight\tJohn.3.18\t6\n"
        "note\tJohn.3.16\tsecond\nnote\tJohn.3.19\tbad \\q\n"
        "note\tGen.1.1-Gen.2.1\tx\nnote\tBook67.1.1-3\tТобит\n").encode()
    yield "fuzz_notes", "crlf_bom", b"\xef\xbb\xbfnote\tRev.22.21\tAmen\r\nhighlight\tPs.119.176\t5\r\n"
    yield "fuzz_notes", "newer", b"# Versana notes 2\nnote\tGen.1.1\ta\n"
    yield "fuzz_notes", "bad_utf8", b"note\tGen.1.1\t\xc0\xaf\n"


def main():
    for target, name, data in seeds():
        folder = os.path.join(HERE, "corpus", target)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
