// The desktop's clipboard holding a data object: everything is handed
// over when it is put there, so nothing is made later from a drawing that
// may have changed or closed since.
#pragma once

#include <string>
#include <vector>

#include "platform/clipboard/mime_bridge.h"

namespace penmoor {

void PutOnClipboard(const DataObject& data);
// The clipboard's formats the filter takes; empty without a clipboard.
DataObject ReadClipboard(const FormatFilter& wanted);
// The names of the formats offered, without fetching their data.
std::vector<std::string> ClipboardFormats();

}  // namespace penmoor
