// The command ids the tools serve, the option panels of the drawing
// toolbar and the cursor resources the tools show.
#pragma once

#include <cstdint>

namespace penmoor {

// Tool commands of the menus and the drawing toolbar.
inline constexpr uint32_t kCmdArrow = 32781;
inline constexpr uint32_t kCmdPencil = 32782;
inline constexpr uint32_t kCmdInkBottle = 32798;
inline constexpr uint32_t kCmdBrush = 32783;
inline constexpr uint32_t kCmdPaintBucket = 61228;
inline constexpr uint32_t kCmdEraser = 32784;
inline constexpr uint32_t kCmdFaucet = 32853;
inline constexpr uint32_t kCmdTextTool = 32785;
inline constexpr uint32_t kCmdLasso = 32869;
inline constexpr uint32_t kCmdMagnifier = 32868;
inline constexpr uint32_t kCmdDropper = 32911;
inline constexpr uint32_t kCmdEnlarge = 32871;
inline constexpr uint32_t kCmdReduce = 32872;
inline constexpr uint32_t kCmdUsePressure = 32915;

// Option panels of the drawing toolbar, one per tool.
enum PanelNumber : int32_t {
  kNoPanel = 0,
  kArrowPanel = 2,
  kPencilPanel = 3,
  kBrushPanel = 4,
  kEraserPanel = 5,
  kTextPanel = 6,
  kLassoPanel = 7,
  kMagnifierPanel = 8,
  kDropperPanel = 9,
};

// Tool numbers of the tool commands, and the selection code of each.
enum ToolNumber : int32_t {
  kToolArrow = 0,
  kToolPencil = 1,
  kToolBrush = 2,
  kToolEraser = 3,
  kToolText = 4,
  kToolDropper = 5,
  kToolPaintBucket = 6,
  kToolInkBottle = 7,
  kToolMagnifier = 8,
  kToolLasso = 9,
};

// The selection code of a tool number; 0 for any other number.
int32_t ToolButtonIndex(int32_t toolNumber);

// Cursor resources.
inline constexpr int32_t kCursorArrowNothing = 154;
inline constexpr int32_t kCursorArrowMove = 1208;    // over what a drag moves
inline constexpr int32_t kCursorArrowBend = 1216;    // over a line a drag bends
inline constexpr int32_t kCursorArrowVertex = 1219;  // over a point a drag moves alone
inline constexpr int32_t kCursorDropperNothing = 125;
inline constexpr int32_t kCursorPencil = 1206;
inline constexpr int32_t kCursorShapes = 1100;
inline constexpr int32_t kCursorInkBottle = 32636;
inline constexpr int32_t kCursorPaintBucket = 1205;
inline constexpr int32_t kCursorFaucet = 32635;
inline constexpr int32_t kCursorPressureBrush = 482;
inline constexpr int32_t kCursorPressureEraser = 32639;
inline constexpr int32_t kCursorText = 32632;
inline constexpr int32_t kCursorTextWidth = 1211;  // over the edited text's width handle
inline constexpr int32_t kCursorTextMove = 1208;   // on the band around the edited text
inline constexpr int32_t kCursorIBeam = 32513;     // the system's I-beam, over a text box
inline constexpr int32_t kCursorLasso = 32633;
// Over the selection, or moving it.
inline constexpr int32_t kCursorOverSelection = 1208;
inline constexpr int32_t kCursorEnlarge = 1207;
inline constexpr int32_t kCursorReduce = 1220;
// The Magnifier cannot zoom further that way.
inline constexpr int32_t kCursorNoZoom = 32637;
// The Dropper over what it would pick up; with Ctrl, only the colour.
inline constexpr int32_t kCursorDropperText = 1223;
inline constexpr int32_t kCursorDropperLine = 1221;
inline constexpr int32_t kCursorDropperFill = 1222;
inline constexpr int32_t kCursorDropperColour = 32638;

}  // namespace penmoor
