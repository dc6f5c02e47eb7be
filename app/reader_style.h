// The reader's style: the application's own style, with the pictures of the
// tool bar's and menu bar's overflow buttons made only when one is shown.
// Qt asks for them when it builds each bar, and the style reads them from
// its built-in images then (loading the image readers first): about 2 ms
// of the start-up for buttons that show only in a window too narrow for
// its bar. The same for the clear button of a line edit, which shows only
// once the edit holds text: the style looks it up in the icon theme first,
// reading the theme's index (an eighth of the start-up's work when the
// notes page's filter was made).
#pragma once

#include <QProxyStyle>

namespace versana {

class TReaderStyle : public QProxyStyle {
 public:
  // Wraps a new instance of the style named `baseName` (the application's).
  explicit TReaderStyle(const QString& baseName);

  QIcon standardIcon(StandardPixmap picture, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Puts the application's style in a TReaderStyle; before any window is made.
void SetReaderStyle();

}  // namespace versana
