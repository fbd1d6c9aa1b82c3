// The picture a drawing leaves in the storage of a document it is
// embedded in: its page area drawn into a Windows metafile that carries
// the same drawing as an enhanced metafile, sized in 0.01 mm.
#pragma once

#include "platform/embedding/presentation_stream.h"

namespace penmoor {

class CTabloDoc;

// 0.01 mm for twips, at most this much each way.
inline constexpr int32_t kMaxPresentationExtent = 32000;
int32_t HimetricOfTwips(int32_t twips);

// The current page (the first when none is current), loaded for the
// drawing when it is not.
Presentation DrawingPresentation(CTabloDoc& doc);

}  // namespace penmoor
