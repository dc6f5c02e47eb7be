// The decisions of the main window that need no window: key routing,
// chapter steps, stored geometry, the Russian keyboard group, tab pictures.
#include <QImage>
#include <QTabBar>
#include <climits>
#include <gtest/gtest.h>

#include "bible.h"
#include "chapter_step.h"
#include "icons.h"
#include "key_routing.h"
#include "verse_copy.h"
#include "keyboard_layout.h"
#include "tabcontrol.h"
#include "window_geometry.h"

namespace versana {
namespace {

// Gives each KeyDownAction its enumerator name, so that a failing routing case prints, say,
// "FocusMainMemo" against "None" rather than two integers.
const char* Name(KeyDownAction action) {
  switch (action) {
    case KeyDownAction::None: return "None";
    case KeyDownAction::PreviousWindow: return "PreviousWindow";
    case KeyDownAction::NextWindow: return "NextWindow";
    case KeyDownAction::FocusMainMemo: return "FocusMainMemo";
    case KeyDownAction::FocusAddressEdit: return "FocusAddressEdit";
    case KeyDownAction::CopySelection: return "CopySelection";
    case KeyDownAction::FocusAddressLine: return "FocusAddressLine";
  }
  // Reached only for a value cast in from an integer that matches none of the seven cases above.
  return "?";
}

// Each row gives a key code, the modifiers held and where focus is, and fixes the action
// RouteKeyDown must choose. The rows pin down the precedence among the rules. Ctrl+Shift+Tab goes
// to PreviousWindow whether Qt reports it as Key_Backtab or as Key_Tab, but adding Alt gives None.
// In the address line, plain Left and Home stay put while Ctrl+Left leaves. A letter goes to
// FocusAddressEdit from any focus place, and a modifier key alone always gives None.
TEST(KeyRoutingTest, KeyDownFollowsTheOrderOfTheRules) {
  // These short aliases keep each case row on one line. The focus aliases cover the three places
  // the router distinguishes: the address line, the main memo, and everything else, named "list"
  // in the labels.
  const auto ctrl = Qt::ControlModifier;
  const auto shift = Qt::ShiftModifier;
  const auto alt = Qt::AltModifier;
  const auto none = Qt::NoModifier;
  const auto address = FocusPlace::AddressEdit;
  const auto memo = FocusPlace::MainMemo;
  const auto other = FocusPlace::Other;
  // The "what" label is printed beside a failing comparison. It is the only way to tell the rows
  // apart, because several share the same key.
  struct Case {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    FocusPlace focus;
    KeyDownAction expected;
  } cases[] = {
      {"Ctrl+Shift+Tab", Qt::Key_Backtab, ctrl | shift, memo, KeyDownAction::PreviousWindow},
      {"Ctrl+Shift+Tab as Tab", Qt::Key_Tab, ctrl | shift, address, KeyDownAction::PreviousWindow},
      {"Ctrl+Tab", Qt::Key_Tab, ctrl, other, KeyDownAction::NextWindow},
      {"Ctrl+Alt+Tab", Qt::Key_Tab, ctrl | alt, memo, KeyDownAction::None},
      {"Alt+letter", Qt::Key_A, alt, memo, KeyDownAction::None},
      {"Alt alone", Qt::Key_Alt, none, memo, KeyDownAction::None},
      {"arrow in address line", Qt::Key_Down, none, address, KeyDownAction::FocusMainMemo},
      {"Page Up in address line", Qt::Key_PageUp, none, address, KeyDownAction::FocusMainMemo},
      {"Home in memo", Qt::Key_Home, none, memo, KeyDownAction::None},
      {"Shift+arrow in memo", Qt::Key_Left, shift, memo, KeyDownAction::None},
      {"Ctrl+letter in address line", Qt::Key_B, ctrl, address, KeyDownAction::FocusMainMemo},
      {"Ctrl+letter in list", Qt::Key_B, ctrl, other, KeyDownAction::None},
      // Beside those: the editing keys of the address line stay there,
      // Ctrl+Z and Ctrl+X (window shortcuts) still leave it.
      {"Left in address line", Qt::Key_Left, none, address, KeyDownAction::None},
      {"Shift+Right in address line", Qt::Key_Right, shift, address, KeyDownAction::None},
      {"Home in address line", Qt::Key_Home, none, address, KeyDownAction::None},
      {"Shift+End in address line", Qt::Key_End, shift, address, KeyDownAction::None},
      {"Ctrl+Left in address line", Qt::Key_Left, ctrl, address, KeyDownAction::FocusMainMemo},
      {"Up in address line", Qt::Key_Up, none, address, KeyDownAction::FocusMainMemo},
      {"Page Down in address line", Qt::Key_PageDown, none, address,
       KeyDownAction::FocusMainMemo},
      {"Backspace in address line", Qt::Key_Backspace, none, address,
       KeyDownAction::FocusAddressEdit},
      {"Delete in address line", Qt::Key_Delete, none, address, KeyDownAction::FocusAddressEdit},
      {"Shift+Insert in address line", Qt::Key_Insert, shift, address,
       KeyDownAction::FocusAddressEdit},
      {"Ctrl+A in address line", Qt::Key_A, ctrl, address, KeyDownAction::None},
      {"Ctrl+C in address line", Qt::Key_C, ctrl, address, KeyDownAction::None},
      {"Ctrl+V in address line", Qt::Key_V, ctrl, address, KeyDownAction::None},
      {"Ctrl+Z in address line", Qt::Key_Z, ctrl, address, KeyDownAction::FocusMainMemo},
      {"Ctrl+X in address line", Qt::Key_X, ctrl, address, KeyDownAction::FocusMainMemo},
      {"Ctrl+C in memo", Qt::Key_C, ctrl, memo, KeyDownAction::CopySelection},
      {"Ctrl+C in list", Qt::Key_C, ctrl, other, KeyDownAction::CopySelection},
      {"Ctrl+Shift+C in memo", Qt::Key_C, ctrl | shift, memo, KeyDownAction::None},
      {"Ctrl+L in memo", Qt::Key_L, ctrl, memo, KeyDownAction::FocusAddressLine},
      {"Ctrl+L in address line", Qt::Key_L, ctrl, address, KeyDownAction::FocusAddressLine},
      {"Alt+Left", Qt::Key_Left, alt, memo, KeyDownAction::None},
      {"Ctrl alone in address line", Qt::Key_Control, ctrl, address, KeyDownAction::None},
      {"Enter in list", Qt::Key_Return, none, other, KeyDownAction::None},
      {"keypad Enter", Qt::Key_Enter, none, memo, KeyDownAction::None},
      {"plus", Qt::Key_Plus, shift, other, KeyDownAction::None},
      {"equals-plus key", Qt::Key_Equal, none, other, KeyDownAction::None},
      {"minus in memo", Qt::Key_Minus, none, memo, KeyDownAction::None},
      {"underscore in memo", Qt::Key_Underscore, shift, memo, KeyDownAction::None},
      {"minus in list", Qt::Key_Minus, none, other, KeyDownAction::FocusAddressEdit},
      {"letter in list", Qt::Key_A, none, other, KeyDownAction::FocusAddressEdit},
      {"digit in memo", Qt::Key_3, none, memo, KeyDownAction::FocusAddressEdit},
      {"Tab", Qt::Key_Tab, none, memo, KeyDownAction::FocusAddressEdit},
      {"F5", Qt::Key_F5, none, memo, KeyDownAction::FocusAddressEdit},
      // A modifier alone leaves the focus where it is, so that Shift+arrows
      // select and Ctrl+C copies there.
      {"Shift alone in memo", Qt::Key_Shift, shift, memo, KeyDownAction::None},
      {"Shift alone in list", Qt::Key_Shift, none, other, KeyDownAction::None},
      {"Ctrl alone in memo", Qt::Key_Control, ctrl, memo, KeyDownAction::None},
      {"AltGr alone", Qt::Key_AltGr, none, memo, KeyDownAction::None},
      {"Super alone", Qt::Key_Super_L, none, other, KeyDownAction::None},
      {"Meta alone", Qt::Key_Meta, Qt::MetaModifier, memo, KeyDownAction::None},
      {"Shift+letter in memo", Qt::Key_G, shift, memo, KeyDownAction::FocusAddressEdit},
      {"Esc", Qt::Key_Escape, none, memo, KeyDownAction::FocusAddressEdit},
      {"letter in address line", Qt::Key_A, none, address, KeyDownAction::FocusAddressEdit},
  };
  // The comparison is by name, through Name(), so a wrong row reports both actions in words
  // together with its label.
  for (const Case& c : cases) {
    EXPECT_STREQ(Name(RouteKeyDown(c.key, c.modifiers, c.focus)), Name(c.expected)) << c.what;
  }
}

// RouteKeyPress works on the character a key press produced, not on its key code, and it also
// takes whether a search is running. Character 27 is ASCII ESC: it gives StopSearch only while a
// search runs and is passed on otherwise. Plus raises the font in every focus place listed. Minus
// lowers it in the memo but is passed on in the address line.
TEST(KeyRoutingTest, TypedCharacters) {
  struct Case {
    const char* what;
    char32_t character;
    bool searching;
    FocusPlace focus;
    KeyPressAction expected;
  } cases[] = {
      {"Esc during a search", 27, true, FocusPlace::Other, KeyPressAction::StopSearch},
      {"Esc without a search", 27, false, FocusPlace::MainMemo, KeyPressAction::PassOn},
      {"plus in address line", U'+', false, FocusPlace::AddressEdit,
       KeyPressAction::IncreaseFont},
      {"plus in list", U'+', true, FocusPlace::Other, KeyPressAction::IncreaseFont},
      {"minus in memo", U'-', false, FocusPlace::MainMemo, KeyPressAction::DecreaseFont},
      {"minus in address line", U'-', false, FocusPlace::AddressEdit, KeyPressAction::PassOn},
      {"letter", U'a', true, FocusPlace::MainMemo, KeyPressAction::PassOn},
  };
  // Both sides are cast to int because KeyPressAction has no printer here, so a failure shows two
  // numbers and the row's label.
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(RouteKeyPress(c.character, c.searching, c.focus)),
              static_cast<int>(c.expected))
        << c.what;
  }
}

