// The editor's texts.
#include "shell/frames/editor_strings.h"

#include <algorithm>

#include "editing/view/view_command_ids.h"
#include "platform/ui/string_table.h"
#include "shell/frames/editor_prompts.h"
#include "shell/frames/print_commands.h"
#include "shell/controls/panel_strings.h"
#include "shell/dialogs/measurement_exchange.h"

namespace penmoor {
namespace {

// The table is in no id order and holds ids from several ranges (2 to 4, 100 to 133, 32804
// upwards), so it is searched entry by entry. In the document string the newlines divide nine
// fields and the first is empty: dropping the leading newline would move "Drawing" from the second
// place to the first, and each later field with it. The %1 in a text marks where a name is filled
// in, so a reworded text has to keep it.
constexpr StringEntry kEntries[] = {
    {kStrAppTitle, "Penmoor"},
    {kStrDrawingDocStrings,
     "\nDrawing\nPenmoor Drawing\nDrawings (*.pmr)\n.pmr\nPenmoor.Drawing\nPenmoor Drawing\nPMR \nPenmoor Drawing"},
    {kStrServerDocStrings, "Penmoor Drawing\nEditable Penmoor drawing."},
    {kStrOleInitFailed, "OLE 2.0 initialization failed.  Make sure that the OLE libraries are the correct version."},
    {kStrImportNotUnderstood,
     "Penmoor does not understand this file type.\n\nWould you like Penmoor to try using another application to "
     "insert the file as an embedded object? If no other application understands this file type, the file will "
     "appear as an icon."},
    {kStrOpenAsMotifryTitle, "Open as Motifry"},
    {kStrNoLessons, "No Lessons Installed"},
    {kStrBitmapTooLarge, "The bitmap is too large. The largest bitmap that can be created is 8000x8000 pixels."},
    {kStrDrawingBarTitle, "Drawing"},
    {kStrStandardBarTitle, "Standard"},
    {kStrIndicatorCaps, "CAP"},
    {kStrIndicatorNum, "NUM"},
    {kStrNoMemory,
     "There is not enough memory to complete the operation.\n\nTo increase available memory, close open documents "
     "or quit and use the Get Info command in the Finder to allocate more memory to Penmoor."},
    {kStrNoMemoryForPage,
     "There is not enough memory to open this page. Your document is not damaged and may be safely saved.\n\nTo "
     "increase available memory, close open documents or quit and use the Get Info command in the Finder to "
     "allocate more memory to Penmoor."},
    {kStrPageLoadFailed, "Could not load page into memory. Your document may be damaged."},
    {kStrOperationFailed, "Could not complete operation because of an unknown error."},
    {kStrMotifryFolderMissing,
     "The Motifry files must be placed in a folder named \"Motifry\" that is contained in the same folder as the "
     "Penmoor application."},
    {kStrLessonsFolderMissing,
     "The Lesson files must be placed in a folder named \"Lessons\" that is contained in the same folder as the "
     "Penmoor application."},
    {kStrImportTitle, "Import"},
    {kStrExportTitle, "Export"},
    {kStrLessonsFolder, "Lessons"},
    {kStrMotifryFolder, "Motifry"},
    {kStrNoMotifry, "No Motifry Installed"},
    {kStrHelpPageMissing, "The help page \"%1\" cannot be found."},
    {kStrDeletePageQuestion, "Permanently delete \"%1\"?"},
};

}  // namespace

// Registers this table and then, through their own calls, the tables of the prompts, panels,
// measurement dialogs and print commands, so one call covers them all. A new module with texts of
// its own needs its call added here.
void RegisterEditorStrings() {
  RegisterStrings(kEntries);
  RegisterEditorPrompts();
  RegisterPanelStrings();
  RegisterMeasurementStrings();
  RegisterPrintStrings();
}

// Reads kEntries directly and not the registered table, so it works before RegisterEditorStrings
// has run. It therefore finds only the texts above, none of the prompts or panel strings.
const char* EditorStringText(EditorString id) {
  const auto* it = std::find_if(std::begin(kEntries), std::end(kEntries), [id](const StringEntry& e) { return e.id == id; });
  // An id without an entry gives an empty string and not null, so the result can be used without a
  // check.
  return it == std::end(kEntries) ? "" : it->text;
}

}  // namespace penmoor
