#include "page_colors.h"

#include <gtest/gtest.h>

#include <string>

namespace versana {
namespace {

const char* RoleName(TPageRole role) {
  static const char* const names[] = {"Text",         "Background",    "Found",
                                      "HotSpot",      "VerseNumber",   "CurrentVerse",
                                      "SelectionText", "Selection",    "Heading",
                                      "NoteMark",     "Highlight1",    "Highlight2",
                                      "Highlight3",   "Highlight4",    "Highlight5"};
  return names[static_cast<unsigned>(role)];
}

// Every foreground of the table reads at 4.5:1 at least on what it is drawn
// on, in both palettes; those drawn on the page also on the current verse's
// band, which any of them may lie in.
TEST(PageColorsTest, EveryForegroundHasContrastInBothPalettes) {
  for (const bool dark : {false, true}) {
    for (unsigned r = 0; r < static_cast<unsigned>(TPageRole::Count); ++r) {
      const auto role = static_cast<TPageRole>(r);
      const TPageRole under = BackgroundOf(role);
      if (under == TPageRole::Count) continue;
      const TColor fg = PageColor(role, dark);
      EXPECT_GE(ContrastRatio(fg, PageColor(under, dark)), 4.5)
          << RoleName(role) << (dark ? " dark" : " light");
      if (under == TPageRole::Background) {
        EXPECT_GE(ContrastRatio(fg, PageColor(TPageRole::CurrentVerse, dark)), 4.5)
            << RoleName(role) << " on the current verse" << (dark ? " dark" : " light");
      }
    }
    // The palette's own side: the dark column is for a dark page.
    EXPECT_EQ(IsDarkBackground(PageColor(TPageRole::Background, dark)), dark);
  }
}

// A highlighted verse keeps its number, found words, cross-references and
// note sign as readable as the plain page does; and the five colours are
// five, told apart from the page and from each other.
TEST(PageColorsTest, EveryForegroundReadsOnEveryHighlight) {
  for (const bool dark : {false, true}) {
    for (int colour = 1; colour <= kHighlightRoles; ++colour) {
      TPageRole highlight = TPageRole::Text;
      ASSERT_TRUE(PageRoleOf(HighlightRoleColor(colour), highlight));
      ASSERT_TRUE(IsHighlightRole(highlight)) << colour;
      EXPECT_EQ(BackgroundOf(highlight), TPageRole::Count) << RoleName(highlight);
      const TColor under = PageColor(highlight, dark);
      for (unsigned r = 0; r < static_cast<unsigned>(TPageRole::Count); ++r) {
        const auto role = static_cast<TPageRole>(r);
        if (BackgroundOf(role) != TPageRole::Background) continue;
        EXPECT_GE(ContrastRatio(PageColor(role, dark), under), 4.5)
            << RoleName(role) << " on " << RoleName(highlight) << (dark ? " dark" : " light");
      }
      EXPECT_GE(ContrastRatio(under, PageColor(TPageRole::Background, dark)), 1.08)
          << RoleName(highlight) << " against the page" << (dark ? " dark" : " light");
      for (int other = 1; other < colour; ++other)
        EXPECT_NE(PageColor(highlight, dark),
                  PageColor(static_cast<TPageRole>(static_cast<unsigned>(highlight) - colour + other), dark))
            << colour << " and " << other;
    }
  }
  // A colour out of range still names a highlight, never another role.
  TPageRole role = TPageRole::Text;
  for (const int colour : {-1, 0, 6, 100}) {
    ASSERT_TRUE(PageRoleOf(HighlightRoleColor(colour), role)) << colour;
    EXPECT_TRUE(IsHighlightRole(role)) << colour;
  }
}

TEST(PageColorsTest, ContrastFollowsTheWcagFormula) {
  const struct {
    TColor a, b;
    double ratio;
  } cases[] = {
      {RGBColor(0, 0, 0), RGBColor(255, 255, 255), 21.0},
      {RGBColor(255, 255, 255), RGBColor(255, 255, 255), 1.0},
      {RGBColor(255, 0, 0), RGBColor(255, 255, 255), 4.0},
      {RGBColor(0, 0, 255), RGBColor(255, 255, 255), 8.59},
      {RGBColor(118, 118, 118), RGBColor(255, 255, 255), 4.54},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " on " << c.b;
}

TEST(PageColorsTest, DarknessOfABackground) {
  EXPECT_FALSE(IsDarkBackground(RGBColor(255, 255, 255)));
  EXPECT_FALSE(IsDarkBackground(RGBColor(240, 240, 240)));
  EXPECT_TRUE(IsDarkBackground(RGBColor(45, 45, 45)));
  EXPECT_TRUE(IsDarkBackground(RGBColor(0, 0, 128)));
}

TEST(PageColorsTest, RolesTravelAsSystemColours) {
  TPageRole role = TPageRole::Text;
  EXPECT_TRUE(PageRoleOf(PageRoleColor(TPageRole::HotSpot), role));
  EXPECT_EQ(role, TPageRole::HotSpot);
  for (const TColor other : {clWindow, clWindowText, TColor{0x000000FF}, PageRoleColor(TPageRole::Count)})
    EXPECT_FALSE(PageRoleOf(other, role)) << std::hex << other;
}

// The colours of a store written before the choice existed: the defaults
// follow the desktop, anything chosen stays the reader's own.
TEST(PageColorsTest, ChoiceFollowsTheDesktopOnlyWithTheDefaults) {
  TColorChoice choice;
  EXPECT_TRUE(FollowsDesktop(choice));
  EXPECT_EQ(FoundColorOf(choice), PageRoleColor(TPageRole::Found));
  const struct {
    const char* name;
    TColor TColorChoice::*field;
  } fields[] = {{"text", &TColorChoice::Text},
                {"background", &TColorChoice::Background},
                {"found", &TColorChoice::Found},
                {"verse number", &TColorChoice::VerseNumber}};
  for (const auto& f : fields) {
    TColorChoice own;
    own.*f.field = RGBColor(0, 128, 0);
    EXPECT_FALSE(FollowsDesktop(own)) << f.name;
    EXPECT_EQ(FoundColorOf(own), own.Found) << f.name;
  }
}

}  // namespace
}  // namespace versana
