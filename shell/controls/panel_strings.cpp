#include "shell/controls/panel_strings.h"

#include "platform/ui/string_table.h"
#include "shell/controls/color_grid.h"
#include "shell/controls/thickness_text.h"

namespace penmoor {
namespace {

constexpr StringEntry kEntries[] = {
    // Line thicknesses in a lying bar, then in a standing one.
    {61216, "Hairline"}, {61217, "0.5 pt"}, {61219, "1 pt"}, {61220, "2 pt"}, {61221, "4 pt"}, {61222, "8 pt"},
    {61403, "H"}, {61404, "0.5"}, {61405, "1.0"}, {61406, "2.0"}, {61407, "4.0"}, {61408, "8.0"},
    {61223, "Solid"}, {61248, "Custom..."}, {kStrPoint, "pt"}, {kStrPoints, "pts"},
    {kStrDeleteLastColor, "You cannot delete the last color."},
};

}  // namespace

void RegisterPanelStrings() { RegisterStrings(kEntries); }

}  // namespace penmoor
