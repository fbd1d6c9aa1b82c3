// The input source over the running application: an event filter on the
// application notes the pointer, the buttons and the modifiers of every
// input event, and drops the key and mouse events of a view being tracked.
#pragma once

#include <QObject>
#include <QPointer>

#include "platform/input/input_source.h"

class QCoreApplication;

namespace penmoor {

class LiveInputSource final : public QObject, public InputSource {
 public:
  LiveInputSource() = default;
  ~LiveInputSource() override;

  // Reads the events of app from now on, starting from the state the
  // windowing system reports; a call for the application already read
  // does nothing.
  void Attach(QCoreApplication* app);

  bool PrimaryButtonDown() override;
  QPoint CursorPos() override;
  uint32_t TickCount() override;
  Qt::KeyboardModifiers Modifiers() override;
  void DiscardViewInput(QWidget& view) override;
  void HoldViewInput(QWidget* view) override;
  void WaitForInput() override;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  void Detach();
  bool IsForTrackedView(const QObject* receiver) const;

  QPointer<QCoreApplication> app_;
  QPoint cursor_;
  Qt::MouseButtons buttons_;
  Qt::KeyboardModifiers modifiers_;
  QPointer<QObject> trackedView_;  // its key and mouse events are dropped
  QPointer<QObject> heldView_;     // and these, for a whole tool press
};

// The one live source, attached to the running application.
LiveInputSource& LiveInput();

}  // namespace penmoor
