// The pictures offered beside the drawing's own format, for programs
// that cannot read it: an enhanced metafile and a placeable Windows
// metafile (each under the names other programs look for) and a PNG at
// 96 dots per inch, all drawn from the written data itself.
#pragma once

#include <cstdint>
#include <vector>

#include "model/geometry/point.h"
#include "platform/framework/data_object.h"

namespace penmoor {

class CDocumentPage;
class CTabloDoc;

inline constexpr int32_t kOfferedPngDpi = 96;

// Sets the picture data, the descriptor (its size and grab point) and
// the renderings; grab: the point the drag holds (twips), or null for the
// centre.
void AddPictureFormats(const std::vector<uint8_t>& picture, CTabloDoc* doc, CDocumentPage* page, const Point* grab,
                       DataObject& data);

}  // namespace penmoor
