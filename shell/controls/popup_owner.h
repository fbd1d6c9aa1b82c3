// What a popup palette needs of the button that opened it: where the
// button is, the bar it sits on, and a word when the palette closes. The
// popup buttons implement it.
#pragma once

#include <cstdint>
#include <optional>

class QWidget;

namespace penmoor {

class PopupOwner {
 public:
  // The button's window; the palette opens under it and a press on it
  // closes the palette without reaching it.
  virtual QWidget& OwnerButton() = 0;
  // The alignment style of the toolbar the button sits on (CBRS_ALIGN_*),
  // none when its parent is not a toolbar.
  virtual std::optional<uint32_t> OwnerBarAlignment() const = 0;
  // The palette closed; accepted: a cell was chosen. notify: the owner
  // tells its tool.
  virtual void OnPopupClosed(bool accepted, bool notify) = 0;

 protected:
  ~PopupOwner() = default;
};

}  // namespace penmoor
