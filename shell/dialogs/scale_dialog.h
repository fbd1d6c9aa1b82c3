// CScaleDialog: the Scale by Percent dialog, one percentage from 10 to
// 1000, read as the framework reads numbers.
#pragma once

#include "platform/ui/data_exchange.h"

class QLineEdit;

namespace penmoor {

inline constexpr double kMinScalePercent = 10;
inline constexpr double kMaxScalePercent = 1000;

class CScaleDialog : public ExchangeDialog {
 public:
  explicit CScaleDialog(QWidget* parent = nullptr);

  double percent = 0;
  QLineEdit& Field() { return *field_; }

 protected:
  void DoDataExchange(DataExchange& dx) override;

 private:
  QLineEdit* field_;
};

}  // namespace penmoor