// VersesWithReference takes a page of CRLF lines ending in a reference in parentheses, a
// selection, a count of empty lines between verses, whether verse numbers are shown, a book name
// and a module name. It returns the touched verses joined by spaces, with the reference respaced,
// narrowed to those verses, and followed by the module name when one is given. For example, a bare
// caret in verse 2 of "(Gen1:1-3)" gives "And the earth (Gen 1:2, KJV)".
TEST(VerseCopyTest, TheSelectedVersesAndTheirReference) {
  const std::string three = "1 In the beginning\r\n2 And the earth\r\n3 And God said\r\n(Gen1:1-3)";
  const std::string skips = "5 A\r\n\r\n6 B\r\n\r\n(Gen2:5,6)";
  const std::string bare = "In the beginning\r\n3 kings came\r\n(Gen1:1,2)";
  // The literal is split after the second escape because a \x escape swallows every following hex
  // digit. Without the split, the "3" would become part of that escape.
  const std::string cyrillic = "16 \xD2\xE0\xEA\r\n(\xC8\xED" "3:16)";  // "Так", "(Ин3:16)"
  // As a passage writes it for a module asking for more empty lines than
  // it writes.
  std::string hundred = "1 A";
  // The page has kMaxParagraphSkips plus one breaks after each verse, so the empty lines between
  // verses outnumber the cap. The last two cases then ask for 150 and INT_MAX skips and must still
  // find verse 2 alone.
  for (int i = 0; i < kMaxParagraphSkips; ++i) hundred += "\r\n";
  hundred += "\r\n2 B";
  for (int i = 0; i < kMaxParagraphSkips; ++i) hundred += "\r\n";
  hundred += "\r\n(Gen1:1,2)";
  // Gives the offset of part in text as an int. Every part looked up below is present in its text.
  const auto at = [](const std::string& text, const char* part) {
    return static_cast<int>(text.find(part));
  };
  // Case holds the text by reference, so the page strings above must outlive the table. They do,
  // as locals of this test.
  struct Case {
    const char* what;
    const std::string& text;
    int selStart, selLength;
    int paragraphSkips;
    bool numbers;
    const char* module;
    std::string expected;
  } cases[] = {
      {"caret in a verse", three, at(three, "And the"), 0, 0, true, "KJV",
       "And the earth (Gen 1:2, KJV)"},
      {"selection over two verses", three, 5, at(three, "the earth") - 5, 0, true, "KJV",
       "1 In the beginning 2 And the earth (Gen 1:1-2, KJV)"},
      {"a whole line with its break", three, 0, at(three, "2 And"), 0, true, "KJV",
       "In the beginning (Gen 1:1, KJV)"},
      {"all of the text", three, 0, static_cast<int>(three.size()), 0, true, "KJV",
       "1 In the beginning 2 And the earth 3 And God said (Gen 1:1-3, KJV)"},
      {"caret on the reference line", three, at(three, "(Gen"), 0, 0, true, "KJV",
       "And God said (Gen 1:3, KJV)"},
      {"empty line after a verse", skips, at(skips, "\r\n\r\n6") + 2, 0, 1, true, "KJV",
       "A (Gen 2:5, KJV)"},
      {"second verse after empty lines", skips, at(skips, "6 B"), 0, 1, true, "KJV",
       "B (Gen 2:6, KJV)"},
      {"numbers not shown", bare, at(bare, "kings"), 0, 0, false, "KJV",
       "3 kings came (Gen 1:2, KJV)"},
      {"no module name", three, 0, 0, 0, true, "", "In the beginning (Gen 1:1)"},
      {"Cyrillic reference", cyrillic, 0, 0, 0, true, "RST",
       "\xD2\xE0\xEA (\xC8\xED 3:16, RST)"},
      {"more empty lines asked for than written", hundred, at(hundred, "2 B"), 0, 150, true,
       "KJV", "B (Gen 1:2, KJV)"},
      {"the largest count asked for", hundred, at(hundred, "2 B"), 0, INT_MAX, true, "KJV",
       "B (Gen 1:2, KJV)"},
  };
  // As the rows show, a selection ending just past a line break does not pull in the next verse. A
  // caret on the reference line copies the last verse. When numbers are not shown, a leading "3"
  // is kept as verse text, as in "3 kings came".
  for (const Case& c : cases) {
    // Only the Cyrillic page carries a different book name in its reference. The texts are
    // compared by content, so that page is recognised by what it holds.
    const std::string book = c.text == cyrillic ? "\xC8\xED" : "Gen";
    EXPECT_EQ(VersesWithReference(c.text, c.selStart, c.selLength, c.paragraphSkips, c.numbers,
                                  book, c.module),
              c.expected)
        << c.what;
  }
  // Pages that are no passage give nothing to copy.
  for (const std::string& text : {std::string(), std::string("Help\r\nText"),
                                  std::string("(Gen1:1)"), std::string("1 A\r\n(Gen:)")})
    EXPECT_EQ(VersesWithReference(text, 0, 0, 0, true, "Gen", "KJV"), "") << text;
}

