// A shape's fields after the object part:
//
//   uint8 version (1)   Matrix (six int32)   the planar-map stream
#include <cstdint>

#include "model/geometry/archive_form.h"
#include "model/objects/pic_shape.h"
#include "model/planar/map_stream.h"
#include "platform/framework/archive.h"
#include "platform/framework/exceptions.h"

namespace penmoor {
namespace {

constexpr uint8_t kPicShapeRecordVersion = 1;

}  // namespace

void CPicShape::Serialize(Archive& archive) {
  CPicObj::Serialize(archive);
  if (archive.IsStoring()) {
    archive.WriteU8(kPicShapeRecordVersion);
    StoreMatrix(archive, matrix);
    if (WritePlanarMap(map, archive) != 0) throw MemoryException();
    return;
  }

  archive.ReadU8();  // the version tells nothing yet
  LoadMatrix(archive, matrix);
  if (ReadPlanarMap(map, archive) != 0) throw MemoryException();
  boundsValid = false;
}

}  // namespace penmoor
