/*
 * Separates what may be typed from where stepping stops.
 */
#include "shell/dialogs/spin_range_box.h"

#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <limits>

namespace penmoor {

SpinRangeBox::SpinRangeBox(int lowest, int highest, QWidget* parent)
    : QSpinBox(parent), lowest_(lowest), highest_(highest) {
  // Half of int's limits also leaves stepBy room to add its steps without overflow.
  setRange(std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2);
  setLocale(QLocale::c());  // numbers in dialogs read the same everywhere
}

// With a range of 2 to 200, one step down from a typed 500 gives 200, not 499.
void SpinRangeBox::stepBy(int steps) { setValue(std::clamp(value() + steps, lowest_, highest_)); }

QAbstractSpinBox::StepEnabled SpinRangeBox::stepEnabled() const {
  StepEnabled enabled = StepNone;
  if (value() < highest_) enabled |= StepUpEnabled;
  if (value() > lowest_) enabled |= StepDownEnabled;
  return enabled;
}

}  // namespace penmoor
