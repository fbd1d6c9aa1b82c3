/*
 * Fills the message map with handlers that run the tool commands and with update handlers that set
 * their marks. A selecting handler puts a shared tool object into the right mode where it has to,
 * then goes through CurrentTool::SelectTool; the update handlers read the current tool and its
 * mode back. The lambdas hold references to the CurrentTool, the tools and the dialog, so these
 * must stay alive as long as the map can call them.
 */
#include "shell/app/current_tool_commands.h"

#include "editing/tools/tool_ids.h"
#include "platform/ui/command_target.h"
#include "shell/app/current_tool.h"
#include "shell/frames/editor_commands.h"

namespace penmoor {

namespace {

// Panel commands and control ids the tool commands hand to the tools.
constexpr uint32_t kEraserModeCommand = 32980;
constexpr int32_t kPaintBucketRefresh = 206;
constexpr int32_t kFaucetRefresh = 32853;
constexpr uint32_t kColorChangedCommand = 32978;

// Tool commands are always enabled; the mark shows what is chosen.
void Check(CommandUI& ui, bool on) {
  ui.Enable(true);
  ui.SetCheck(on ? kChecked : kUnchecked);
}

// The update flag of a command whose tool does not refresh its panel.
constexpr int32_t kNoRefresh = -1;

// A tool object serving one command: selected unless already current.
struct PlainTool {
  uint32_t command;
  CTool* tool;
  int32_t panel;
  // ToolButtonIndex turns this into the selection code.
  int32_t toolNumber;
  int32_t refresh = kNoRefresh;  // panel refresh while the tool is current
};

// Both handlers capture the entry by copy, since the caller passes a temporary that is gone before
// a command runs.
void AddPlainTool(CommandMap& map, CurrentTool& current, const PlainTool& entry) {
  map.On(entry.command, [&current, entry] {
    if (!current.IsCurrent(*entry.tool)) {
      current.SelectTool(*entry.tool, true, entry.panel, ToolButtonIndex(entry.toolNumber));
    }
  });
  map.OnUpdate(entry.command, [&current, entry](CommandUI& ui) {
    const bool isCurrent = current.IsCurrent(*entry.tool);
    Check(ui, isCurrent);
    // Zero is a real refresh value, used by the Arrow, which is why kNoRefresh is -1.
    if (isCurrent && entry.refresh != kNoRefresh) entry.tool->UpdatePanel(entry.refresh);
  });
}

// The Pencil and Ink Bottle commands share the pencil; the Brush and
// Paint Bucket commands the brush. Each command selects when its tool is
// not current or is in the other command's mode.
template <class Tool>
void AddModeTools(CommandMap& map, CurrentTool& current, Tool& tool, int32_t panel, uint8_t mode,
                  uint32_t plainCommand, int32_t plainNumber, uint32_t modeCommand,
                  int32_t modeNumber, int32_t modeRefresh) {
  // The handlers below take copies of this lambda, as the local itself ends with the function.
  auto inMode = [&current, &tool, mode] { return current.IsCurrent(tool) && tool.Mode() == mode; };
  map.On(plainCommand, [&current, &tool, panel, mode, plainNumber] {
    // The plain command stands for every mode except `mode`. With the brush current in
    // kBrushBucketMode, Paint Bucket is marked and Brush is not, so Brush goes on to select; in
    // another mode Brush returns here.
    if (current.IsCurrent(tool) && tool.Mode() != mode) return;
    tool.RestoreLastMode();
    // The mode is changed first, so the tool is activated already in it. If the tool is current,
    // only a different selection code gets this call past SelectTool's early return.
    current.SelectTool(tool, true, panel, ToolButtonIndex(plainNumber));
  });
  map.On(modeCommand, [&current, &tool, panel, mode, modeNumber, inMode] {
    if (inMode()) return;
    tool.SetMode(mode);
    current.SelectTool(tool, true, panel, ToolButtonIndex(modeNumber));
  });
  map.OnUpdate(plainCommand, [&current, &tool, mode](CommandUI& ui) {
    Check(ui, current.IsCurrent(tool) && tool.Mode() != mode);
  });
  map.OnUpdate(modeCommand, [&current, &tool, inMode, modeRefresh](CommandUI& ui) {
    Check(ui, inMode());
    // The refresh depends on the tool alone, not on its mode, so the Paint Bucket's update handler
    // also refreshes the panel while the brush is in a plain mode.
    if (current.IsCurrent(tool) && modeRefresh != kNoRefresh) tool.UpdatePanel(modeRefresh);
  });
}

void AddEraserCommands(CommandMap& map, CurrentTool& current, CBrushTool& eraser) {
  map.On(kCmdEraser, [&current, &eraser] {
    if (current.IsCurrent(eraser)) return;
    eraser.RestoreLastMode();
    current.SelectTool(eraser, true, kEraserPanel, ToolButtonIndex(kToolEraser));
  });
  // The mark ignores the eraser's mode, so it stays on when the Faucet is switched.
  map.OnUpdate(kCmdEraser, [&current, &eraser](CommandUI& ui) { Check(ui, current.IsCurrent(eraser)); });
  // The Faucet is the eraser's mode 6; it selects no tool.
  map.On(kCmdFaucet, [&eraser] {
    // Works as a toggle: the panel command is sent when the bucket mode is on, and SetMode turns
    // it on otherwise.
    if (eraser.Mode() == kBrushBucketMode) {
      eraser.OnPanelCommand(kEraserModeCommand);
    } else {
      eraser.SetMode(kBrushBucketMode);
    }
    eraser.UpdatePanel(kFaucetRefresh);
  });
  // Sets no mark; the state is passed on through the panel refresh, whether or not the eraser is
  // current.
  map.OnUpdate(kCmdFaucet, [&eraser](CommandUI& ui) {
    ui.Enable(true);
    eraser.UpdatePanel(kFaucetRefresh);
  });
}

// These commands change a setting on the tool object itself and do not select it. Enlarge and
// Reduce share one flag, so exactly one of the two is marked.
void AddToolSettings(CommandMap& map, ToolSet& tools) {
  CMagnifierTool& magnifier = tools.magnifier;
  map.On(kCmdEnlarge, [&magnifier] { magnifier.SetEnlarge(true); });
  map.On(kCmdReduce, [&magnifier] { magnifier.SetEnlarge(false); });
  map.OnUpdate(kCmdEnlarge, [&magnifier](CommandUI& ui) { Check(ui, magnifier.Enlarges()); });
  map.OnUpdate(kCmdReduce, [&magnifier](CommandUI& ui) { Check(ui, !magnifier.Enlarges()); });
  CBrushTool& brush = tools.brush;
  map.On(kCmdUsePressure, [&brush] { brush.SetUsePressure(!brush.UsesPressure()); });
  map.OnUpdate(kCmdUsePressure, [&brush](CommandUI& ui) { Check(ui, brush.UsesPressure()); });
}

void AddColorsCommand(CommandMap& map, CurrentTool& current, ColorsDialog& dialog) {
  map.On(kCmdColors, [&current, &dialog] {
    // Bound once, so the edited colour goes back to the tool it was read from, even if another
    // becomes current while the dialog is open.
    CTool& tool = current.Tool();
    uint32_t colour = 0;
    tool.GetColor(colour);
    if (!dialog.EditColor(colour)) return;
    tool.SetColor(colour);
    tool.UpdatePanel(0);
    tool.OnPanelCommand(kColorChangedCommand);
  });
  map.OnUpdate(kCmdColors, [](CommandUI& ui) { ui.Enable(true); });
}

}  // namespace

void AddToolCommands(CommandMap& map, CurrentTool& current, ColorsDialog* colors) {
  ToolSet& tools = current.Tools();
  AddPlainTool(map, current, {kCmdArrow, &tools.arrow, kArrowPanel, kToolArrow, 0});
  AddPlainTool(map, current, {kCmdTextTool, &tools.text, kTextPanel, kToolText});
  AddPlainTool(map, current, {kCmdLasso, &tools.lasso, kLassoPanel, kToolLasso});
  AddPlainTool(map, current, {kCmdMagnifier, &tools.magnifier, kMagnifierPanel, kToolMagnifier});
  AddPlainTool(map, current, {kCmdDropper, &tools.dropper, kDropperPanel, kToolDropper});
  AddModeTools(map, current, tools.pencil, kPencilPanel, kPencilInkBottle, kCmdPencil, kToolPencil,
               kCmdInkBottle, kToolInkBottle, kNoRefresh);
  AddModeTools(map, current, tools.brush, kBrushPanel, kBrushBucketMode, kCmdBrush, kToolBrush,
               kCmdPaintBucket, kToolPaintBucket, kPaintBucketRefresh);
  AddEraserCommands(map, current, tools.eraser);
  AddToolSettings(map, tools);
  if (colors != nullptr) AddColorsCommand(map, current, *colors);
}

}  // namespace penmoor
