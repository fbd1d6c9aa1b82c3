// The framework's texts.
#include "platform/ui/framework_strings.h"

#include "platform/ui/string_table.h"

namespace penmoor {

void RegisterFrameworkStrings() {
  static constexpr StringEntry kEntries[] = {
      {kStrAskToSave, "Save changes to %1?"},
      {kStrOpenTitle, "Open"},
      {kStrSaveAsTitle, "Save As"},
      {kStrAllFilter, "All Files (*)"},
      {kStrRecentFile, "Recent File"},
  };
  RegisterStrings(kEntries);
}

}  // namespace penmoor
