// The plain text layout of the colour memo with room between display lines.
#pragma once

#include <QPlainTextDocumentLayout>

namespace versana {

// Qt's plain text layout ignores a block's line height, so the room is made
// after Qt has laid a block out: each display line is moved down by the
// same gap within its block. Which characters form a line, the line count
// and every position stay Qt's own; only where the lines are drawn changes.
// The gap is put above each line, so that the line a view scrolls to (Qt
// starts the view below the previous line's text) is spaced like the rest.
class TSpacedLayout : public QPlainTextDocumentLayout {
  Q_OBJECT

 public:
  explicit TSpacedLayout(QTextDocument* document);

  // From one line's top to the next as a multiple of a line's height.
  double Spacing() const { return spacing_; }
  // Takes 1 to 2 (other values are clamped). Blocks are spaced again as
  // they are next measured; the caller has the view's scroll range updated.
  void SetSpacing(double spacing);
  // The gap above a line of `lineHeight` pixels, whole pixels.
  static int GapOf(double spacing, double lineHeight);

  QRectF blockBoundingRect(const QTextBlock& block) const override;

 private:
  void Space(const QTextBlock& block) const;

  double spacing_ = 1.0;
  // Set once any block may have been spaced, so that 1.0 costs nothing
  // until then.
  bool ever_spaced_ = false;
};

}  // namespace versana
