// TConfigForm: the reading text's font and colours, and three settings, with a
// live preview.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <string>

#include "ColMemo.h"

namespace versana {

// The main window's settings the dialog shows and, after OK, hands back.
struct TConfigValues {
  TColor TextColor = clWindowText;
  TColor TextBGColor = clWindow;
  TColor TextSelColor = 0x000000FF;
  TColor VerseNumberColor = kDefaultVerseNumberColor;
  int ColumnChars = 0;  // 0: the whole width
  int LineSpacing = kMinLineSpacing;  // hundredths of a line
  QFont MemoFont;            // the main text's font as it is shown
  std::string MemoFontName;  // 1251; OK sets it to the chosen font's name
  bool AlwaysUseDesiredFont = true;
  bool RememberLastPlace = false;
  bool SearchEndBox = true;
  // The current page shows its module's own font: the font stays as it is.
  bool PageUsesDesiredFont = false;
};

class TConfigForm : public QDialog {
  Q_OBJECT

 public:
  explicit TConfigForm(QWidget* parent = nullptr);
  ~TConfigForm() override;

  // Set by the caller before the dialog is shown; OK writes the choices
  // back into it. Cancel and Esc leave it as it was.
  TConfigValues Values;

  // Working copies of the colours being chosen (the settings' colour form).
  TColor NewTextColor = clWindowText;
  TColor NewBGColor = clWindow;
  TColor NewSelColor = 0x000000FF;
  TColor NewVerseNumberColor = kDefaultVerseNumberColor;

  // The choosers. Each starts from its argument and returns true with the
  // accepted choice in it, or false when the reader closed it without one.
  // The defaults open the platform's modal font and colour choosers; tests
  // replace them.
  std::function<bool(QFont& font)> ChooseFont;
  std::function<bool(TColor& color)> ChooseColor;

  // The dialog's handlers.
  void FormShow();
  void FontLabelClick();
  void TextColorLabelClick();
  void BGColorLabelClick();
  void SelColorLabelClick();
  void VerseNumColorLabelClick();
  // "As the desktop" puts every colour back to its default; a colour
  // chosen makes the colours the reader's own.
  void ColorChoiceClick();
  void OKButtonClick();
  void CancelButtonClick();
  // Esc cancels, Enter accepts, wherever the focus is; true when consumed.
  bool FormKeyPress(int key);
  // The preview shows the working colours and the one highlight rule.
  void RefreshPreview();

  QTabWidget* PageControl1;
  QWidget* FontColorTabSheet;
  QScrollArea* FontColorScroll;  // holds the settings of the page
  QLabel* FontLabel;
  QLabel* TextColorLabel;
  QLabel* BGColorLabel;
  QLabel* SelColorLabel;
  QLabel* VerseNumColorLabel;
  QLabel* VerseNumSample;  // the verse numbers' preview
  QRadioButton* DesktopColorsRadio;
  QRadioButton* OwnColorsRadio;
  QLabel* ColumnLabel;
  QSpinBox* ColumnSpin;  // its lowest value, 0, reads "none"
  QLabel* LineSpacingLabel;
  QDoubleSpinBox* LineSpacingSpin;  // 1.0 to 2.0 lines

  QGroupBox* GroupBox1;
  QCheckBox* DesiredFontCheckBox;
  QCheckBox* RememberPlaceCheckBox;
  QCheckBox* SearchBoxCheckBox;
  QWidget* PreviewTabSheet;
  TColorMemo* CMemo;
  QPushButton* OKButton;
  QPushButton* CancelButton;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The designed size, or as much of it as the screen holds: the settings
  // scroll then.
  void FitToScreen();
  void ChooseColorFor(TColor& color);
  bool DefaultChooseFont(QFont& font);
  bool DefaultChooseColor(TColor& color);
  QColor ResolveColor(TColor color) const;
  // The working colours as one choice.
  TColorChoice NewChoice() const;
  // Checks the radio button of the choice.
  void ShowColorChoice(bool own);
};

// The one settings dialog of the program, or nullptr before it is created.
extern TConfigForm* ConfigForm;

}  // namespace versana
