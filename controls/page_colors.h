// The colours the reader draws itself on the reading page, each with a value
// for a light page and one for a dark page. Qt-free: the table, the choice
// of column and the contrast arithmetic can be checked without a window.
#pragma once

#include "colors.h"

namespace versana {

// What a page colour is for. Text and Background are the page itself (the
// desktop's own when the colours are "as the desktop"); the others are drawn
// over it by the reader.
enum class TPageRole : unsigned {
  Text,
  Background,
  Found,          // found words and the cross-reference heading
  HotSpot,        // the cross-references that open on a click
  VerseNumber,
  CurrentVerse,   // the quiet band behind the verse being read
  SelectionText,
  Selection,
  Heading,        // the book and chapter line above a passage
  NoteMark,       // the sign after the number of a verse with a note
  Highlight1,     // the five backgrounds the reader marks verses with
  Highlight2,
  Highlight3,
  Highlight4,
  Highlight5,
  Count
};

// One role in the TColor form: a system colour that the colour memo resolves
// through the table by the darkness of its own background. Stored settings
// never hold these.
constexpr TColor kPageRoleBase = 0x80000040;
constexpr TColor PageRoleColor(TPageRole role) { return kPageRoleBase + static_cast<TColor>(role); }
// The role a colour stands for; false for any other colour.
bool PageRoleOf(TColor color, TPageRole& role);

struct TPageColorPair {
  TColor Light;
  TColor Dark;
};

// The table's value of `role` for a light or a dark page.
TColor PageColor(TPageRole role, bool dark);
// The role a foreground is drawn on (Background, CurrentVerse or Selection);
// Count for the backgrounds themselves.
TPageRole BackgroundOf(TPageRole role);

// The background of highlight colour `colour` (1..kHighlightRoles) as a
// role; a colour outside that range is taken as the nearest one in it.
constexpr int kHighlightRoles = 5;
constexpr TColor HighlightRoleColor(int colour) {
  return PageRoleColor(TPageRole::Highlight1) +
         static_cast<TColor>(colour < 1 ? 0 : (colour > kHighlightRoles ? kHighlightRoles - 1 : colour - 1));
}
// Whether `role` is one of the highlight backgrounds.
constexpr bool IsHighlightRole(TPageRole role) {
  return role >= TPageRole::Highlight1 && role <= TPageRole::Highlight5;
}

// WCAG 2 relative luminance of an RGB colour (0 black to 1 white).
double RelativeLuminance(TColor color);
// WCAG 2 contrast ratio of two RGB colours, 1 to 21.
double ContrastRatio(TColor a, TColor b);
// A background is dark when light text reads better on it than black.
bool IsDarkBackground(TColor background);

// The reader's own colour choices before "as the desktop" existed; a
// choice that keeps all of them is "as the desktop".
constexpr TColor kDefaultTextColor = clWindowText;
constexpr TColor kDefaultBackgroundColor = clWindow;
constexpr TColor kDefaultFoundColor = 0x000000FF;
constexpr TColor kDefaultVerseNumberColor = PageRoleColor(TPageRole::VerseNumber);

struct TColorChoice {
  TColor Text = kDefaultTextColor;
  TColor Background = kDefaultBackgroundColor;
  TColor Found = kDefaultFoundColor;
  TColor VerseNumber = kDefaultVerseNumberColor;
};

// True when nothing differs from the defaults: the page follows the
// desktop and the colours of its own come from the table. A store that
// holds colours of the reader's choosing keeps them.
bool FollowsDesktop(const TColorChoice& choice);
// The colour found words are drawn in: the table's when the page follows
// the desktop, otherwise the reader's choice.
TColor FoundColorOf(const TColorChoice& choice);

}  // namespace versana
