#include "config.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dialog_buttons.h"

namespace versana {

TConfigForm* ConfigForm = nullptr;

namespace {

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

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  PageControl1->setFixedSize(483, 265);
  FontColorTabSheet = new QWidget;
  FontColorTabSheet->setObjectName("FontColorTabSheet");
  PageControl1->addTab(FontColorTabSheet, "FontColorTabSheet");
  FontLabel = ClickableLabel("FontLabel", FontColorTabSheet);
  TextColorLabel = ClickableLabel("TextColorLabel", FontColorTabSheet);
  BGColorLabel = ClickableLabel("BGColorLabel", FontColorTabSheet);
  SelColorLabel = ClickableLabel("SelColorLabel", FontColorTabSheet);
  GroupBox1 = new QGroupBox(FontColorTabSheet);
  GroupBox1->setObjectName("GroupBox1");
  DesiredFontCheckBox = new QCheckBox("DesiredFontCheckBox", GroupBox1);
  DesiredFontCheckBox->setObjectName("DesiredFontCheckBox");
  RememberPlaceCheckBox = new QCheckBox("RememberPlaceCheckBox", GroupBox1);
  RememberPlaceCheckBox->setObjectName("RememberPlaceCheckBox");
  auto* checks = new QVBoxLayout(GroupBox1);
  checks->addWidget(DesiredFontCheckBox);
  checks->addWidget(RememberPlaceCheckBox);
  auto* fontPage = new QVBoxLayout(FontColorTabSheet);
  fontPage->addWidget(FontLabel);
  fontPage->addWidget(TextColorLabel);
  fontPage->addWidget(BGColorLabel);
  fontPage->addWidget(SelColorLabel);
  fontPage->addStretch();
  fontPage->addWidget(GroupBox1);

  PreviewTabSheet = new QWidget;
  PreviewTabSheet->setObjectName("PreviewTabSheet");
  PageControl1->addTab(PreviewTabSheet, "PreviewTabSheet");
  CMemo = new TColorMemo(PreviewTabSheet);
  CMemo->setObjectName("CMemo");
  CMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* previewPage = new QVBoxLayout(PreviewTabSheet);
  previewPage->setContentsMargins(5, 5, 5, 5);
  previewPage->addWidget(CMemo);
  PageControl1->setCurrentWidget(FontColorTabSheet);

  const DialogButtons buttons = MakeDialogButtons(this);
  OKButton = buttons.OKButton;
  CancelButton = buttons.CancelButton;
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  buttonRow->addWidget(OKButton);
  buttonRow->addWidget(CancelButton);
  buttonRow->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1);
  layout->addLayout(buttonRow);

  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  ConfigForm = this;
}

TConfigForm::~TConfigForm() {
  if (ConfigForm == this) ConfigForm = nullptr;
}

}  // namespace versana
