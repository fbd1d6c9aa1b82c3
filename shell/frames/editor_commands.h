// The editor's own command ids, as its menus, keys and toolbars send
// them. The tool commands are in editing/tools/tool_ids.h, the drawing
// view's own in editing/view/view_command_ids.h, the editing commands'
// in editing/commands/editing_command_ids.h; the shared file, edit,
// window and help commands in platform/ui/command_ids.h.
#pragma once

#include <cstdint>

#include "editing/commands/editing_command_ids.h"
#include "editing/view/view_command_ids.h"

namespace penmoor {

// Esc ends in-place editing.
inline constexpr uint32_t kCmdCancelInPlace = 32768;

inline constexpr uint32_t kCmdOpenAsMotifry = 32962;
inline constexpr uint32_t kCmdImport = 32888;
inline constexpr uint32_t kCmdExport = 32889;

inline constexpr uint32_t kCmdToolbars = 32944;

inline constexpr uint32_t kCmdDocument = 32907;
inline constexpr uint32_t kCmdColors = 32938;

inline constexpr uint32_t kCmdSnap = 32935;
inline constexpr uint32_t kCmdAssistant = 32918;
inline constexpr uint32_t kCmdOptions = 33036;


// The drawings of the Motifry and Lessons folders: a range of ids each,
// the first standing in the menu until the folder is read.
inline constexpr uint32_t kCmdMotifryFirst = 32987;
inline constexpr uint32_t kCmdMotifryLast = 33010;
inline constexpr uint32_t kCmdLessonFirst = 33011;
inline constexpr uint32_t kCmdLessonLast = 33034;

inline constexpr uint32_t kCmdHelpTopics = 32954;
inline constexpr uint32_t kCmdLearning = 32951;
inline constexpr uint32_t kCmdTechnicalSupport = 32953;
inline constexpr uint32_t kCmdOfficeCompatible = 33042;

}  // namespace penmoor
