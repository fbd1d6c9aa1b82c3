#include "platform/ui/input_hook.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabletEvent>
#include <QWheelEvent>

namespace penmoor {
namespace {

InputHook* g_hook = nullptr;

HookMouseMessage ButtonMessage(Qt::MouseButton button, bool down) {
  if (button == Qt::LeftButton) return down ? HookMouseMessage::kLButtonDown : HookMouseMessage::kLButtonUp;
  if (button == Qt::RightButton) return down ? HookMouseMessage::kRButtonDown : HookMouseMessage::kRButtonUp;
  return HookMouseMessage::kOther;
}

// The message of a pointer event, or false for events that are none.
bool MouseMessage(const QEvent& event, HookMouseMessage& message, QPoint& screenPoint) {
  switch (event.type()) {
    case QEvent::MouseMove:
    case QEvent::TabletMove:
      message = HookMouseMessage::kMouseMove;
      break;
    case QEvent::MouseButtonPress:
    case QEvent::TabletPress:
      message = ButtonMessage(static_cast<const QSinglePointEvent&>(event).button(), true);
      break;
    case QEvent::MouseButtonRelease:
    case QEvent::TabletRelease:
      message = ButtonMessage(static_cast<const QSinglePointEvent&>(event).button(), false);
      break;
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      message = HookMouseMessage::kOther;
      break;
    case QEvent::ContextMenu:
      message = HookMouseMessage::kOther;
      screenPoint = static_cast<const QContextMenuEvent&>(event).globalPos();
      return true;
    default:
      return false;
  }
  screenPoint = static_cast<const QSinglePointEvent&>(event).globalPosition().toPoint();
  return true;
}

// Keys are taken wherever they are first delivered (the focus window),
// so each one is seen once. Pointer events are taken where they reach a
// widget: the window in between keeps its own record of pressed buttons,
// and a release taken before it would leave that record stale.
class HookFilter : public QObject {
 public:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (g_hook == nullptr) return false;
    switch (event->type()) {
      case QEvent::ShortcutOverride:
        // Overridden, so the key comes as a press, which the hook takes.
        event->accept();
        return true;
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        g_hook->OnHookKey(key.key(), event->type() == QEvent::KeyPress);
        return true;
      }
      default:
        break;
    }
    HookMouseMessage message;
    QPoint screenPoint;
    if (!receiver->isWidgetType() || !MouseMessage(*event, message, screenPoint)) return false;
    if (!g_hook->OnHookMouse(message, screenPoint)) return false;
    // Taken: a tablet event must not come back as a mouse event.
    event->accept();
    return true;
  }
};

}  // namespace

void SetInputHook(InputHook* hook) {
  static HookFilter* filter = nullptr;
  if (filter == nullptr && hook != nullptr) {
    filter = new HookFilter;
    qApp->installEventFilter(filter);
  }
  g_hook = hook;
}

InputHook* CurrentInputHook() { return g_hook; }

}  // namespace penmoor