// StepChapter runs on a bible of three books with 3, 2 and 1 chapters. Forward from 1:3 crosses to
// 2:1, and back from 2:1 lands on the last chapter of book 1, that is, 1:3. Forward from 3:1 and
// back from 1:1 return false and leave book and chapter as they were.
TEST(ChapterStepTest, StepsAcrossBooksAndStopsAtTheEnds) {
  TBible bible;
  // Only the book count and the chapter counts are set; no module is opened. Books are counted
  // from 1, so ChapterQty is filled at indices 1 to 3.
  bible.BookQty = 3;
  bible.ChapterQty[1] = 3;
  bible.ChapterQty[2] = 2;
  bible.ChapterQty[3] = 1;
  struct Case {
    bool forward;
    int book, chapter;
    bool moved;
    int newBook, newChapter;
  } cases[] = {
      {true, 1, 1, true, 1, 2},   {true, 1, 3, true, 2, 1},   {true, 2, 2, true, 3, 1},
      {true, 3, 1, false, 3, 1},  {false, 1, 2, true, 1, 1},  {false, 2, 1, true, 1, 3},
      {false, 3, 1, true, 2, 2},  {false, 1, 1, false, 1, 1},
  };
  for (const Case& c : cases) {
    // StepChapter updates book and chapter through its reference parameters, so copies are passed
    // and the case's start values stay available for the failure label.
    int book = c.book;
    int chapter = c.chapter;
    const bool moved = StepChapter(bible, c.forward, book, chapter);
    const std::string name = std::string(c.forward ? "forward from " : "back from ") +
                             std::to_string(c.book) + ":" + std::to_string(c.chapter);
    EXPECT_EQ(moved, c.moved) << name;
    EXPECT_EQ(book, c.newBook) << name;
    EXPECT_EQ(chapter, c.newChapter) << name;
  }
}

