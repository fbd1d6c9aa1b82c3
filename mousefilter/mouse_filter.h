// The mouse filter: while a popup palette of the editor is open, a left
// press anywhere on the screen outside the palette and outside the keep
// rectangle (the editor's main window) unmaps the palette, so a click in
// another client closes it. The editor's own palette code sees the unmap
// and finishes the palette; the filter never takes a press from anyone.
//
// The library links libxcb alone and talks to the X server on its own
// connection and thread. Without a display or without XInput 2.2 nothing
// is installed and the palette simply stays open on such clicks.
#pragma once

#include <cstdint>

extern "C" {

// Screen pixels; right and bottom lie just outside.
struct MouseFilterRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

#define PENMOOR_MOUSEFILTER_EXPORT __attribute__((visibility("default")))

// Starts watching for the palette window (an X window id) with the keep
// rectangle. The editor installs once per opened palette and removes the
// filter before installing again; a second install only takes the values.
PENMOOR_MOUSEFILTER_EXPORT void InstallMouseFilter(uint32_t window, const MouseFilterRect& keep);
// Stops watching (the watching thread has ended when it returns) and
// forgets the window; harmless when nothing is installed.
PENMOOR_MOUSEFILTER_EXPORT void DeinstallMouseFilter();

}
