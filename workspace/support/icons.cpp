#include "icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>
#include <map>
#include <optional>
#include <tuple>

namespace versana {
namespace {

// Freedesktop names of the commands' pictures, by ImageIndex and
// ExtraPicture.
const char* const kThemeNames[kPictureCount] = {
    "help-contents",  "accessories-dictionary", "edit-find",    "insert-link",
    "edit-copy",      "preferences-desktop-font", "tab-new",    "tab-close",
    "go-previous",    "go-next",                "view-list-details", "go-previous",
    "go-next",        "view-dual",              "view-right-pane"};

const QColor kPaper(252, 252, 246);
const QColor kBlue(38, 100, 186);
const QColor kGreen(46, 139, 60);
const QColor kRed(196, 40, 40);
const QColor kGold(201, 152, 38);

// The outlines are drawn in the bar's text colour, so that every picture
// stands out from a light bar and from a dark one alike.
void Sheet(QPainter& p, const QRectF& r, const QColor& ink) {
  p.setPen(QPen(ink, 1.6));
  p.setBrush(kPaper);
  p.drawRect(r);
  p.setPen(QPen(QColor(150, 150, 160), 1.2));
  for (qreal y = r.top() + 5; y < r.bottom() - 3; y += 4)
    p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

void Arrow(QPainter& p, bool right, const QColor& ink) {
  QPolygonF arrow;
  arrow << QPointF(4, 16) << QPointF(15, 5) << QPointF(15, 11) << QPointF(28, 11)
        << QPointF(28, 21) << QPointF(15, 21) << QPointF(15, 27);
  if (right) {
    for (QPointF& pt : arrow) pt.setX(32 - pt.x());
  }
  p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kGreen);
  p.drawPolygon(arrow);
}

// A round arrow turning back (or on, mirrored): the way to a place read
// before, told apart from the chapter arrows.
void TurnArrow(QPainter& p, bool forward, const QColor& ink) {
  QPainterPath bow;
  bow.moveTo(25, 25);
  bow.cubicTo(28, 14, 22, 7, 11, 9);
  QPolygonF head;
  head << QPointF(4, 10) << QPointF(13, 3) << QPointF(13, 16);
  const QTransform mirror = forward ? QTransform(-1, 0, 0, 1, 32, 0) : QTransform();
  p.setBrush(Qt::NoBrush);
  // The bow edged in the text colour.
  p.setPen(QPen(ink, 5.6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(mirror.map(bow));
  p.setPen(QPen(kBlue, 3.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(mirror.map(bow));
  p.setPen(QPen(ink, 1.6));
  p.setBrush(kBlue);
  p.drawPolygon(mirror.map(head));
}

void Book(QPainter& p, const QRectF& r, const QColor& cover, const QColor& ink) {
  p.setPen(QPen(ink, 1.4));
  p.setBrush(cover);
  p.drawRoundedRect(r, 1.5, 1.5);
  p.setPen(QPen(kGold, 1.4));
  p.drawLine(QPointF(r.center().x() - 3, r.top() + 5), QPointF(r.center().x() + 3, r.top() + 5));
}

void Draw(QPainter& p, int index, const QColor& ink) {
  switch (index) {
    case imHelp: {
      p.setPen(QPen(ink, 1.6));
      p.setBrush(kBlue);
      p.drawEllipse(QRectF(3, 3, 26, 26));
      // Strokes rather than a font's letter: a bold face would be looked up
      // and read for it at the first paint of the toolbar.
      QPainterPath hook;
      hook.moveTo(11.5, 12.5);
      hook.cubicTo(11.5, 7.0, 20.5, 7.0, 20.5, 12.0);
      hook.cubicTo(20.5, 15.5, 16.0, 15.5, 16.0, 19.5);
      p.setPen(QPen(Qt::white, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(Qt::NoBrush);
      p.drawPath(hook);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(16, 24), 2.0, 2.0);
      break;
    }
    case imPassage: {  // an open book
      p.setPen(QPen(ink, 1.6));
      p.setBrush(kPaper);
      QPainterPath left;
      left.moveTo(16, 8);
      left.cubicTo(11, 5, 6, 5, 2, 7);
      left.lineTo(2, 26);
      left.cubicTo(6, 24, 11, 24, 16, 27);
      left.closeSubpath();
      p.drawPath(left);
      QTransform mirror(-1, 0, 0, 1, 32, 0);
      p.drawPath(mirror.map(left));
      p.setPen(QPen(QColor(150, 150, 160), 1.1));
      for (int i = 0; i < 4; ++i) {
        p.drawLine(QPointF(5, 11 + i * 4), QPointF(13, 12 + i * 4));
        p.drawLine(QPointF(19, 12 + i * 4), QPointF(27, 11 + i * 4));
      }
      break;
    }
    case imSearch: {
      p.setPen(QPen(ink, 3.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(19, 19), QPointF(28, 28));
      p.setPen(QPen(ink, 2.2));
      p.setBrush(QColor(200, 225, 250));
      p.drawEllipse(QRectF(3, 3, 18, 18));
      break;
    }
    case imCrossRef: {  // two pages joined by arrows
      Sheet(p, QRectF(2, 3, 12, 16), ink);
      Sheet(p, QRectF(18, 13, 12, 16), ink);
      p.setPen(QPen(kBlue, 2.0, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      QPainterPath link;
      link.moveTo(10, 22);
      link.cubicTo(10, 28, 14, 28, 17, 27);
      p.drawPath(link);
      p.drawPath(QTransform(-1, 0, 0, -1, 32, 32).map(link));
      break;
    }
    case imCopy:
      Sheet(p, QRectF(3, 3, 16, 20), ink);
      Sheet(p, QRectF(12, 9, 16, 20), ink);
      break;
    case imConfig: {  // a large and a small letter
      // Drawn in strokes, as the help's question mark.
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(ink, 3.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
      QPainterPath big;
      big.moveTo(2.5, 28);
      big.lineTo(10, 4.5);
      big.lineTo(17.5, 28);
      p.drawPath(big);
      p.drawLine(QPointF(5.5, 20), QPointF(14.5, 20));
      p.setPen(QPen(kBlue, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawEllipse(QPointF(23.5, 24.5), 3.6, 3.8);
      p.drawLine(QPointF(27.5, 19.5), QPointF(27.5, 28.5));
      break;
    }
    case imAddWindow:
    case imDeleteWindow: {
      Sheet(p, QRectF(3, 3, 20, 24), ink);
      const QColor mark = index == imAddWindow ? kGreen : kRed;
      p.setPen(QPen(ink, 1.4));
      p.setBrush(mark);
      p.drawEllipse(QRectF(15, 15, 15, 15));
      p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
      if (index == imAddWindow) {
        p.drawLine(QPointF(22.5, 18.5), QPointF(22.5, 26.5));
        p.drawLine(QPointF(18.5, 22.5), QPointF(26.5, 22.5));
      } else {
        p.drawLine(QPointF(19.5, 19.5), QPointF(25.5, 25.5));
        p.drawLine(QPointF(25.5, 19.5), QPointF(19.5, 25.5));
      }
      break;
    }
    case imChapterBack:
      Arrow(p, false, ink);
      break;
    case imChapterForward:
      Arrow(p, true, ink);
      break;
    case pxHistoryBack:
      TurnArrow(p, false, ink);
      break;
    case pxHistoryForward:
      TurnArrow(p, true, ink);
      break;
    case pxParallel:  // two pages side by side
      Sheet(p, QRectF(2, 4, 13, 24), ink);
      Sheet(p, QRectF(17, 4, 13, 24), ink);
      break;
    case pxCommentary:  // a page with a note beside it
      Sheet(p, QRectF(2, 4, 17, 24), ink);
      p.setPen(QPen(ink, 1.6));
      p.setBrush(QColor(250, 226, 120));
      p.drawRect(QRectF(21, 4, 9, 13));
      p.setPen(QPen(kBlue, 2.0, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(19, 10), QPointF(21, 10));
      break;
    case imPickBible:  // books on a shelf
      Book(p, QRectF(3, 6, 7, 23), QColor(150, 40, 40), ink);
      Book(p, QRectF(11, 4, 8, 25), QColor(40, 80, 150), ink);
      Book(p, QRectF(20, 8, 8, 21), QColor(40, 120, 60), ink);
      break;
    default:
      break;
  }
}

QPixmap Render(int index, int size, const QColor& ink) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(size / 32.0, size / 32.0);
  Draw(painter, index, ink);
  return pixmap;
}

// Without a desktop's icon theme Qt names "hicolor", the theme every desktop
// falls back to, which holds programs' own icons and no command pictures:
// looking the eleven names up there finds nothing and walks all its folders
// for each (about 15 ms before the first paint), so it is not searched.
bool ThemeMayHaveCommandIcons() {
  const QString name = QIcon::themeName();
  return !name.isEmpty() && name != QLatin1String("hicolor");
}

// A command's picture, made when it is first asked for and only at the size
// asked for: the theme's icon of its name where the desktop has one (looked
// up then), otherwise drawn here. Drawing all pictures at every size up
// front, and looking them all up in the theme, was a sixth of the start-up.
class CommandIconEngine : public QIconEngine {
 public:
  CommandIconEngine(int index, bool useTheme) : index_(index), useTheme_(useTheme) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (const QIcon& theme = Theme(); !theme.isNull()) return theme.pixmap(size, mode, state);
    const int side = qMin(size.width(), size.height());
    if (side <= 0) return QPixmap();
    // The palette may change while the reader runs (a dark desktop theme).
    const QColor ink = BarInk(QApplication::palette("QToolBar"));
    const auto key = std::make_tuple(side, static_cast<int>(mode), ink.rgba());
    auto found = drawn_.find(key);
    if (found == drawn_.end()) found = drawn_.emplace(key, Drawn(side, mode, ink)).first;
    return found->second;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    const QSize shown = picture.deviceIndependentSize().toSize();
    painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2,
                                                      (rect.height() - shown.height()) / 2),
                              shown),
                        picture);
  }

  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (const QIcon& theme = Theme(); !theme.isNull()) return theme.actualSize(size, mode, state);
    const int side = qMin(size.width(), size.height());
    return QSize(side, side);
  }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    if (const QIcon& theme = Theme(); !theme.isNull()) return theme.availableSizes(mode, state);
    return {QSize(16, 16), QSize(22, 22), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
  }

  QString key() const override { return QStringLiteral("versana-command"); }
  QIconEngine* clone() const override { return new CommandIconEngine(*this); }
  bool isNull() override { return false; }

 private:
  const QIcon& Theme() {
    if (!theme_) {
      theme_ = useTheme_ && ThemeMayHaveCommandIcons() && QIcon::hasThemeIcon(kThemeNames[index_])
                   ? QIcon::fromTheme(kThemeNames[index_])
                   : QIcon();
    }
    return *theme_;
  }

  // Disabled and selected pictures are made by the style, as for any icon.
  QPixmap Drawn(int side, QIcon::Mode mode, const QColor& ink) const {
    QPixmap picture = Render(index_, side, ink);
    if (mode == QIcon::Disabled || mode == QIcon::Selected) {
      if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption option;
        option.palette = QApplication::palette();
        picture = app->style()->generatedIconPixmap(mode, picture, &option);
      }
    }
    return picture;
  }

  int index_;
  bool useTheme_;
  std::optional<QIcon> theme_;
  std::map<std::tuple<int, int, QRgb>, QPixmap> drawn_;
};

}  // namespace

QColor BarInk(const QPalette& palette) { return palette.color(QPalette::ButtonText); }

QPixmap DrawnPicture(int picture, int side, const QPalette& palette) {
  return Render(picture, side, BarInk(palette));
}

QIcon CommandIcon(int picture) { return QIcon(new CommandIconEngine(picture, true)); }

QIcon DrawnIcon(int index) { return QIcon(new CommandIconEngine(index, false)); }

TImageList MakeImageList() {
  TImageList images;
  for (int i = 0; i < kImageCount; ++i) images.append(CommandIcon(i));
  return images;
}

}  // namespace versana
