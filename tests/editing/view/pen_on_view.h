// A pen through the running tablet layer with a view's tablet context
// open, as in the editor: the tablet is found, the stylus comes near it
// and the view is activated. Undone when it goes.
#pragma once

#include "editing/tools/tablet_binding.h"
#include "editing/view/tablo_view.h"
#include "editing/view/view_tracking.h"
#include "tests/platform/input/tablet_event_fixtures.h"

namespace penmoor {

class PenOnView {
 public:
  explicit PenOnView(CTabloView& view) : view_(view) {
    UseTabletLibraryLoader(PlatformTabletLoader());
    SetTabletFound(true);
    WTInfoA(kTabletProbe, 0, nullptr);
    tablettest::SendProximity(QEvent::TabletEnterProximity, stylus.pen, 1);
    view_.OnActivateView(true);
  }
  PenOnView(const PenOnView&) = delete;
  PenOnView& operator=(const PenOnView&) = delete;
  ~PenOnView() {
    view_.OnActivateView(false);
    SetTabletFound(false);
  }

  tablettest::FakeStylus stylus;

 private:
  CTabloView& view_;
};

}  // namespace penmoor
