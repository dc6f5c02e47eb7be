// TSpinEdit: a number field with up and down arrows. Unlike QSpinBox it lets
// the reader type a number outside its range (the owner reacts to every
// change), reads a text that is no number as its minimum, and treats a
// range whose ends are equal as no bound at all.
#pragma once

#include <QAbstractSpinBox>

namespace versana {

class TSpinEdit : public QAbstractSpinBox {
  Q_OBJECT

 public:
  explicit TSpinEdit(QWidget* parent = nullptr);

  int MinValue() const { return minValue_; }
  int MaxValue() const { return maxValue_; }
  // Changes the bounds only; the text stays as it is until the next step,
  // SetValue or leaving the field.
  void SetRange(int minValue, int maxValue);

  // The number the text spells; MinValue() when it spells none.
  int Value() const;
  // Shows `value` kept within the range (see WithinRange); emits Changed
  // when the text changes.
  void SetValue(int value);

  // Lets through digits only (a sign too when the range reaches below 0).
  QValidator::State validate(QString& input, int& pos) const override;
  // The arrows: Value() + steps, kept within the range.
  void stepBy(int steps) override;
  // Room for five digits and the arrows.
  QSize sizeHint() const override;

 signals:
  // Every change of the text, typed or set.
  void Changed();

 protected:
  StepEnabled stepEnabled() const override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int minValue_ = 0;
  int maxValue_ = 0;
};

}  // namespace versana
