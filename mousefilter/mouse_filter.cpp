#include "mousefilter/mouse_filter.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <mutex>

#include "mousefilter/press_watcher.h"

namespace penmoor::mousefilter {
namespace {

// The editor writes these on its thread while the watching thread reads
// them on each press.
std::mutex g_mutex;
xcb_window_t g_window = XCB_WINDOW_NONE;
MouseFilterRect g_keep{};

// Only the editor's thread starts and stops the watcher.
std::unique_ptr<PressWatcher> g_watcher;

bool Contains(const MouseFilterRect& rect, int x, int y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// The window's rectangle on the screen with its border; false when it is
// gone.
bool ScreenRect(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window, MouseFilterRect& rect) {
  auto geometry = std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)>(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
  auto origin = std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)>(
      xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr),
      &std::free);
  if (!geometry || !origin) return false;
  const int border = geometry->border_width;
  rect = {origin->dst_x - border, origin->dst_y - border, origin->dst_x + geometry->width + border,
          origin->dst_y + geometry->height + border};
  return true;
}

void OnLeftPress(xcb_connection_t* connection, xcb_window_t root, int16_t x, int16_t y) {
  std::lock_guard lock(g_mutex);
  if (g_window == XCB_WINDOW_NONE || Contains(g_keep, x, y)) return;
  MouseFilterRect palette;
  if (!ScreenRect(connection, root, g_window, palette) || Contains(palette, x, y)) return;
  xcb_unmap_window(connection, g_window);
  xcb_flush(connection);
}

}  // namespace
}  // namespace penmoor::mousefilter

using namespace penmoor::mousefilter;

void InstallMouseFilter(uint32_t window, const MouseFilterRect& keep) {
  {
    std::lock_guard lock(g_mutex);
    g_keep = keep;
    g_window = window;
  }
  if (!g_watcher) g_watcher = PressWatcher::Start(OnLeftPress);
}

void DeinstallMouseFilter() {
  g_watcher.reset();
  std::lock_guard lock(g_mutex);
  g_window = XCB_WINDOW_NONE;
}
