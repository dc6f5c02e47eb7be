// TApplicationFontLoan: the application's font, lent out while a window's
// controls are made.
//
// Qt's text controls (plain text edit, line edit) lay their new, empty text
// out in the application's font as they are made, before the font their
// parent hands down reaches it. A window whose controls all take a font of
// their own thus has the application's font looked up and loaded for
// nothing: its match, its fallback list and its face, some 3 % of the
// reader's start-up. While a loan lives, the application's font is the
// lent one, the font those controls end up with anyway.
#pragma once

#include <QFont>
#include <optional>

namespace versana {

class TApplicationFontLoan {
 public:
  // Makes the application's font, with what `lent` sets taken from it, the
  // application's font until the loan ends; nothing when that is the
  // application's font already.
  explicit TApplicationFontLoan(const QFont& lent);
  // Gives the application its own font back, and has the windows made
  // meanwhile that take it (menus and other pop-ups, which do not inherit
  // their parent's) look their font up again, as Qt has every window do
  // when the application's font changes. Qt counts a font given back as
  // set by the program: a desktop font changed while the reader runs is
  // taken at its next start.
  ~TApplicationFontLoan();

  TApplicationFontLoan(const TApplicationFontLoan&) = delete;
  TApplicationFontLoan& operator=(const TApplicationFontLoan&) = delete;

 private:
  std::optional<QFont> own_;
};

}  // namespace versana
