/*
 * Builds the settings dialog: a font-and-colour page in a scroll area, a preview memo, and OK and
 * Cancel. Each non-spontaneous showing sizes the dialog to the screen, installs an
 * application-wide event filter and loads Values into working colours and controls through
 * FormShow. Label clicks reach the filter, which sends them to a chooser hook; an accepted choice
 * updates a working colour or the memo's font and then the preview. OK copies the working state
 * back into Values. The global ConfigForm points to the newest instance until it is destroyed.
 */
#include "config.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

#include "Message.h"
#include "dialog_buttons.h"
#include "font_as_drawn.h"
#include "message_box.h"
#include "qt1251.h"

namespace versana {

// The constructor sets it, and the destructor clears it only while it still points to that
// instance.
TConfigForm* ConfigForm = nullptr;

namespace {

// The designed client size; FitToTexts may grow the dialog beyond it but never shrinks it below
// it.
constexpr int kClientWidth = 483;
constexpr int kClientHeight = 416;
// What a window manager adds above and below a dialog: its title bar and
// frame, which the dialog's own height leaves out.
constexpr int kFrameRoom = 40;
// The tabs and the buttons with a few rows of settings between them.
constexpr int kLeastHeight = 200;

// QLabel has no click signal, so clicks on these labels are caught by TConfigForm::eventFilter,
// which compares the widget itself; the object name is also the placeholder caption.
QLabel* ClickableLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(name, parent);
  label->setObjectName(name);
  QFont font("Arial");
  font.setPixelSize(13);
  font.setUnderline(true);
  label->setFont(font);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

}  // namespace

TConfigForm::TConfigForm(QWidget* parent) : QDialog(parent) {
  setObjectName("ConfigForm");
  setWindowTitle("ConfigForm");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  QFont designed("Arial");
  designed.setPixelSize(12);
  setFont(designed);
  // With no children yet this gives the designed size; FitToScreen sizes the dialog again before
  // each showing, once its controls and texts exist.
  FitToTexts(this, QSize(kClientWidth, kClientHeight));

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  PageControl1->setMinimumWidth(kClientWidth);
  FontColorTabSheet = new QWidget;
  FontColorTabSheet->setObjectName("FontColorTabSheet");
  PageControl1->addTab(FontColorTabSheet, "FontColorTabSheet");
  // The settings scroll on a screen too low for them all (a large scale).
  FontColorScroll = new QScrollArea(FontColorTabSheet);
  FontColorScroll->setObjectName("FontColorScroll");
  FontColorScroll->setFrameShape(QFrame::NoFrame);
  // A resizable widget stretches the sheet to the viewport's width; with the horizontal bar off,
  // only vertical scrolling remains.
  FontColorScroll->setWidgetResizable(true);
  FontColorScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* sheetLayout = new QVBoxLayout(FontColorTabSheet);
  sheetLayout->setContentsMargins(0, 0, 0, 0);
  sheetLayout->addWidget(FontColorScroll);
  QWidget* sheet = new QWidget;
  sheet->setObjectName("FontColorSettings");
  // Neither the sheet nor the viewport fills its background, so the tab page's own background
  // shows through the scroll area.
  sheet->setAutoFillBackground(false);
  FontColorScroll->setWidget(sheet);
  FontColorScroll->viewport()->setAutoFillBackground(false);
  FontLabel = ClickableLabel("FontLabel", sheet);
  TextColorLabel = ClickableLabel("TextColorLabel", sheet);
  BGColorLabel = ClickableLabel("BGColorLabel", sheet);
  SelColorLabel = ClickableLabel("SelColorLabel", sheet);
  VerseNumColorLabel = ClickableLabel("VerseNumColorLabel", sheet);
  VerseNumSample = new QLabel(QStringLiteral(" 1  2  3 "), sheet);
  VerseNumSample->setObjectName("VerseNumSample");
  VerseNumSample->setAutoFillBackground(true);
  DesktopColorsRadio = new QRadioButton("DesktopColorsRadio", sheet);
  DesktopColorsRadio->setObjectName("DesktopColorsRadio");
  OwnColorsRadio = new QRadioButton("OwnColorsRadio", sheet);
  OwnColorsRadio->setObjectName("OwnColorsRadio");
  ColumnLabel = new QLabel("ColumnLabel", sheet);
  ColumnLabel->setObjectName("ColumnLabel");
  ColumnSpin = new QSpinBox(sheet);
  ColumnSpin->setObjectName("ColumnSpin");
  ColumnSpin->setRange(0, kMaxColumnChars);
  ColumnSpin->setSingleStep(5);
  auto* pageRow = new QHBoxLayout;
  pageRow->addWidget(ColumnLabel);
  pageRow->addWidget(ColumnSpin);
  LineSpacingLabel = new QLabel("LineSpacingLabel", sheet);
  LineSpacingLabel->setObjectName("LineSpacingLabel");
  LineSpacingSpin = new QDoubleSpinBox(sheet);
  LineSpacingSpin->setObjectName("LineSpacingSpin");
  // The box shows lines while Values.LineSpacing holds hundredths: a stored 150 shows as 1.5, and
  // OK multiplies by 100 again.
  LineSpacingSpin->setRange(kMinLineSpacing / 100.0, kMaxLineSpacing / 100.0);
  LineSpacingSpin->setDecimals(1);
  LineSpacingSpin->setSingleStep(0.1);
  pageRow->addSpacing(12);
  pageRow->addWidget(LineSpacingLabel);
  pageRow->addWidget(LineSpacingSpin);
  pageRow->addStretch();
  auto* colorChoice = new QHBoxLayout;
  colorChoice->addWidget(DesktopColorsRadio);
  colorChoice->addWidget(OwnColorsRadio);
  colorChoice->addStretch();
  GroupBox1 = new QGroupBox(sheet);
  GroupBox1->setObjectName("GroupBox1");
  DesiredFontCheckBox = new QCheckBox("DesiredFontCheckBox", GroupBox1);
  DesiredFontCheckBox->setObjectName("DesiredFontCheckBox");
  RememberPlaceCheckBox = new QCheckBox("RememberPlaceCheckBox", GroupBox1);
  RememberPlaceCheckBox->setObjectName("RememberPlaceCheckBox");
  SearchBoxCheckBox = new QCheckBox("SearchBoxCheckBox", GroupBox1);
  SearchBoxCheckBox->setObjectName("SearchBoxCheckBox");
  auto* checks = new QVBoxLayout(GroupBox1);
  checks->addWidget(DesiredFontCheckBox);
  checks->addWidget(RememberPlaceCheckBox);
  checks->addWidget(SearchBoxCheckBox);
  auto* fontPage = new QVBoxLayout(sheet);
  fontPage->setContentsMargins(16, 12, 16, 8);
  fontPage->setSpacing(10);
  fontPage->addWidget(FontLabel);
  fontPage->addLayout(colorChoice);
  fontPage->addWidget(TextColorLabel);
  fontPage->addWidget(BGColorLabel);
  fontPage->addWidget(SelColorLabel);
  auto* verseNumRow = new QHBoxLayout;
  verseNumRow->addWidget(VerseNumColorLabel);
  verseNumRow->addWidget(VerseNumSample);
  verseNumRow->addStretch();
  fontPage->addLayout(verseNumRow);
  fontPage->addLayout(pageRow);
  fontPage->addStretch();
  fontPage->addWidget(GroupBox1);
  // The Maximum horizontal policy keeps each clickable label no wider than its text, so only a
  // click on the text opens a chooser.
  for (QLabel* label : {FontLabel, TextColorLabel, BGColorLabel, SelColorLabel, VerseNumColorLabel})
    label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);

