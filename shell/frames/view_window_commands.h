// The command route of a window around one drawing view that is no
// document window (an in-place frame, an embedded drawing's own window):
// the view first, then the window's own map, then the application.
#pragma once

#include "platform/ui/command_target.h"

namespace penmoor {

class CTabloView;

class ViewWindowCommands : public CommandTarget {
 public:
  bool OnCmdMsg(uint32_t id, CommandCode code, CommandUI* ui) override;

 protected:
  void RouteToView(CTabloView* view) { view_ = view; }

 private:
  CTabloView* view_ = nullptr;
};

}  // namespace penmoor
