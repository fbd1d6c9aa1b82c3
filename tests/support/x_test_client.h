// A client of its own on a virtual X screen, for tests that need windows
// of another program: it makes plain windows, reads what the server tells
// it about them, and asks the server about any window by id.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace penmoor {

struct XRect {
  int16_t x;
  int16_t y;
  uint16_t width;
  uint16_t height;
};

class XTestClient {
 public:
  explicit XTestClient(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr)) {}
  ~XTestClient() { xcb_disconnect(connection_); }
  XTestClient(const XTestClient&) = delete;
  XTestClient& operator=(const XTestClient&) = delete;

  bool Connected() const { return xcb_connection_has_error(connection_) == 0; }
  xcb_connection_t* Connection() const { return connection_; }
  xcb_window_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root; }

  // A mapped top-level; an override-redirect one stands where it is put
  // even under a window manager. It reports its presses and its unmap.
  xcb_window_t MapWindow(const XRect& rect, uint32_t background, bool overrideRedirect = false) {
    const xcb_window_t window = xcb_generate_id(connection_);
    const uint32_t values[] = {background, overrideRedirect ? 1u : 0u,
                               XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, Root(), rect.x, rect.y, rect.width, rect.height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(connection_, window);
    Sync();
    return window;
  }
  void Map(xcb_window_t window) {
    xcb_map_window(connection_, window);
    Sync();
  }
  bool IsMapped(xcb_window_t window) {
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr),
        &std::free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  }
  // Forgets every event read so far.
  void Drain() {
    Sync();
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
  }
  // Waits up to the timeout for an event that passes the test.
  bool WaitFor(const std::function<bool(const xcb_generic_event_t&)>& test, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const bool found = test(*event);
        std::free(event);
        if (found) return true;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
      poll(&fd, 1, static_cast<int>(left.count()));
    }
  }
  bool WaitForUnmap(xcb_window_t window, std::chrono::milliseconds timeout) {
    return WaitFor(
        [window](const xcb_generic_event_t& e) {
          return (e.response_type & 0x7F) == XCB_UNMAP_NOTIFY &&
                 reinterpret_cast<const xcb_unmap_notify_event_t&>(e).window == window;
        },
        timeout);
  }
  bool WaitForPress(xcb_window_t window, uint8_t button, std::chrono::milliseconds timeout) {
    return WaitFor(
        [window, button](const xcb_generic_event_t& e) {
          const auto& press = reinterpret_cast<const xcb_button_press_event_t&>(e);
          return (e.response_type & 0x7F) == XCB_BUTTON_PRESS && press.event == window && press.detail == button;
        },
        timeout);
  }

 private:
  void Sync() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

  xcb_connection_t* connection_;
};

}  // namespace penmoor