  PreviewTabSheet = new QWidget;
  PreviewTabSheet->setObjectName("PreviewTabSheet");
  PageControl1->addTab(PreviewTabSheet, "PreviewTabSheet");
  CMemo = new TColorMemo(PreviewTabSheet);
  CMemo->setObjectName("CMemo");
  CMemo->setReadOnly(true);
  CMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* previewPage = new QVBoxLayout(PreviewTabSheet);
  previewPage->setContentsMargins(5, 5, 5, 5);
  previewPage->addWidget(CMemo);
  PageControl1->setCurrentWidget(FontColorTabSheet);

  const DialogButtons buttons = MakeDialogButtons(this, 20);
  OKButton = buttons.OKButton;
  CancelButton = buttons.CancelButton;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(PageControl1, 1);
  layout->addStretch();
  layout->addLayout(buttons.Row);
  layout->addStretch();

  // The choosers are stored as members, so FontLabelClick and ChooseColorFor call whichever
  // function is assigned later.
  ChooseFont = [this](QFont& font) { return DefaultChooseFont(font); };
  ChooseColor = [this](TColor& color) { return DefaultChooseColor(color); };

  // Both buttons go to one handler, which reads OwnColorsRadio to decide.
  connect(DesktopColorsRadio, &QRadioButton::clicked, this, &TConfigForm::ColorChoiceClick);
  connect(OwnColorsRadio, &QRadioButton::clicked, this, &TConfigForm::ColorChoiceClick);
  connect(OKButton, &QPushButton::clicked, this, &TConfigForm::OKButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TConfigForm::CancelButtonClick);
  // Centred once here; FitToScreen moves the dialog later only when it reaches off the screen.
  CentreOnScreen(this);
  ConfigForm = this;
}

