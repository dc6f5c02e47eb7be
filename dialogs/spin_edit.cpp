/*
 * A number field whose typed text is checked by its own validator, read through FieldValue and
 * brought into range only when stepping, setting a value or leaving the field. Every text change,
 * typed or set, reaches Changed through the line edit's textChanged connection, so the owner sees
 * out-of-range numbers while they are typed.
 */
#include "spin_edit.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <climits>
#include <cstdint>

#include "number_range.h"

namespace versana {

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  setKeyboardTracking(true);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  lineEdit()->setText("0");
  connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::Changed);
}

void TSpinEdit::SetRange(int minValue, int maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue;
}

int TSpinEdit::Value() const { return FieldValue(lineEdit()->text().toStdString(), minValue_); }

void TSpinEdit::SetValue(int value) {
  const QString text = QString::number(WithinRange(value, minValue_, maxValue_));
  if (lineEdit()->text() != text) lineEdit()->setText(text);
}

QValidator::State TSpinEdit::validate(QString& input, int& /*pos*/) const {
  // Digits only (and a sign when the range reaches below zero); nine of them
  // at most, so every accepted text fits an int.
  int i = 0;
  if (minValue_ < 0 && input.startsWith('-')) i = 1;
  // Digits are counted after the sign: "-123456789" passes and "1234567890" is refused, since ten
  // digits could exceed INT_MAX.
  if (input.size() - i > 9) return QValidator::Invalid;
  for (; i < input.size(); ++i)
    if (!input[i].isDigit() || input[i].unicode() > '9') return QValidator::Invalid;
  return QValidator::Acceptable;
}

void TSpinEdit::stepBy(int steps) {
  // Summed in 64 bits so that INT_MAX plus one step clamps to INT_MAX instead of wrapping, before
  // SetValue applies the range.
  const std::int64_t next = static_cast<std::int64_t>(Value()) + steps;
  SetValue(static_cast<int>(next < INT_MIN ? INT_MIN : next > INT_MAX ? INT_MAX : next));
  selectAll();
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
  // Equal ends mean no bound, so both arrows stay enabled whatever the value.
  if (minValue_ == maxValue_) return StepUpEnabled | StepDownEnabled;
  StepEnabled enabled = StepNone;
  const int value = Value();
  if (value < maxValue_) enabled |= StepUpEnabled;
  if (value > minValue_) enabled |= StepDownEnabled;
  return enabled;
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
  // Leaving the field shows the number it stands for, kept within range.
  SetValue(Value());
  QAbstractSpinBox::focusOutEvent(event);
}

QSize TSpinEdit::sizeHint() const {
  QStyleOptionSpinBox option;
  initStyleOption(&option);
  const QSize text(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 8,
                   lineEdit()->sizeHint().height());
  return style()->sizeFromContents(QStyle::CT_SpinBox, &option, text, this);
}

}  // namespace versana
