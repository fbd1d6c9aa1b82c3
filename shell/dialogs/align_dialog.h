// CAlignDialog: three rows of icon buttons. The "Vertical" box chooses
// how the selection lines up or spaces along y, the "Horizontal" box
// along x, eight buttons each ("Align" and "Space evenly" rows, arrows
// wrapping within the box); "Match" chooses the size to match. Qt
// layouts keep the boxes, rows and labels in their places instead of
// placing each button by pixels.
#pragma once

#include <array>
#include <cstdint>

#include "platform/ui/data_exchange.h"

namespace penmoor {

class CIconButton;

class CAlignDialog : public ExchangeDialog {
 public:
  explicit CAlignDialog(QWidget* parent = nullptr);

  // The checked button's position in each row, -1 for none.
  int32_t firstChoice = -1;   // Vertical box: the y pass
  int32_t secondChoice = -1;  // Horizontal box: the x pass
  int32_t thirdChoice = -1;   // Match

  // By control id, 170 to 189.
  CIconButton& Button(uint32_t controlId);

  static constexpr uint32_t kFirstButton = 170;
  static constexpr int kButtonCount = 20;

 protected:
  void DoDataExchange(DataExchange& dx) override;

 private:
  std::array<CIconButton*, kButtonCount> buttons_{};
};

}  // namespace penmoor
