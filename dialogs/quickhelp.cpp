/*
 * Sets up the fixed-size help viewer and picks a fixed-width font for given lines. The viewer
 * points HelpForm at itself while it exists. Each program-requested show centres it on the primary
 * screen and takes the application's display name as the title. Escape closes it through the key
 * preview.
 */
#include "quickhelp.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "key_preview.h"

namespace versana {

THelpForm* HelpForm = nullptr;

namespace {

constexpr int kLeastPixelSize = 9;

}  // namespace

QFont FittingFixedFont(const QStringList& lines, int width, int largest) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // Tries each pixel size from largest downward and keeps the first at which the widest line fits;
  // a largest below kLeastPixelSize starts at kLeastPixelSize. Example: with largest 14 and lines
  // that fit only from 11 down, the loop tries 14, 13, 12 and 11, then stops.
  for (int size = std::max(largest, kLeastPixelSize); size >= kLeastPixelSize; --size) {
    font.setPixelSize(size);
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    // When no size fits, the loop ends with the font left at kLeastPixelSize.
    if (widest <= width) break;
  }
  return font;
}

THelpForm::THelpForm(QWidget* parent) : QDialog(parent) {
  setObjectName("HelpForm");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(631, 385);
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  HelpMemo = new TColorMemo(Panel1);
  HelpMemo->setObjectName("HelpMemo");
  QFont font("Arial");
  font.setPixelSize(12);
  HelpMemo->setFont(font);
  HelpMemo->FontCharset = 204;
  HelpMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  HelpMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* panelLayout = new QVBoxLayout(Panel1);
  panelLayout->setContentsMargins(5, 5, 5, 5);
  panelLayout->addWidget(HelpMemo);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Panel1);
  InstallKeyPreview(this, [this](char32_t character) { return FormKeyPress(character); });
  HelpForm = this;
}

THelpForm::~THelpForm() {
  if (HelpForm == this) HelpForm = nullptr;
}

void THelpForm::FormShow() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QSize size = screen->geometry().size();
    // Leaves half the spare width and height of the primary screen on each side. With no primary
    // screen the dialog stays where it is.
    move((size.width() - width()) / 2, (size.height() - height()) / 2);
  }
  setWindowTitle(QGuiApplication::applicationDisplayName());
}

bool THelpForm::FormKeyPress(char32_t character) {
  if (character != 27) return false;
  reject();
  return true;
}

void THelpForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

}  // namespace versana
