// Watches left presses of any client on the screen: XInput 2.2 raw
// button presses selected on the root window reach every client that asks
// for them, also while another client grabs the pointer.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace penmoor::mousefilter {

class PressWatcher {
 public:
  // Called on the watching thread with its own connection and the press
  // point on the root window.
  using LeftPress = std::function<void(xcb_connection_t*, xcb_window_t root, int16_t x, int16_t y)>;

  // Selects the presses before it returns, so a press after this call is
  // seen; null without a display or without XInput 2.2.
  static std::unique_ptr<PressWatcher> Start(LeftPress onLeftPress);
  // Wakes the thread and waits for it to end.
  ~PressWatcher();
  PressWatcher(const PressWatcher&) = delete;
  PressWatcher& operator=(const PressWatcher&) = delete;

 private:
  PressWatcher(xcb_connection_t* connection, xcb_window_t root, uint8_t inputOpcode, int wakeRead,
               int wakeWrite, LeftPress onLeftPress);
  void Run();
  // The raw button through the pointer's button map, the one every
  // program sees: 1 is the left button also for a left-handed map.
  uint32_t LogicalButton(uint32_t rawButton);
  void OnEvent(const xcb_generic_event_t& event);

  xcb_connection_t* connection_;
  xcb_window_t root_;
  uint8_t inputOpcode_;
  int wakeRead_;
  int wakeWrite_;
  LeftPress onLeftPress_;
  std::thread thread_;
};

}  // namespace penmoor::mousefilter
