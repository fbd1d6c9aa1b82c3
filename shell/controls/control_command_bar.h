// The side of a toolbar its combo boxes talk to: the box's command when
// the user has chosen, and the keyboard back to the drawing view.
#pragma once

#include <cstdint>

namespace penmoor {

class ControlCommandBar {
 public:
  virtual int OnControlCommand(uint32_t id) = 0;
  virtual void ReturnFocusToView() = 0;

 protected:
  ~ControlCommandBar() = default;
};

}  // namespace penmoor
