// CTbChildFrame: the window of one drawing view inside the main frame.
// A new window opens maximised when the one active before it was, so a
// user who works with maximised drawings keeps doing so.
#pragma once

#include "platform/ui/mdi_child_frame.h"

namespace penmoor {

// The application's record of whether the active drawing window is
// maximised, kept current by its idle handler.
class ChildMaximizedState {
 public:
  virtual bool ChildrenMaximized() const = 0;

 protected:
  ~ChildMaximizedState() = default;
};
// Null: drawing windows open in their default state.
extern ChildMaximizedState* g_childMaximizedState;

class CTbChildFrame : public MdiChildFrame {
 public:
  using MdiChildFrame::MdiChildFrame;

  // The default show state becomes maximised when the recorded state
  // says so; any other show command passes unchanged.
  void ActivateFrame(int nCmdShow = kShowDefault) override;
};

}  // namespace penmoor
