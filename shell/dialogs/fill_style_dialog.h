// CFillStyleDialog: the kind of the Brush's fill and its gradient mode,
// as two list indexes; -1 shows no selection and reads back -1.
#pragma once

#include <cstdint>

#include "platform/ui/data_exchange.h"

class QComboBox;

namespace penmoor {

class CFillStyleDialog : public ExchangeDialog {
 public:
  explicit CFillStyleDialog(QWidget* parent = nullptr);

  int32_t fillKind = -1;
  int32_t gradientMode = -1;

  QComboBox& Kinds() { return *kinds_; }
  QComboBox& Modes() { return *modes_; }

 protected:
  void DoDataExchange(DataExchange& dx) override;

 private:
  QComboBox* kinds_;
  QComboBox* modes_;
};

}  // namespace penmoor
