// A scripted input source that tells a hook the time after every poll,
// so a test can look at the window or send tablet events in the middle
// of a press.
#pragma once

#include <functional>
#include <utility>

#include "platform/input/scripted_input_source.h"

namespace penmoor {

// Plays a script and tells `hook` the time after every poll, so a test
// can look at the window or send tablet events in the middle of a press.
class HookedSource final : public InputSource {
 public:
  HookedSource(ScriptedInputSource& script, std::function<void(uint32_t)> hook)
      : script_(script), hook_(std::move(hook)) {}

  bool PrimaryButtonDown() override { return Tell(script_.PrimaryButtonDown()); }
  QPoint CursorPos() override { return script_.CursorPos(); }
  uint32_t TickCount() override { return script_.TickCount(); }
  Qt::KeyboardModifiers Modifiers() override { return script_.Modifiers(); }
  void DiscardViewInput(QWidget& view) override { script_.DiscardViewInput(view); }
  void WaitForInput() override {
    script_.WaitForInput();
    Tell(true);
  }

 private:
  bool Tell(bool result) {
    if (hook_) hook_(script_.TickCount());
    return result;
  }

  ScriptedInputSource& script_;
  std::function<void(uint32_t)> hook_;
};

}  // namespace penmoor
