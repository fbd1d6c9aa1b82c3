// The ids of the editing commands (editing/commands) as the menus, keys
// and the Text panel send them.
#pragma once

#include <cstdint>

namespace penmoor {

// Copies of the selection beside it.
inline constexpr uint32_t kCmdDuplicate = 32788;

// Transforms.
inline constexpr uint32_t kCmdFlipVertical = 32777;
inline constexpr uint32_t kCmdFlipHorizontal = 32778;
inline constexpr uint32_t kCmdRotateLeft = 32779;
inline constexpr uint32_t kCmdRotateRight = 32780;
inline constexpr uint32_t kCmdScaleByPercent = 32917;
inline constexpr uint32_t kCmdRemoveTransform = 32892;

// Smooth, Straighten and Remove Color.
inline constexpr uint32_t kCmdSmoothStroke = 32773;
inline constexpr uint32_t kCmdStraighten = 32774;
inline constexpr uint32_t kCmdRemoveColor = 32964;

// Structure, editing level and locking.
inline constexpr uint32_t kCmdCreateGroup = 32799;
inline constexpr uint32_t kCmdBreakApart = 32769;
inline constexpr uint32_t kCmdEditObject = 32790;
inline constexpr uint32_t kCmdMoveToFront = 32770;
inline constexpr uint32_t kCmdMoveToBack = 32771;
inline constexpr uint32_t kCmdLock = 32927;
inline constexpr uint32_t kCmdLockAsBackground = 32986;
inline constexpr uint32_t kCmdUnlockAll = 32961;

inline constexpr uint32_t kCmdAlign = 32908;

// Text and styles.
inline constexpr uint32_t kCmdFont = 32936;
inline constexpr uint32_t kCmdParagraph = 32919;
inline constexpr uint32_t kCmdBold = 32898;
inline constexpr uint32_t kCmdItalic = 32899;
inline constexpr uint32_t kCmdAlignLeft = 32900;
inline constexpr uint32_t kCmdAlignRight = 32901;
inline constexpr uint32_t kCmdAlignCenter = 32902;
inline constexpr uint32_t kCmdJustify = 32903;
inline constexpr uint32_t kCmdFillStyle = 32983;
inline constexpr uint32_t kCmdBrushSecondColour = 32984;
inline constexpr uint32_t kCmdPencilLineStyle = 33038;

// The Text panel's controls, kept in step with the text selection.
inline constexpr uint32_t kCmdTextFont = 32975;
inline constexpr uint32_t kCmdTextFontSize = 32976;
inline constexpr uint32_t kCmdTextAlignment = 32981;

}  // namespace penmoor
