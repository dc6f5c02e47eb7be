// The settings dialog opened from the main window: working copies, the live
// preview, OK, Cancel and the keys, and what the main window takes over.
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

#include "config.h"
#include "qt1251.h"
#include "reader_fixture.h"

namespace versana {
namespace {

constexpr TColor kGreen = 0x00008000;
constexpr TColor kNavy = 0x00800000;
constexpr TColor kYellow = 0x0000FFFF;

// Fixture with a default module and a language whose preview text holds `%s` and names a word to
// show as selected. Each test opens the dialog through WhileOpen and sets the main window's values
// before opening.
class ConfigDialogTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    WriteDefaultModule();
    WriteLanguage({"ConfigDemoString=В начале сотворил Бог небо.%sЗемля же была безвидна.",
                   "ConfigDemoStringSelected=Бог", "CrossReferences=Параллели"});
    Start();
    // A whole chapter is shown before the dialog is made, and the start's messages are cleared.
    form_->ShowPassage(1, 1, 1, kWholeChapter);
    TakeMessages();
    dialog_ = new TConfigForm(form_.get());  // owned by the main window
    // The choosers answer at once: the colour queued for each call, or
    // "closed without choosing" when none is left.
    dialog_->ChooseColor = [this](TColor& color) {
      // Each call takes the first queued colour, so a test queueing three colours gets them in the
      // order its labels are clicked.
      if (colors_.empty()) return false;
      color = colors_.front();
      colors_.erase(colors_.begin());
      return true;
    };
    dialog_->ChooseFont = [this](QFont& font) {
      // The default `font_` has an empty family, which reports the chooser closed; otherwise every
      // call gives the same font.
      if (font_.family().isEmpty()) return false;
      font = font_;
      return true;
    };
  }

  // Opens the dialog as F9 does, runs `act` while it is up, and closes it
  // as cancelled if `act` left it open.
  void WhileOpen(const std::function<void(TConfigForm&)>& act) {
    // The call is queued before the click and runs once events are processed while the dialog is
    // up; tests then read the main window's values right after WhileOpen returns.
    QTimer::singleShot(0, form_.get(), [this, act] {
      act(*dialog_);
      // A test that neither presses OK nor closes the dialog thus ends as a Cancel, which the
      // column and line-spacing tests rely on.
      if (dialog_->isVisible()) dialog_->reject();
    });
    form_->ConfigButtonClick();
  }

  // The key goes to the dialog's window, so it reaches whichever widget has the focus.
  void Press(Qt::Key key) { QTest::keyClick(dialog_->windowHandle(), key); }

  TConfigForm* dialog_ = nullptr;
  std::vector<TColor> colors_;
  // Empty until a test sets a family, so the font chooser refuses by default.
  QFont font_{QString()};
};

TEST_F(ConfigDialogTest, OpensWithTheMainWindowsValuesAndTheFormattedPreview) {
  form_->TextSelColor = kNavy;
  form_->RememberLastPlace = true;
  form_->AlwaysUseDesiredFont = false;
  WhileOpen([this](TConfigForm& dialog) {
    // The `%s` in the preview string becomes an empty line between the two sentences.
    EXPECT_EQ(Utf(dialog.CMemo->Text()), "В начале сотворил Бог небо.\r\n\r\nЗемля же была безвидна.");
    EXPECT_EQ(dialog.NewSelColor, kNavy);
    // The preview has one colour rule: the selected word, converted with Cp, in the selection
    // colour.
    ASSERT_EQ(dialog.CMemo->ColorRules().Count(), 1);
    const TColorRule& rule = dialog.CMemo->ColorRules().Items(0);
    EXPECT_EQ(rule.Keywords, std::vector<std::string>{Cp("Бог")});
    EXPECT_EQ(rule.DefKeyColor, kNavy);
    EXPECT_TRUE(dialog.RememberPlaceCheckBox->isChecked());
    EXPECT_FALSE(dialog.DesiredFontCheckBox->isChecked());
    // Enabled because the current page does not use its module's font; see the test that locks the
    // label.
    EXPECT_TRUE(dialog.FontLabel->isEnabled());
    EXPECT_EQ(dialog.CMemo->font(), form_->MainMemo->font());
  });
}

