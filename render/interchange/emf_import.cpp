#include "render/interchange/emf_import.h"

#include "platform/metafile/enh_metafile.h"

namespace penmoor {

void ImportEnhMetaFile(const EnhMetaFile&, CPicObj&, const Rect&, const RECT&) {}

}  // namespace penmoor
