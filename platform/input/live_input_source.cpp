#include "platform/input/live_input_source.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
// Only for the QWidget-to-QObject conversion, which needs the class but
// nothing of the widgets library.
#include <QtWidgets/QWidget>
#include <chrono>

namespace penmoor {
namespace {

// A waiting tracking loop wakes at least this often, so a hold is noticed
// within this much of its time while no event comes.
constexpr int kWakeUpMilliseconds = 10;

bool IsMouseEvent(QEvent::Type type) {
  return type == QEvent::MouseMove || type == QEvent::MouseButtonPress ||
         type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
}

bool IsKeyEvent(QEvent::Type type) {
  return type == QEvent::KeyPress || type == QEvent::KeyRelease;
}

}  // namespace

LiveInputSource::~LiveInputSource() { Detach(); }

void LiveInputSource::Attach(QCoreApplication* app) {
  if (app_ == app) return;
  Detach();
  trackedView_ = nullptr;
  app_ = app;
  if (app == nullptr) return;
  if (qobject_cast<QGuiApplication*>(app) != nullptr) {
    cursor_ = QCursor::pos();
    buttons_ = QGuiApplication::mouseButtons();
    modifiers_ = QGuiApplication::keyboardModifiers();
  }
  app->installEventFilter(this);
}

void LiveInputSource::Detach() {
  if (app_ != nullptr) app_->removeEventFilter(this);
  app_ = nullptr;
}

bool LiveInputSource::PrimaryButtonDown() { return buttons_.testFlag(Qt::LeftButton); }

QPoint LiveInputSource::CursorPos() { return cursor_; }

uint32_t LiveInputSource::TickCount() {
  const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
  // Truncated to 32 bits: tick counts wrap, and users subtract them unsigned.
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

Qt::KeyboardModifiers LiveInputSource::Modifiers() { return modifiers_; }

void LiveInputSource::DiscardViewInput(QWidget& view) {
  trackedView_ = static_cast<QObject*>(&view);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (!PrimaryButtonDown()) trackedView_ = nullptr;
}

void LiveInputSource::WaitForInput() {
  QTimer wakeUp;
  wakeUp.setSingleShot(true);
  wakeUp.start(kWakeUpMilliseconds);
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void LiveInputSource::HoldViewInput(QWidget* view) { heldView_ = static_cast<QObject*>(view); }

bool LiveInputSource::IsForTrackedView(const QObject* receiver) const {
  if (trackedView_ == nullptr && heldView_ == nullptr) return false;
  for (const QObject* object = receiver; object != nullptr; object = object->parent()) {
    if (object == trackedView_ || object == heldView_) return true;
  }
  return false;
}

// Every input event is noted before it may be dropped: the release that
// ends a drag must count even though the view never sees it.
bool LiveInputSource::eventFilter(QObject* receiver, QEvent* event) {
  const QEvent::Type type = event->type();
  if (IsMouseEvent(type)) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    cursor_ = mouse->globalPosition().toPoint();
    buttons_ = mouse->buttons();
    modifiers_ = mouse->modifiers();
    const bool drop = IsForTrackedView(receiver);
    if (!PrimaryButtonDown()) trackedView_ = nullptr;  // the drag is over
    return drop;
  }
  if (IsKeyEvent(type)) {
    modifiers_ = static_cast<QKeyEvent*>(event)->modifiers();
    return IsForTrackedView(receiver);
  }
  if (type == QEvent::ShortcutOverride && IsForTrackedView(receiver)) {
    // Taking the override keeps the key from firing a shortcut; the key
    // event itself is dropped when it follows.
    event->accept();
    return true;
  }
  return false;
}

LiveInputSource& LiveInput() {
  static LiveInputSource source;
  return source;
}

}  // namespace penmoor