TEST_F(ConfigDialogTest, ThePreviewTakesANewHighlightColourAtOnce) {
  colors_ = {kGreen};
  WhileOpen([](TConfigForm& dialog) {
    // The dialog starts on the font and colour page; choosing a colour moves it to the preview.
    ASSERT_EQ(dialog.PageControl1->currentWidget(), dialog.FontColorTabSheet);
    QTest::mouseClick(dialog.SelColorLabel, Qt::LeftButton);
    EXPECT_EQ(dialog.NewSelColor, kGreen);
    EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.PreviewTabSheet);
    EXPECT_EQ(dialog.CMemo->ColorRules().Items(0).DefKeyColor, kGreen);
    // The coloured run over "Бог" (characters 18 to 20) has the new colour.
    dialog.CMemo->PaintColored(false);
    bool found = false;
    for (int i = 0; i < dialog.CMemo->RunCount(); ++i) {
      const TKeyDescr& run = dialog.CMemo->Runs()[i];
      if (run.IsKeyword && run.StartPos == 18 && run.EndPos == 20) {
        EXPECT_EQ(run.Color, kGreen);
        found = true;
      }
    }
    EXPECT_TRUE(found) << "no run over the selected word";
  });
}

// No colour is queued and `font_` is empty, so both choosers refuse; the colour and font stay, but
// the page still switches to the preview.
TEST_F(ConfigDialogTest, AChooserClosedWithoutChoiceKeepsTheWorkingCopy) {
  form_->TextColor = kNavy;
  WhileOpen([this](TConfigForm& dialog) {
    dialog.TextColorLabelClick();
    EXPECT_EQ(dialog.NewTextColor, kNavy);
    EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.PreviewTabSheet);
    dialog.FontLabelClick();
    EXPECT_EQ(dialog.CMemo->font(), form_->MainMemo->font());
  });
}

TEST_F(ConfigDialogTest, CancelAndEscKeepEverything) {
  // Each way of closing gets a fresh round: the main window's values are reset and three colours
  // and a font are queued, so every working copy changes before the dialog closes.
  const std::vector<std::pair<const char*, std::function<void(TConfigForm&)>>> closes = {
      {"Cancel button", [](TConfigForm& dialog) { dialog.CancelButton->click(); }},
      {"Esc", [](TConfigForm& dialog) { QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape); }},
  };
  for (const auto& entry : closes) {
    const char* name = entry.first;
    const auto& close = entry.second;
    form_->TextColor = clWindowText;
    form_->TextBGColor = clWindow;
    form_->TextSelColor = kNavy;
    form_->RememberLastPlace = false;
    const QFont fontBefore = form_->MainMemo->font();
    const std::string nameBefore = form_->MemoFontName;
    colors_ = {kGreen, kYellow, kGreen};
    font_ = QFont("DejaVu Sans");
    WhileOpen([&](TConfigForm& dialog) {
      dialog.TextColorLabelClick();
      dialog.BGColorLabelClick();
      dialog.SelColorLabelClick();
      dialog.FontLabelClick();
      dialog.RememberPlaceCheckBox->setChecked(true);
      close(dialog);
      // The dialog is already hidden and Rejected, so WhileOpen's own reject does nothing.
      EXPECT_FALSE(dialog.isVisible()) << name;
      EXPECT_EQ(dialog.result(), QDialog::Rejected) << name;
    });
    EXPECT_EQ(form_->TextColor, clWindowText) << name;
    EXPECT_EQ(form_->TextBGColor, clWindow) << name;
    EXPECT_EQ(form_->TextSelColor, kNavy) << name;
    EXPECT_FALSE(form_->RememberLastPlace) << name;
    EXPECT_EQ(form_->MainMemo->font(), fontBefore) << name;
    EXPECT_EQ(form_->MemoFontName, nameBefore) << name;
    // The main memo's colour is untouched as well, so nothing of the preview reaches the main
    // window.
    EXPECT_EQ(form_->MainMemo->TextColor(), clWindowText) << name;
    // The next opening starts from the main window's values again.
    WhileOpen([&](TConfigForm& dialog) {
      EXPECT_EQ(dialog.NewTextColor, clWindowText) << name;
      EXPECT_FALSE(dialog.RememberPlaceCheckBox->isChecked()) << name;
    });
  }
}

