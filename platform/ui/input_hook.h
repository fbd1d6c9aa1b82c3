// The input hook of a popup palette: while one is set, every key and
// mouse event of the application goes to it first, and it decides what
// the editor's windows still get. One application event filter does it;
// there is at most one hook, as at most one palette is open.
#pragma once

#include <QPoint>

namespace penmoor {

enum class HookMouseMessage {
  kMouseMove,
  kLButtonDown,
  kLButtonUp,
  kRButtonDown,
  kRButtonUp,
  kOther,  // other buttons, double clicks, the wheel, context menu requests
};

class InputHook {
 public:
  // A key press (down) or release; every key event is swallowed while a
  // hook is set, so no key reaches the editor's windows.
  virtual void OnHookKey(int qtKey, bool down) = 0;
  // A mouse event at a screen point; true swallows it.
  virtual bool OnHookMouse(HookMouseMessage message, const QPoint& screenPoint) = 0;

 protected:
  ~InputHook() = default;
};

// Null removes the hook.
void SetInputHook(InputHook* hook);
InputHook* CurrentInputHook();

}  // namespace penmoor
