// A lesson opens fitted to its page. The main window is maximised as the
// lesson opens, and the window manager gives it its final size only
// later: the page is fitted again at each resize until the user first
// works in the view.
#pragma once

namespace penmoor {

class CTabloView;

// Fits the page now and at each resize until the first press, wheel turn
// or key in the view.
void KeepPageFitted(CTabloView& view);

}  // namespace penmoor