TConfigForm::~TConfigForm() {
  // The filter also comes off here because a dialog can be destroyed while it is still shown.
  qApp->removeEventFilter(this);
  if (ConfigForm == this) ConfigForm = nullptr;
}

// Called from showEvent after the filter is installed; the caller must fill Values before the
// dialog is shown.
void TConfigForm::FormShow() {
  CMemo->SetText(FormatMessageOrAsIs(Message("ConfigDemoString"), std::string("\r\n\r\n")));
  NewTextColor = Values.TextColor;
  NewBGColor = Values.TextBGColor;
  NewSelColor = Values.TextSelColor;
  NewVerseNumberColor = Values.VerseNumberColor;
  ColumnSpin->setSpecialValueText(ToQt(Message("ColumnNone")));
  {
    // The box was laid out before the language gave it its word for "no
    // limit"; a box made now with that word tells the width it needs.
    QSpinBox probe;
    // The probe has the same font, range and special text, so its size hint covers the widest text
    // the box can show.
    probe.setFont(ColumnSpin->font());
    probe.setRange(ColumnSpin->minimum(), ColumnSpin->maximum());
    probe.setSpecialValueText(ColumnSpin->specialValueText());
    ColumnSpin->setMinimumWidth(probe.sizeHint().width());
  }
  ColumnSpin->setValue(Values.ColumnChars);
  LineSpacingSpin->setValue(Values.LineSpacing / 100.0);
  // The radio follows the working colours: FollowsDesktop decides whether they count as the
  // desktop's.
  ShowColorChoice(!FollowsDesktop(NewChoice()));
  CMemo->setFont(Values.MemoFont);
  RefreshPreview();
  // A disabled label's clicks are dropped by eventFilter's isEnabled test, so the font cannot be
  // changed here.
  FontLabel->setEnabled(!Values.PageUsesDesiredFont);
  DesiredFontCheckBox->setChecked(Values.AlwaysUseDesiredFont);
  RememberPlaceCheckBox->setChecked(Values.RememberLastPlace);
  SearchBoxCheckBox->setChecked(Values.SearchEndBox);
}

// The highlight rule is rebuilt between BeginUpdate and EndUpdate, and it marks the demo's
// selected word in the working found colour.
void TConfigForm::RefreshPreview() {
  TDrawRules& rules = CMemo->ColorRules();
  rules.BeginUpdate();
  TColorRule& rule = SetHighlightRule(rules, NewSelColor, false);
  rule.Keywords.push_back(Message("ConfigDemoStringSelected"));
  rules.EndUpdate();
  CMemo->SetTextColor(NewTextColor);
  CMemo->SetBackgroundColor(NewBGColor);
  TPageLook look = CMemo->Look();
  look.FoundFollowsPage = FollowsDesktop(NewChoice());
  CMemo->SetLook(look);
  // Verse numbers as the page draws them: smaller, on the page's colour.
  QPalette sample = VerseNumSample->palette();
  // This is read after SetBackgroundColor above, so the sample sits on the background just
  // applied.
  sample.setColor(QPalette::Window, CMemo->palette().color(QPalette::Base));
  sample.setColor(QPalette::WindowText, ResolveColor(NewVerseNumberColor));
  VerseNumSample->setPalette(sample);
  QFont small = CMemo->font();
  // The sample is drawn at three quarters of the size: 16 px gives 12 px and 12 pt gives 9 pt,
  // while 1 px gives 0, which is raised to 1.
  if (small.pixelSize() > 0)
    small.setPixelSize(std::max(1, small.pixelSize() * 3 / 4));
  else
    small.setPointSizeF(small.pointSizeF() * 0.75);
  VerseNumSample->setFont(small);
  CMemo->ClickAtOrigin();
}

