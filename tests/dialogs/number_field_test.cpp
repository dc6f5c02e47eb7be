// Number fields: what their text reads as, and how range and keys keep it.
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "number_range.h"
#include "spin_edit.h"

namespace versana {
namespace {

// FieldValue reads the whole text as a decimal int; an empty text, a lone sign, a blank, a letter
// or a value past the int range gives the minimum instead, so " 3" reads as 7.
TEST(FieldValueTest, ReadsDecimalNumbersAndTheMinimumForAnythingElse) {
  struct Case {
    std::string text;
    int expected;
  };
  const int min = 7;
  const Case cases[] = {
      {"12", 12},       {"007", 7},   {"-5", -5},          {"0", 0},
      {"2147483647", 2147483647},     {"-2147483648", -2147483647 - 1},
      {"", min},        {"-", min},   {"abc", min},        {"1 2", min},
      {" 3", min},      {"3x", min},  {"2147483648", min}, {"99999999999999999999", min},
  };
  for (const Case& c : cases) EXPECT_EQ(FieldValue(c.text, min), c.expected) << "'" << c.text << "'";
}

// With min equal to max the value passes unchanged, as 5 and -3 in 1..1 show; with min above max,
// as 0 in 1..0, the value is raised to min.
TEST(WithinRangeTest, PullsIntoTheRangeUnlessItsEndsAreEqual) {
  struct Case {
    int value, min, max, expected;
  };
  const Case cases[] = {
      {0, 1, 200, 1},   {300, 1, 200, 200}, {50, 1, 200, 50},
      {1, 1, 200, 1},   {200, 1, 200, 200}, {5, 1, 1, 5},
      {-3, 1, 1, -3},   {0, 1, 0, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WithinRange(c.value, c.min, c.max), c.expected)
        << c.value << " in " << c.min << ".." << c.max;
}

class SpinEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(200, 100);
    edit_ = new TSpinEdit(&window_);
    other_ = new QLineEdit(&window_);
    other_->move(0, 50);
    edit_->SetRange(1, 200);
    edit_->SetValue(1);
    window_.show();
    window_.activateWindow();
    // Key clicks reach the field only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    edit_->setFocus();
  }

  void Type(const QString& text) {
    edit_->selectAll();
    QTest::keyClicks(edit_, text);
  }
  void Leave() {
    other_->setFocus();
    // Processing events lets the field handle losing focus, which is where a value is pulled into
    // range.
    QApplication::processEvents();
  }
  QString Shown() const { return edit_->text(); }

  QWidget window_;
  TSpinEdit* edit_ = nullptr;
  QLineEdit* other_ = nullptr;
};

TEST_F(SpinEditTest, ANumberAboveTheRangeStaysWhileTypedAndIsPulledBackOnLeaving) {
  int changes = 0;
  QObject::connect(edit_, &TSpinEdit::Changed, [&changes] { ++changes; });
  Type("300");
  EXPECT_EQ(edit_->Value(), 300);
  // Changed fires once per key, for 3, 30 and 300, and none of them is clamped while typing.
  EXPECT_EQ(changes, 3);
  Leave();
  EXPECT_EQ(edit_->Value(), 200);
  EXPECT_EQ(Shown(), "200");
}

TEST_F(SpinEditTest, TheArrowsStopAtTheEnds) {
  edit_->SetValue(199);
  QTest::keyClick(edit_, Qt::Key_Up);
  QTest::keyClick(edit_, Qt::Key_Up);
  EXPECT_EQ(edit_->Value(), 200);
  edit_->SetValue(2);
  QTest::keyClick(edit_, Qt::Key_Down);
  QTest::keyClick(edit_, Qt::Key_Down);
  EXPECT_EQ(edit_->Value(), 1);
}

TEST_F(SpinEditTest, ARangeWithEqualEndsImposesNoBound) {
  edit_->SetRange(1, 1);
  edit_->SetValue(1);
  QTest::keyClick(edit_, Qt::Key_Up);
  // Equal ends remove the bound, so Up from 1 goes to 2 and 900 is kept.
  EXPECT_EQ(edit_->Value(), 2);
  Type("75");
  Leave();
  EXPECT_EQ(edit_->Value(), 75);
  edit_->SetValue(900);
  EXPECT_EQ(edit_->Value(), 900);
}

TEST_F(SpinEditTest, OnlyDigitsCanBeTypedAndAnEmptyFieldReadsAsTheMinimum) {
  Type("4a-b2");
  EXPECT_EQ(Shown(), "42");
  edit_->SetRange(3, 200);
  // Type with no text only selects the field; the Backspace then empties it, and the empty field
  // reads as the new minimum 3 until leaving writes it in.
  Type("");
  QTest::keyClick(edit_, Qt::Key_Backspace);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(edit_->Value(), 3);
  Leave();
  EXPECT_EQ(Shown(), "3");
}

}  // namespace
}  // namespace versana
