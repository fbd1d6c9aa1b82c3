// The editor's own command ids, as its menus, keys and toolbars send
// them. The tool commands are in editing/tools/tool_ids.h, the drawing
// view's own in editing/view/view_command_ids.h; the shared file, edit,
// window and help commands in platform/ui/command_ids.h.
#pragma once

#include <cstdint>

#include "editing/view/view_command_ids.h"

namespace penmoor {

// Esc ends in-place editing.
inline constexpr uint32_t kCmdCancelInPlace = 32768;

inline constexpr uint32_t kCmdOpenAsMotifry = 32962;
inline constexpr uint32_t kCmdImport = 32888;
inline constexpr uint32_t kCmdExport = 32889;

inline constexpr uint32_t kCmdDuplicate = 32788;

inline constexpr uint32_t kCmdToolbars = 32944;
inline constexpr uint32_t kCmdRulers = 32906;
inline constexpr uint32_t kCmdPageTabs = 32956;
inline constexpr uint32_t kCmdZoom100 = 32893;
inline constexpr uint32_t kCmdShowPage = 32795;
inline constexpr uint32_t kCmdShowAll = 32796;

inline constexpr uint32_t kCmdFont = 32936;
inline constexpr uint32_t kCmdParagraph = 32919;
inline constexpr uint32_t kCmdDocument = 32907;
inline constexpr uint32_t kCmdColors = 32938;
inline constexpr uint32_t kCmdAlign = 32908;
inline constexpr uint32_t kCmdAddPage = 32942;
inline constexpr uint32_t kCmdDeletePage = 32943;
inline constexpr uint32_t kCmdRenamePage = 32948;

inline constexpr uint32_t kCmdSnap = 32935;
inline constexpr uint32_t kCmdScaleByPercent = 32917;
inline constexpr uint32_t kCmdSmoothStroke = 32773;
inline constexpr uint32_t kCmdStraighten = 32774;
inline constexpr uint32_t kCmdRemoveColor = 32964;
inline constexpr uint32_t kCmdFlipVertical = 32777;
inline constexpr uint32_t kCmdFlipHorizontal = 32778;
inline constexpr uint32_t kCmdRotateLeft = 32779;
inline constexpr uint32_t kCmdRotateRight = 32780;
inline constexpr uint32_t kCmdAssistant = 32918;
inline constexpr uint32_t kCmdOptions = 33036;

inline constexpr uint32_t kCmdCreateGroup = 32799;
inline constexpr uint32_t kCmdBreakApart = 32769;
inline constexpr uint32_t kCmdEditObject = 32790;
inline constexpr uint32_t kCmdMoveToFront = 32770;
inline constexpr uint32_t kCmdMoveToBack = 32771;
inline constexpr uint32_t kCmdRemoveTransform = 32892;
inline constexpr uint32_t kCmdLock = 32927;
inline constexpr uint32_t kCmdLockAsBackground = 32986;
inline constexpr uint32_t kCmdUnlockAll = 32961;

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
