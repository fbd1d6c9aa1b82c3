// The editor's command ids that the drawing view serves itself. The menus,
// keys and toolbars of the shell send them; the shell's own ids are in
// shell/frames/editor_commands.h, the framework's in
// platform/ui/command_ids.h.
#pragma once

#include <cstdint>

namespace penmoor {

inline constexpr uint32_t kCmdDeselectAll = 33037;
inline constexpr uint32_t kCmdEditPage = 32791;

// How the page is shown.
inline constexpr uint32_t kCmdZoom100 = 32893;
// Fits the whole page in the window.
inline constexpr uint32_t kCmdShowPage = 32795;
// Fits what the edited group holds in the window.
inline constexpr uint32_t kCmdShowAll = 32796;
inline constexpr uint32_t kCmdZoomIn = 32793;
inline constexpr uint32_t kCmdZoomOut = 32794;
inline constexpr uint32_t kCmdRulers = 32906;

// Display qualities, checked by the view.
inline constexpr uint32_t kCmdOutlines = 32933;
inline constexpr uint32_t kCmdNormal = 32932;
inline constexpr uint32_t kCmdSmooth = 32928;
inline constexpr uint32_t kCmdSmoothText = 32931;

// The pages of the drawing, and the bar of their tabs.
inline constexpr uint32_t kCmdAddPage = 32942;
inline constexpr uint32_t kCmdDeletePage = 32943;
inline constexpr uint32_t kCmdRenamePage = 32948;
inline constexpr uint32_t kCmdNextPage = 33039;
inline constexpr uint32_t kCmdPreviousPage = 33040;
inline constexpr uint32_t kCmdPageTabs = 32956;
// The string Delete Page asks with, "%1" standing for the page's name.
inline constexpr uint32_t kStrDeletePageQuestion = 61251;

// The transform handles around the selection.
inline constexpr uint32_t kCmdScale = 32775;
inline constexpr uint32_t kCmdRotate = 32776;

}  // namespace penmoor