void TConfigForm::FontLabelClick() {
  QFont font = CMemo->font();
  // The memo's font is the working font that OK reads. The preview tab is shown even when the
  // chooser is cancelled.
  if (ChooseFont && ChooseFont(font)) CMemo->setFont(font);
  PageControl1->setCurrentWidget(PreviewTabSheet);
}

void TConfigForm::ChooseColorFor(TColor& color) {
  // The chooser works on a copy, so a chooser that changes its argument and then returns false
  // still leaves the colour untouched.
  TColor chosen = color;
  if (ChooseColor && ChooseColor(chosen)) color = chosen;
  // A chosen colour may match or leave the desktop set, so the radio is recomputed before the
  // preview is refreshed.
  ShowColorChoice(!FollowsDesktop(NewChoice()));
  PageControl1->setCurrentWidget(PreviewTabSheet);
  RefreshPreview();
}

// Passes the working member by reference, so an accepted colour lands in it directly.
void TConfigForm::TextColorLabelClick() { ChooseColorFor(NewTextColor); }

void TConfigForm::BGColorLabelClick() { ChooseColorFor(NewBGColor); }

void TConfigForm::SelColorLabelClick() { ChooseColorFor(NewSelColor); }

void TConfigForm::VerseNumColorLabelClick() { ChooseColorFor(NewVerseNumberColor); }

TColorChoice TConfigForm::NewChoice() const {
  // Aggregate initialisation, so the order must follow TColorChoice's fields: text, background,
  // found, verse number.
  return TColorChoice{NewTextColor, NewBGColor, NewSelColor, NewVerseNumberColor};
}

void TConfigForm::ShowColorChoice(bool own) {
  OwnColorsRadio->setChecked(own);
  DesktopColorsRadio->setChecked(!own);
}

void TConfigForm::ColorChoiceClick() {
  // clicked fires after the check has changed, so this reads the new choice. Choosing own colours
  // keeps the current working colours as they are.
  const bool own = OwnColorsRadio->isChecked();
  if (!own) {
    // A default-constructed TColorChoice holds the desktop colours that all four working colours
    // return to.
    const TColorChoice desktop;
    NewTextColor = desktop.Text;
    NewBGColor = desktop.Background;
    NewSelColor = desktop.Found;
    NewVerseNumberColor = desktop.VerseNumber;
  }
  ShowColorChoice(own);
  RefreshPreview();
}

void TConfigForm::OKButtonClick() {
  // The font comes from the memo, where FontLabelClick applied the choice; its family is converted
  // to 1251 for MemoFontName.
  Values.MemoFont = CMemo->font();
  Values.MemoFontName = FromQt(CMemo->font().family());
  Values.TextBGColor = NewBGColor;
  Values.TextColor = NewTextColor;
  Values.TextSelColor = NewSelColor;
  Values.VerseNumberColor = NewVerseNumberColor;
  Values.ColumnChars = ColumnSpin->value();
  // lround rather than truncation, so a spin value whose product lands just under 130, say, still
  // stores 130.
  Values.LineSpacing = static_cast<int>(std::lround(LineSpacingSpin->value() * 100));
  Values.AlwaysUseDesiredFont = DesiredFontCheckBox->isChecked();
  Values.RememberLastPlace = RememberPlaceCheckBox->isChecked();
  Values.SearchEndBox = SearchBoxCheckBox->isChecked();
  accept();
}

void TConfigForm::CancelButtonClick() { reject(); }

// Any other key returns false and goes on to the focused control.
bool TConfigForm::FormKeyPress(int key) {
  switch (key) {
    case Qt::Key_Escape:
      CancelButtonClick();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      OKButtonClick();
      return true;
    default:
      return false;
  }
}

