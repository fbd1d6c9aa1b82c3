// An input source that plays a script: each step says from which virtual
// millisecond on the pointer is where, with which buttons, modifiers and
// pressure, and whether it is the mouse or a pen end. Pen steps also go to
// the application as tablet events for the tablet target, so the open
// tablet contexts queue their packets exactly as on a live tablet.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/input/input_source.h"

class QPointingDevice;

namespace penmoor {

enum class PointerKind { Mouse, Pen, Eraser };

struct InputStep {
  uint32_t at = 0;  // virtual milliseconds
  QPoint global;    // screen pixels
  Qt::MouseButtons buttons = Qt::NoButton;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  double pressure = 0;  // 0 .. 1, pen steps only
  PointerKind kind = PointerKind::Mouse;
};

class ScriptedInputSource final : public InputSource {
 public:
  // A poll without waiting moves the clock on by this much, so a loop that
  // only polls still reaches the later steps.
  static constexpr uint32_t kPollMilliseconds = 1;
  // A wait ends at the next step or after this long, whichever comes
  // first, as the live source's wake-up timer ends it.
  static constexpr uint32_t kWakeUpMilliseconds = 10;

  // The clock starts at startTime; steps must come in time order. Before
  // the first step the pointer rests at the first step's place with
  // nothing held.
  explicit ScriptedInputSource(std::vector<InputStep> steps, uint32_t startTime = 0);
  ~ScriptedInputSource() override;

  // Where pen steps are delivered as tablet events (a view's window); none
  // by default, then pen steps act on the pointer only.
  void SetTabletTarget(QObject* window);

  bool PrimaryButtonDown() override;
  QPoint CursorPos() override;
  uint32_t TickCount() override;
  Qt::KeyboardModifiers Modifiers() override;
  // The script is the only input: nothing to drop.
  void DiscardViewInput(QWidget& view) override;
  // Moves the clock on to the next step's time, or by kWakeUpMilliseconds
  // when that is sooner.
  void WaitForInput() override;

  // How many polls and waits have run.
  size_t PollCount() const { return polls_; }

 private:
  struct Devices;

  void AdvanceTo(uint32_t time);
  void DeliverTabletStep(const InputStep& step);
  const InputStep& Current() const;

  std::vector<InputStep> steps_;
  uint32_t now_;
  size_t next_ = 0;  // the first step not yet reached
  InputStep rest_;   // the state before the first step
  size_t polls_ = 0;
  QPointer<QObject> tabletTarget_;
  Qt::MouseButtons tabletButtons_;  // the buttons of the last tablet event sent
  std::unique_ptr<Devices> devices_;
};

}  // namespace penmoor
