// The object descriptor beside dragged or copied drawings: the size of
// what travels and the point it was grabbed by, so a drop target can show
// where it would land. Laid out as the desktop's OBJECTDESCRIPTOR:
//
//   uint32 size   16-byte class id   uint32 aspect   int32 cx, cy (0.01 mm)
//   int32 x, y (grab offset, 0.01 mm)   uint32 status
//   uint32 offset of the type name   uint32 offset of the source name
//   then the names, UTF-16 with a terminating 0
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/geometry/point.h"

namespace penmoor {

inline constexpr uint32_t kDescriptorFixedSize = 52;

// Twips in, 0.01 mm stored; the class id is left zero, as a picture has
// no embedding class.
std::vector<uint8_t> WriteObjectDescriptor(Point size, Point grabOffset);

struct DraggedExtent {
  Point size;    // twips
  Point offset;  // twips from the top-left corner
};

// Nothing when the bytes are shorter than the fixed part or say so.
// Sizes convert through 64 bits: 32 overflow past 578 mm.
std::optional<DraggedExtent> ReadObjectDescriptor(const std::vector<uint8_t>& bytes);

}  // namespace penmoor
