// CParagraphDialog: the paragraph measures of text, in twips: first-line
// indent, left and right margins in the ruler's unit, line spacing in
// points; any unit may be typed.
#pragma once

#include <cstdint>

#include "platform/ui/data_exchange.h"

class QLineEdit;

namespace penmoor {

class CParagraphDialog : public ExchangeDialog {
 public:
  // unit: the ruler unit of the drawing the text belongs to.
  explicit CParagraphDialog(int32_t unit, QWidget* parent = nullptr);

  double indent = 0;
  double lineSpacing = 0;
  double leftMargin = 0;
  double rightMargin = 0;

  QLineEdit& Indent() { return *indent_; }
  QLineEdit& LeftMargin() { return *left_; }
  QLineEdit& RightMargin() { return *right_; }
  QLineEdit& LineSpacing() { return *spacing_; }

 protected:
  void DoDataExchange(DataExchange& dx) override;

 private:
  int32_t unit_;
  QLineEdit* indent_;
  QLineEdit* left_;
  QLineEdit* right_;
  QLineEdit* spacing_;
};

}  // namespace penmoor
