/*
 * Wraps the application's style so that three standard pictures, the tool bar's two overflow
 * buttons and the line edit's clear button, come back as icons whose engine asks the wrapped style
 * for the real picture only when it is first painted, sized or listed. Every other picture goes
 * straight to the proxy's base style. SetReaderStyle installs the wrapper around a fresh instance
 * of the current style's name.
 */
#include "reader_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <optional>

namespace versana {
namespace {

// A standard picture of `style`, asked for when it is first drawn, with the
// option and widget it was asked for with (while the widget lives).
class DeferredStandardIcon : public QIconEngine {
 public:
  DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap picture, const QStyleOption* option,
                       const QWidget* widget)
      : style_(style), picture_(picture), widget_(widget) {
    // The option is copied because the caller's pointer need not outlive this call; with none
    // given, the deferred lookup later passes null.
    if (option) option_ = *option;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QString key() const override { return QStringLiteral("versana-deferred-standard"); }
  QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }
  // Reports a picture without asking the style, so a check for an empty icon does not start the
  // lookup it defers.
  bool isNull() override { return false; }

 private:
  // The real icon is asked for once and kept in icon_, so later paints and size queries reuse it;
  // if the style is gone by then, the result is an empty icon.
  const QIcon& Icon() {
    if (!icon_) {
      icon_ = style_ ? style_->standardIcon(picture_, option_ ? &*option_ : nullptr, widget_.data())
                     : QIcon();
    }
    return *icon_;
  }

  QPointer<QStyle> style_;
  QStyle::StandardPixmap picture_;
  std::optional<QStyleOption> option_;
  QPointer<const QWidget> widget_;
  std::optional<QIcon> icon_;
};

}  // namespace

TReaderStyle::TReaderStyle(const QString& baseName)
    : QProxyStyle(QStyleFactory::create(baseName)) {}

QIcon TReaderStyle::standardIcon(StandardPixmap picture, const QStyleOption* option,
                                 const QWidget* widget) const {
  if (picture == SP_ToolBarHorizontalExtensionButton || picture == SP_ToolBarVerticalExtensionButton ||
      picture == SP_LineEditClearButton)
    return QIcon(new DeferredStandardIcon(baseStyle(), picture, option, widget));
  return QProxyStyle::standardIcon(picture, option, widget);
}

void SetReaderStyle() { QApplication::setStyle(new TReaderStyle(QApplication::style()->name())); }

}  // namespace versana