TEST_F(ConfigDialogTest, OKHandsTheChoicesToTheMainWindow) {
  form_->MemoFontCharset = 204;
  // Taken in click order: text, background, then selection.
  colors_ = {kNavy, kYellow, kGreen};
  font_ = QFont("DejaVu Sans");
  WhileOpen([](TConfigForm& dialog) {
    dialog.TextColorLabelClick();
    dialog.BGColorLabelClick();
    dialog.SelColorLabelClick();
    dialog.FontLabelClick();
    dialog.DesiredFontCheckBox->setChecked(false);
    dialog.OKButton->click();
  });
  EXPECT_EQ(form_->TextColor, kNavy);
  EXPECT_EQ(form_->TextBGColor, kYellow);
  EXPECT_EQ(form_->TextSelColor, kGreen);
  EXPECT_FALSE(form_->AlwaysUseDesiredFont);
  EXPECT_EQ(form_->MemoFontName, "DejaVu Sans");
  EXPECT_EQ(form_->MainMemo->font().family(), "DejaVu Sans");
  // Only the name follows the chooser; the character set stays as read.
  EXPECT_EQ(form_->MemoFontCharset, 204);
  EXPECT_EQ(form_->MainMemo->FontCharset, 204);
  EXPECT_EQ(form_->MainMemo->TextColor(), kNavy);
  EXPECT_EQ(form_->MainMemo->BackgroundColor(), kYellow);
  ASSERT_EQ(form_->MainMemo->ColorRules().Count(), 1);
  // The main memo's single rule takes the new selection colour.
  EXPECT_EQ(form_->MainMemo->ColorRules().Items(0).DefKeyColor, kGreen);
}

// Colours "as the desktop" until one is chosen; the radio button tells
// which it is, and "as the desktop" puts the colours back.
TEST_F(ConfigDialogTest, ColoursFollowTheDesktopUntilOneIsChosen) {
  colors_ = {kGreen};
  // Found words keep their stored colour in the rule and are drawn in the
  // page's own while the page follows the desktop.
  EXPECT_TRUE(form_->MainMemo->Look().FoundFollowsPage);
  WhileOpen([](TConfigForm& dialog) {
    EXPECT_TRUE(dialog.DesktopColorsRadio->isChecked());
    EXPECT_TRUE(dialog.CMemo->Look().FoundFollowsPage);
    // Choosing any colour switches the radio to own colours and stops found words following the
    // page in the preview.
    dialog.VerseNumColorLabelClick();
    EXPECT_EQ(dialog.NewVerseNumberColor, kGreen);
    EXPECT_TRUE(dialog.OwnColorsRadio->isChecked());
    EXPECT_FALSE(dialog.CMemo->Look().FoundFollowsPage);
    dialog.OKButton->click();
  });
  EXPECT_EQ(form_->PageLook.VerseNumberColor, kGreen);
  EXPECT_EQ(form_->MainMemo->Look().VerseNumberColor, kGreen);
  EXPECT_FALSE(form_->MainMemo->Look().FoundFollowsPage);
  // The parallel memo takes the same look as the main memo.
  EXPECT_FALSE(form_->findChild<TColorMemo*>("ParallelMemo")->Look().FoundFollowsPage);
  WhileOpen([](TConfigForm& dialog) {
    EXPECT_TRUE(dialog.OwnColorsRadio->isChecked());
    // Going back to the desktop puts the default verse-number colour into the working copy.
    dialog.DesktopColorsRadio->click();
    EXPECT_EQ(dialog.NewVerseNumberColor, kDefaultVerseNumberColor);
    dialog.OKButton->click();
  });
  EXPECT_EQ(form_->PageLook.VerseNumberColor, kDefaultVerseNumberColor);
  EXPECT_TRUE(form_->MainMemo->Look().FoundFollowsPage);
}

TEST_F(ConfigDialogTest, TheReadingColumnIsOfferedAndTaken) {
  WhileOpen([](TConfigForm& dialog) {
    // A column of 0 is offered first; after OK, 70 reaches the page look and both memos.
    EXPECT_EQ(dialog.ColumnSpin->value(), 0);
    // The word for "no limit" comes with the language, after the box was
    // laid out: the box still holds it whole.
    const QLineEdit* edit = dialog.ColumnSpin->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(dialog.ColumnSpin->text()))
        << dialog.ColumnSpin->text().toStdString();
    dialog.ColumnSpin->setValue(70);
    dialog.OKButton->click();
  });
  EXPECT_EQ(form_->PageLook.ColumnChars, 70);
  EXPECT_EQ(form_->MainMemo->Look().ColumnChars, 70);
  EXPECT_EQ(form_->findChild<TColorMemo*>("ParallelMemo")->Look().ColumnChars, 70);
  // Cancel keeps them.
  WhileOpen([](TConfigForm& dialog) {
    EXPECT_EQ(dialog.ColumnSpin->value(), 70);
    // Closing without OK cancels, so 70 stays.
    dialog.ColumnSpin->setValue(0);
  });
  EXPECT_EQ(form_->PageLook.ColumnChars, 70);
}

