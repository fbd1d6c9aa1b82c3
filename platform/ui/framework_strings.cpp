// The framework's texts.
#include "platform/ui/framework_strings.h"

#include "platform/ui/command_ids.h"
#include "platform/ui/command_prompts.h"
#include "platform/ui/string_table.h"

namespace penmoor {

// Fills two separate registries from two tables: the framework's texts go to RegisterStrings, the
// prompts to RegisterCommandPrompts. Call it before the program registers its own entries; run
// afterwards, it would be the later registration and the framework's wording would win.
void RegisterFrameworkStrings() {
  // Static, so the table and its literals last as long as the program, whether or not the registry
  // keeps pointers into it. A replacement text for kStrAskToSave has to keep the %1, or the
  // question no longer names the document.
  static constexpr StringEntry kEntries[] = {
      {kStrAskToSave, "Save changes to %1?"},
      {kStrOpenTitle, "Open"},
      {kStrSaveAsTitle, "Save As"},
      {kStrAllFilter, "All Files (*)"},
      {kStrRecentFile, "Recent File"},
  };
  RegisterStrings(kEntries);
  // Keyed by command id rather than by FrameworkString, though the entry type is the same. A new
  // framework command needs its own line here to get a prompt from this function;
  // kCmdFileMruFirst, for one, covers just that single id.
  static constexpr StringEntry kPrompts[] = {
      {kCmdFileNew, "Create a new document"},
      {kCmdFileOpen, "Open a document"},
      {kCmdFileClose, "Close the document"},
      {kCmdFileSave, "Save the document"},
      {kCmdFileSaveAs, "Save the document under a new name"},
      {kCmdFilePageSetup, "Set the paper, the margins and the printer"},
      {kCmdFilePrint, "Print the document"},
      {kCmdFilePrintPreview, "Show the pages as they will print"},
      {kCmdFileUpdate, "Update the copy of the document in the document that holds it"},
      {kCmdFileSaveCopyAs, "Save a copy of the document under a new name"},
      {kCmdFileSendMail, "Send the document by mail"},
      {kCmdFileMruFirst, "Open this document"},
      {kCmdEditClear, "Delete the selection"},
      {kCmdEditCopy, "Copy the selection to the clipboard"},
      {kCmdEditCut, "Move the selection to the clipboard"},
      {kCmdEditPaste, "Insert what the clipboard holds"},
      {kCmdEditPasteSpecial, "Insert what the clipboard holds, in a form you choose"},
      {kCmdEditSelectAll, "Select everything on the page"},
      {kCmdEditUndo, "Undo the last change"},
      {kCmdEditRedo, "Redo the change just undone"},
      {kCmdWindowNew, "Open another window on this document"},
      {kCmdWindowCascade, "Arrange the windows so that they overlap"},
      {kCmdWindowArrangeAll, "Arrange the windows side by side"},
      {kCmdAppAbout, "Show the program's version"},
      {kCmdAppExit, "Quit the program; it asks to save changed documents"},
      {kCmdContextHelp, "Show help on what you click next"},
      {kCmdOleInsertNew, "Insert an object made by another program"},
      {kCmdOleEditLinks, "Change the links to other files"},
  };
  RegisterCommandPrompts(kPrompts);
}

}  // namespace penmoor