void TConfigForm::FitToScreen() {
  // First as tall as every setting needs, then no taller than the screen.
  QWidget* sheet = FontColorScroll->widget();
  // The scroll area first takes the sheet's full height, so the dialog is sized to show every
  // setting; it is released below only when the screen is too low.
  FontColorScroll->setMinimumHeight(sheet->minimumSizeHint().height());
  // As wide as the settings with the scroll bar beside them, which shows
  // when the screen is too low for them all.
  FontColorScroll->setMinimumWidth(sheet->minimumSizeHint().width() +
                                   FontColorScroll->verticalScrollBar()->sizeHint().width());
  // The tab control is as wide as designed, or as its widest page needs.
  PageControl1->setMinimumWidth(std::max(kClientWidth, PageControl1->minimumSizeHint().width()));
  FitToTexts(this, QSize(kClientWidth, kClientHeight));
  const QScreen* shown = screen();
  if (shown == nullptr) return;
  const QRect room = shown->availableGeometry();
  // Example: with 700 px available and a dialog 800 px tall, 800 + 40 > 700, so the height becomes
  // max(660, 200) = 660 and the settings scroll.
  if (height() + kFrameRoom > room.height()) {
    FontColorScroll->setMinimumHeight(0);
    setFixedSize(width(), std::max(room.height() - kFrameRoom, kLeastHeight));
  }
  // A dialog reaching off the screen is centred on it again, title bar
  // and all; one the reader moved elsewhere on the screen stays there.
  if (y() < room.top() || y() + height() + kFrameRoom > room.bottom() + 1)
    move(x(), room.top() + std::max(0, (room.height() - height() - kFrameRoom) / 2));
}

void TConfigForm::showEvent(QShowEvent* event) {
  // Spontaneous shows come from the window system, such as restoring a minimised window; they skip
  // refitting and reloading, so choices in progress are kept.
  if (!event->spontaneous()) FitToScreen();
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  // The window sees keys and label clicks before its controls do.
  qApp->installEventFilter(this);
  FormShow();
}

void TConfigForm::hideEvent(QHideEvent* event) {
  // This matches installation: only a non-spontaneous hide, such as accept or reject, removes the
  // filter.
  if (!event->spontaneous()) qApp->removeEventFilter(this);
  QDialog::hideEvent(event);
}

bool TConfigForm::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  // Chooser dialogs opened from here are windows of their own, so their keys and clicks pass
  // through untouched.
  if (widget == nullptr || widget->window() != this) return false;
  if (event->type() == QEvent::KeyPress) {
    // Acted on once, where the key starts.
    if (widget != focusWidget() && !(focusWidget() == nullptr && widget == this)) return false;
    return FormKeyPress(static_cast<QKeyEvent*>(event)->key());
  }
  // Returning true consumes the release, so the label never sees the click that opened its
  // chooser.
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && widget->isEnabled()) {
    if (widget == FontLabel) {
      FontLabelClick();
      return true;
    }
    if (widget == TextColorLabel) {
      TextColorLabelClick();
      return true;
    }
    if (widget == BGColorLabel) {
      BGColorLabelClick();
      return true;
    }
    if (widget == SelColorLabel) {
      SelColorLabelClick();
      return true;
    }
    if (widget == VerseNumColorLabel) {
      VerseNumColorLabelClick();
      return true;
    }
  }
  return false;
}

bool TConfigForm::DefaultChooseFont(QFont& font) {
  // FontAsDrawn lets the chooser preselect the face actually drawn; ScalableFonts limits the list
  // to scalable fonts.
  QFontDialog dialog(FontAsDrawn(font), this);
  dialog.setObjectName("FontDialog1");
  dialog.setOption(QFontDialog::ScalableFonts);
  if (dialog.exec() != QDialog::Accepted) return false;
  font = dialog.selectedFont();
  return true;
}

QColor TConfigForm::ResolveColor(TColor color) const {
  TPageRole role = TPageRole::Text;
  // A page-role colour is first turned into a concrete colour for a dark or light background,
  // judged by the memo's current Base colour.
  if (PageRoleOf(color, role)) {
    const QColor base = CMemo->palette().color(QPalette::Base);
    color = PageColor(role, IsDarkBackground(RGBColor(static_cast<unsigned>(base.red()),
                                                      static_cast<unsigned>(base.green()),
                                                      static_cast<unsigned>(base.blue()))));
  }
  if (color & kSystemColorBit)
    return CMemo->palette().color(color == clWindow ? QPalette::Base : QPalette::Text);
  // A plain TColor holds red in its low byte, green in the next and blue in the third: 0x000000FF
  // is pure red.
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

bool TConfigForm::DefaultChooseColor(TColor& color) {
  QColorDialog dialog(ResolveColor(color), this);
  dialog.setObjectName("ColorDialog1");
  if (dialog.exec() != QDialog::Accepted) return false;
  const QColor chosen = dialog.selectedColor();
  // The result is always plain RGB, so a system or page-role colour becomes fixed once a colour is
  // accepted.
  color = RGBColor(static_cast<unsigned>(chosen.red()), static_cast<unsigned>(chosen.green()),
                   static_cast<unsigned>(chosen.blue()));
  return true;
}

}  // namespace versana
