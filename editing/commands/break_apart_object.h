// Break Apart of an embedded object: the object draws itself into an
// enhanced metafile of its bounds grown by the margin, whose units are
// exact hundredths of a millimetre of the reference device, and the
// metafile's lines, fills, texts and bitmaps take its place, selected.
#pragma once

#include "platform/metafile/recording_device_context.h"

namespace penmoor {

class CPicObj;
class CPicOle;

// False, leaving the object as it was, for empty bounds or a picture
// that cannot be made. Inside an open change; parent is the object's.
bool BreakApartEmbedded(CPicObj& parent, CPicOle& object, const ReferenceDevice& reference);

}  // namespace penmoor