// Positions are stored as fractions of the screen: X in 25600 units of the width and Y in 218400
// units of the height. For example, 1000 of 1600 pixels is 5/8 and is stored as 16000; 900 of 1200
// is 3/4 and is stored as 163800. Read back on any listed screen, these give 5/8 and 3/4 of that
// screen within one pixel.
TEST(WindowGeometryTest, FractionsOfTheScreenSurviveAnotherResolution) {
  EXPECT_EQ(ToStoredX(1000, 1600), 25600 * 5 / 8);
  EXPECT_EQ(ToStoredY(900, 1200), 218400 * 3 / 4);
  for (int screen : {640, 1024, 1280, 1366, 1920, 2560, 3840}) {
    const int width = FromStoredX(25600 * 5 / 8, screen);
    const int height = FromStoredY(218400 * 3 / 4, screen);
    EXPECT_NEAR(width, screen * 5 / 8, 1) << "width on " << screen;
    EXPECT_NEAR(height, screen * 3 / 4, 1) << "height on " << screen;
    // A round trip through the store loses at most one pixel.
    EXPECT_NEAR(FromStoredX(ToStoredX(617, screen), screen), 617, 1) << screen;
    EXPECT_NEAR(FromStoredY(ToStoredY(617, screen), screen), 617, 1) << screen;
  }
  // A screen width of zero stores 0 rather than dividing by zero.
  EXPECT_EQ(ToStoredX(10, 0), 0);
  // Truncation toward zero, also for a window partly left of the screen.
  EXPECT_EQ(ToStoredX(-7, 1024), static_cast<int>(-7LL * 25600 / 1024));
}

