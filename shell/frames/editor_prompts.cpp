// What each of the editor's commands does, in a line for the status bar.
#include "shell/frames/editor_prompts.h"

#include "editing/tools/tool_ids.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/command_prompts.h"
#include "shell/frames/editor_commands.h"

namespace penmoor {

// Registers the status bar texts by command id rather than by menu position, so one row serves a
// command wherever it appears: Font sits in the Format menu and in two right-button menus but is
// listed once. The id also keeps like captions apart: View's Smooth is kCmdSmooth and Tools'
// Smooth is kCmdSmoothStroke, each with its own text.
void RegisterEditorPrompts() {
  // The menus and this table are separate lists, so an item added in editor_menus.cpp gets no text
  // from here until a row is added too. Zoom In, Zoom Out and the drawing tools at the end have
  // rows without being in those menus, while New, Cut and Cascade are in the menus without a row
  // here. Static storage keeps the rows alive after the function returns, whether registration
  // copies them or points at them.
  static constexpr StringEntry kPrompts[] = {
      {kCmdOpenAsMotifry, "Open a drawing as Motifry in a floating window"},
      {kCmdImport, "Insert a picture from another program's file"},
      {kCmdExport, "Save the drawing in another program's format"},
      {kCmdDuplicate, "Copy the selection in place"},
      {kCmdDeselectAll, "Select nothing"},
      {kCmdToolbars, "Show or hide the toolbars and the status bar"},
      {kCmdRulers, "Show or hide the rulers"},
      {kCmdPageTabs, "Show or hide the page tabs"},
      {kCmdOutlines, "Show the drawing as outlines only"},
      {kCmdNormal, "Show the drawing with its fills"},
      {kCmdSmooth, "Show the drawing with smoothed edges"},
      {kCmdSmoothText, "Show text with smoothed edges"},
      {kCmdZoom100, "Show the drawing at its actual size"},
      {kCmdShowPage, "Fit the whole page in the window"},
      {kCmdShowAll, "Fit everything drawn in the window"},
      {kCmdZoomIn, "Show a smaller area of the drawing with more detail"},
      {kCmdZoomOut, "Show a larger area of the drawing with less detail"},
      {kCmdFont, "Change the font of the selected text"},
      {kCmdParagraph, "Change the alignment and spacing of the selected paragraphs"},
      {kCmdDocument, "Change the page size, the grid and the ruler units"},
      {kCmdColors, "Define the colors of the color palette"},
      {kCmdAlign, "Line up the selected objects"},
      {kCmdAddPage, "Add a page after this one"},
      {kCmdDeletePage, "Delete this page"},
      {kCmdRenamePage, "Give this page another name"},
      {kCmdSnap, "Snap drawn lines to the grid and to other lines"},
      {kCmdScale, "Resize the selection by dragging its handles"},
      {kCmdRotate, "Turn the selection by dragging its handles"},
      {kCmdScaleByPercent, "Resize the selection by a percentage"},
      {kCmdSmoothStroke, "Smooth the selected lines"},
      {kCmdStraighten, "Straighten the selected lines"},
      {kCmdRemoveColor, "Remove the fill color the selection was painted with"},
      {kCmdFlipVertical, "Flip the selection upside down"},
      {kCmdFlipHorizontal, "Flip the selection left to right"},
      {kCmdRotateLeft, "Turn the selection a quarter turn to the left"},
      {kCmdRotateRight, "Turn the selection a quarter turn to the right"},
      {kCmdAssistant, "Set how the drawing assistance recognises shapes"},
      {kCmdOptions, "Set the display and editing options"},
      {kCmdCreateGroup, "Join the selected objects into a group"},
      {kCmdBreakApart, "Split the selected group or text into its parts"},
      {kCmdEditObject, "Edit the objects inside the selected group"},
      {kCmdEditPage, "Go back to editing the whole page"},
      {kCmdMoveToFront, "Put the selection in front of everything else"},
      {kCmdMoveToBack, "Put the selection behind everything else"},
      {kCmdRemoveTransform, "Undo the scaling and turning of the selection"},
      {kCmdLock, "Protect the selection from changes"},
      {kCmdLockAsBackground, "Protect the selection and keep it behind new drawing"},
      {kCmdUnlockAll, "Unprotect every locked object"},
      {kCmdHelpTopics, "Show the help topics"},
      {kCmdLearning, "Start a lesson on drawing with Penmoor"},
      {kCmdTechnicalSupport, "How to get help with Penmoor"},
      {kCmdOfficeCompatible, "Office compatibility"},
      {kCmdArrow, "Select, move and reshape objects"},
      {kCmdLasso, "Select by drawing around objects"},
      {kCmdPencil, "Draw lines and shapes"},
      {kCmdInkBottle, "Color the lines you click"},
      {kCmdBrush, "Paint filled strokes"},
      {kCmdPaintBucket, "Fill the areas you click"},
      {kCmdEraser, "Erase what you drag over"},
      {kCmdFaucet, "Erase a whole fill or line with one click"},
      {kCmdTextTool, "Type text"},
      {kCmdMagnifier, "Zoom in, or out with Alt held"},
      {kCmdDropper, "Pick up the color or style of what you click"},
  };
  // The call states no count and the table has no end marker, so a row can be added or removed
  // without touching this line. Each id constant is listed once above; keep it so, since a second
  // row would give one command two competing texts.
  RegisterCommandPrompts(kPrompts);
}

}  // namespace penmoor
