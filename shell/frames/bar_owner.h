// Whose toolbar a bar is: the main frame's, or an in-place frame's, which
// shows fewer buttons and takes their commands itself.
#pragma once

namespace penmoor {

class CommandTarget;

struct BarOwner {
  CommandTarget* route = nullptr;  // null: the frame the bar lies in
  bool inPlace = false;
};

}  // namespace penmoor
