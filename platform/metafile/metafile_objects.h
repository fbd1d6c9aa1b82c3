// The objects of the EMF creation records, read with their sizes checked.
#pragma once

#include <optional>

#include "platform/metafile/enh_metafile.h"
#include "platform/metafile/metafile_dc_state.h"

namespace penmoor {

struct CreatedObject {
  uint32_t index = 0;  // object-table slot
  MetaObject object;
};

// EMR_CREATEPEN, EMR_EXTCREATEPEN, EMR_CREATEBRUSHINDIRECT, the pattern
// brushes, EMR_EXTCREATEFONTINDIRECTW and EMR_CREATEPALETTE; nothing for
// other records or records too short for their object: false.
bool ReadCreatedObject(const EmfRecord& record, CreatedObject& out);

// LOGFONTW at offset (kLogFontWSize bytes the caller has checked).
MetaFont ReadLogFontW(MetaBytes bytes, size_t offset);

}  // namespace penmoor
