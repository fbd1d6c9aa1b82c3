// The writers behind the Export command's format numbers.
#pragma once

#include "shell/frames/interchange_formats.h"

namespace penmoor {

class CTabloView;
class Profile;

// Writes the view's edited group as target says (bitmaps through the
// Export Bitmap dialog). True when written; a metafile that could not be
// written is reported here (message 61416), the bitmap export reports its
// own failures; an EPS file written without its preview is reported too.
// Formats without a writer yet are the caller's to refuse.
bool WriteExportFile(CTabloView& view, const ExportTarget& target, Profile& profile);

}  // namespace penmoor
