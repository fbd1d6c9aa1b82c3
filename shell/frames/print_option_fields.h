// The groups of fields Page Setup and the Print dialog's Print Margins
// tab share: the four margins with their labels, and the scaling choice
// with its percentage.
#pragma once

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace penmoor {

struct MarginFields {
  QGroupBox* group;
  QLineEdit* left;
  QLineEdit* right;
  QLineEdit* top;
  QLineEdit* bottom;
  QCheckBox* centerHorizontally;
  QCheckBox* centerVertically;
};
MarginFields MakeMarginFields(QWidget* parent);

struct ScalingFields {
  QGroupBox* group;
  QRadioButton* scale;
  QRadioButton* fit;
  QLineEdit* percent;
};
ScalingFields MakeScalingFields(QWidget* parent);

}  // namespace penmoor