TEST_F(ConfigDialogTest, TheLineSpacingIsOfferedAndTakenByBothTexts) {
  WhileOpen([](TConfigForm& dialog) {
    EXPECT_EQ(dialog.LineSpacingSpin->value(), 1.0);
    EXPECT_EQ(dialog.LineSpacingSpin->minimum(), 1.0);
    EXPECT_EQ(dialog.LineSpacingSpin->maximum(), 2.0);
    dialog.LineSpacingSpin->setValue(1.4);
    dialog.OKButton->click();
  });
  // The spin's value is kept times 100: 1.4 is stored as 140.
  EXPECT_EQ(form_->PageLook.LineSpacing, 140);
  EXPECT_EQ(form_->MainMemo->Look().LineSpacing, 140);
  EXPECT_EQ(form_->findChild<TColorMemo*>("ParallelMemo")->Look().LineSpacing, 140);
  WhileOpen([](TConfigForm& dialog) {
    EXPECT_EQ(dialog.LineSpacingSpin->value(), 1.4);
    // Closed without OK, so 2.0 is not taken.
    dialog.LineSpacingSpin->setValue(2.0);
  });
  EXPECT_EQ(form_->PageLook.LineSpacing, 140);
}

TEST_F(ConfigDialogTest, TheSearchBoxSettingIsOfferedTakenAndKept) {
  EXPECT_TRUE(form_->SearchEndBox);  // a box after every search, as designed
  WhileOpen([](TConfigForm& dialog) {
    EXPECT_TRUE(dialog.SearchBoxCheckBox->isChecked());
    dialog.SearchBoxCheckBox->setChecked(false);
    dialog.OKButton->click();
  });
  EXPECT_FALSE(form_->SearchEndBox);
  WhileOpen([](TConfigForm& dialog) {
    EXPECT_FALSE(dialog.SearchBoxCheckBox->isChecked());
    dialog.SearchBoxCheckBox->setChecked(true);
    dialog.CancelButton->click();
  });
  EXPECT_FALSE(form_->SearchEndBox);
  form_->close();
  // The setting was written when the window closed and is read back by the new start.
  Start(false);
  EXPECT_FALSE(form_->SearchEndBox);
}

TEST_F(ConfigDialogTest, EnterAcceptsWhereverTheFocusIs) {
  // Return accepts even with the focus on the Cancel button.
  for (const char* focus : {"DesiredFontCheckBox", "CancelButton"}) {
    form_->RememberLastPlace = false;
    WhileOpen([&](TConfigForm& dialog) {
      dialog.RememberPlaceCheckBox->setChecked(true);
      dialog.findChild<QWidget*>(focus)->setFocus();
      Press(Qt::Key_Return);
      EXPECT_EQ(dialog.result(), QDialog::Accepted) << focus;
    });
    EXPECT_TRUE(form_->RememberLastPlace) << focus;
  }
}

TEST_F(ConfigDialogTest, APageInItsModulesFontLocksTheFontLabel) {
  // With the page using its module's font, the label is disabled and a click leaves the dialog on
  // its first page.
  form_->Page().UseDesiredFont = true;
  WhileOpen([](TConfigForm& dialog) {
    EXPECT_FALSE(dialog.FontLabel->isEnabled());
    QTest::mouseClick(dialog.FontLabel, Qt::LeftButton);
    EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.FontColorTabSheet);
  });
  form_->Page().UseDesiredFont = false;
  WhileOpen([](TConfigForm& dialog) { EXPECT_TRUE(dialog.FontLabel->isEnabled()); });
}

TEST_F(ConfigDialogTest, TheLastShownPageIsShownAtTheNextOpening) {
  // Choosing the selection colour leaves the preview shown, and the next opening starts there.
  WhileOpen([](TConfigForm& dialog) { dialog.SelColorLabelClick(); });
  WhileOpen([](TConfigForm& dialog) {
    EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.PreviewTabSheet);
  });
}

}  // namespace
}  // namespace versana
