// A number box whose arrows stop at the ends of a range while typing is
// free: a number outside it stays as typed, for the dialog's exchange to
// refuse with the framework's range message instead of quietly keeping
// the old value.
#pragma once

#include <QSpinBox>

namespace penmoor {

class SpinRangeBox : public QSpinBox {
 public:
  SpinRangeBox(int lowest, int highest, QWidget* parent);

  int Lowest() const { return lowest_; }
  int Highest() const { return highest_; }
  QLineEdit& Edit() const { return *lineEdit(); }
  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override;

 private:
  int lowest_;
  int highest_;
};

}  // namespace penmoor
