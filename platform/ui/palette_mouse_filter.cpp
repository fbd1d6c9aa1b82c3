#include "platform/ui/palette_mouse_filter.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <cmath>
#include <memory>

#include "mousefilter/mouse_filter.h"
#include "platform/ui/palette_window.h"

namespace penmoor {
namespace {

// Turns the palette window's unmap into a hide of its widget. The hide
// waits for the event loop: the unmap arrives in the middle of Qt's own
// reading of X events.
class UnmapWatcher : public QAbstractNativeEventFilter {
 public:
  UnmapWatcher(PaletteWindow& palette, xcb_window_t window) : palette_(&palette), window_(window) {}

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_UNMAP_NOTIFY ||
        reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window != window_) {
      return false;
    }
    QPointer<PaletteWindow> palette = palette_;
    QMetaObject::invokeMethod(
        qApp, [palette] { if (palette && palette->isVisible()) palette->hide(); }, Qt::QueuedConnection);
    return false;
  }

 private:
  QPointer<PaletteWindow> palette_;
  xcb_window_t window_;
};

std::unique_ptr<UnmapWatcher> g_watcher;

MouseFilterRect DevicePixels(const QRect& rect, qreal ratio) {
  return {static_cast<int32_t>(std::lround(rect.left() * ratio)), static_cast<int32_t>(std::lround(rect.top() * ratio)),
          static_cast<int32_t>(std::lround((rect.right() + 1) * ratio)),
          static_cast<int32_t>(std::lround((rect.bottom() + 1) * ratio))};
}

}  // namespace

void InstallPaletteMouseFilter(PaletteWindow& palette, const QRect& keep) {
  if (QGuiApplication::platformName() != QLatin1String("xcb") || g_watcher) return;
  // The platform window's own id: a tool-tip window's native window is
  // made again after the widget noted its id.
  const auto window = static_cast<xcb_window_t>(palette.windowHandle()->winId());
  g_watcher = std::make_unique<UnmapWatcher>(palette, window);
  qApp->installNativeEventFilter(g_watcher.get());
  InstallMouseFilter(window, DevicePixels(keep, palette.devicePixelRatioF()));
}

void RemovePaletteMouseFilter() {
  if (!g_watcher) return;
  DeinstallMouseFilter();
  qApp->removeNativeEventFilter(g_watcher.get());
  g_watcher.reset();
}

}  // namespace penmoor
