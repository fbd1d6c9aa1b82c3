/*
 * Holds texts the dialogs look up by id and registers them together with the option panels' texts.
 */
#include "shell/dialogs/dialog_strings.h"

#include "platform/ui/string_table.h"
#include "shell/controls/panel_strings.h"

namespace penmoor {
namespace {

constexpr StringEntry kEntries[] = {
    {kStrAboutNotice, "Penmoor is free to use, copy and share. "},
    {kStrAboutNoticeMore, "It comes with no warranty of any kind: you use it at your own risk."},
    {kStrFontSizeRange, "Choose a font size greater than or equal to 1 point and less than 255 points."},
    {kStrLetterSpacingRange, "Select a character spacing value greater than -20 points and less than 20 points."},
    {kStrSampleText, "Sample Text...\n"},
    {kStrLineThicknessRange, "Choose a line thickness greater than zero and less than or equal to 10 points."},
};

}  // namespace

// Has to run before a dialog loads one of these ids; CTextFontDialog does so in its constructor
// when its sample is empty.
void RegisterDialogStrings() {
  RegisterPanelStrings();
  RegisterStrings(kEntries);
}

}  // namespace penmoor