// On a 1280 × 900 screen, 50 pixels on each side leave 1280 − 100 = 1180 by 900 − 100 = 800.
TEST(WindowGeometryTest, DefaultLeavesFiftyPixelsOnEverySide) {
  const WindowRect rect = DefaultGeometry(1280, 900);
  EXPECT_EQ(rect.Left, 50);
  EXPECT_EQ(rect.Top, 50);
  EXPECT_EQ(rect.Width, 1180);
  EXPECT_EQ(rect.Height, 800);
}

// RussianGroupIndex returns the index of the first layout name that matches "Russian" regardless
// of case, even with text after it such as "(phonetic)". It returns -1 when no name matches,
// including for an empty list.
TEST(KeyboardLayoutTest, FindsTheRussianGroup) {
  struct Case {
    std::vector<std::string> names;
    int expected;
  } cases[] = {
      {{"English (US)", "Russian"}, 1},
      {{"Russian (phonetic)", "English (US)"}, 0},
      {{"English (US)", "RUSSIAN"}, 1},
      {{"English (US)", "Ukrainian"}, -1},
      {{}, -1},
  };
  for (const Case& c : cases) {
    // The names are joined with ";" only to label a failing case.
    std::string joined;
    for (const std::string& name : c.names) joined += name + ";";
    EXPECT_EQ(RussianGroupIndex(c.names), c.expected) << joined;
  }
}

// The drawn pictures are made at whatever size is asked for, not blank,
// with the style's own disabled look.
TEST(IconsTest, DrawnPicturesComeAtTheSizeAskedFor) {
  // Every drawn picture must render at 16, 24 and an uneven 37 pixels at exactly that size. It
  // must have more pixels with any alpha than its side length, which at 37 means more than 37 of
  // 1369 pixels. Its disabled form must differ from its normal one at 24 pixels.
  for (int index = 0; index < kPictureCount; ++index) {
    const QIcon icon = DrawnIcon(index);
    ASSERT_FALSE(icon.isNull()) << index;
    for (const int side : {16, 24, 37}) {
      const QImage image = icon.pixmap(QSize(side, side)).toImage();
      EXPECT_EQ(image.size(), QSize(side, side)) << index << " at " << side;
      int inked = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 0;
      EXPECT_GT(inked, side) << index << " at " << side;
    }
    EXPECT_NE(icon.pixmap(QSize(24, 24), QIcon::Disabled).toImage(),
              icon.pixmap(QSize(24, 24)).toImage())
        << index;
  }
  // The image list for tabs must hold exactly kImageCount icons, each drawable at 24 pixels.
  const TImageList images = MakeImageList();
  ASSERT_EQ(images.size(), kImageCount);
  for (const QIcon& icon : images) EXPECT_FALSE(icon.pixmap(QSize(24, 24)).isNull());
}

// SetTabImage records an image index per tab and sets the tab's icon without touching its caption.
// TabImage reads the index back and gives -1 for a tab that never got one. An image index past the
// list or a tab index past the bar leaves everything as it was.
TEST(TabControlTest, TabShowsThePictureAskedForAndKeepsItsCaption) {
  QTabBar tabs;
  tabs.addTab("first");
  tabs.addTab("second");
  SetTabImageList(&tabs, MakeImageList());
  SetTabImage(&tabs, 1, imSearch);
  EXPECT_EQ(TabImage(&tabs, 1), imSearch);
  EXPECT_FALSE(tabs.tabIcon(1).isNull());
  EXPECT_EQ(tabs.tabText(1), "second");
  EXPECT_EQ(TabImage(&tabs, 0), -1);
  SetTabImage(&tabs, 1, kImageCount);  // outside the list: unchanged
  SetTabImage(&tabs, 5, imHelp);       // no such tab
  EXPECT_EQ(TabImage(&tabs, 1), imSearch);
}

}  // namespace
}  // namespace versana
