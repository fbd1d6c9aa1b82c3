// Where the tools' tracking loops read the pointer, the buttons, the
// modifiers and the time: the live source reads the running application's
// events; a scripted source plays a list of steps on a virtual clock, so a
// tool loop runs the same way without a display.
#pragma once

#include <QPoint>
#include <Qt>
#include <cstdint>

class QWidget;

namespace penmoor {

class InputSource {
 public:
  virtual ~InputSource() = default;

  // The primary (left) button is held.
  virtual bool PrimaryButtonDown() = 0;
  // The pointer position, in global screen pixels.
  virtual QPoint CursorPos() = 0;
  // Milliseconds on a monotonic clock; wraps like any 32-bit tick count.
  virtual uint32_t TickCount() = 0;
  virtual Qt::KeyboardModifiers Modifiers() = 0;
  // Takes in the input that is waiting and drops every key and mouse event
  // meant for view (or a widget inside it), so no handler of the view runs
  // while a tool tracks the pointer there; the dropping lasts until the
  // primary button is released.
  virtual void DiscardViewInput(QWidget& view) = 0;
  // A tool has taken a press in view and tracks until it returns: the
  // view's key and mouse events are dropped all that time, also while a
  // pen is lifted between the strokes of one capture. Null ends it. The
  // scripted source has no events to drop.
  virtual void HoldViewInput(QWidget* view) { (void)view; }
  // Blocks until there is new input or a short while has passed, so a
  // polling loop neither spins nor misses a hold timeout.
  virtual void WaitForInput() = 0;
};

// The source the tracking helpers read: the live one unless a test
// installed another.
InputSource& CurrentInputSource();

// Installs source (not owned); null goes back to the live source.
void SetInputSource(InputSource* source);

}  // namespace penmoor
